/*
 * Shows the current mysterious list in a fixed set of cloned cells and keeps the refresh bar in
 * step with it. Awake builds the cells and ties openPanel and closePanel to the deferred show and
 * hide events. Opening resets the shared record, hooks up the bar, fills the cells and only then
 * starts automatic buying; closing undoes the bar's hooks. Later updates come in through freshData
 * for a whole new list and buyFresh for one bought cell. In both, a position in mysteriousList is
 * the cell index, and mstsShopDic supplies the row for the id found there.
 */
#include "activities/shop/store/MysteriousShopPanelView.h"

#include "activities/shop/store/ShopPanelMediators.h"

#include "activities/shop/store/PromoteView.h"
#include "activities/shop/store/ShopItem.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/GuideHooks.h"

namespace Vek::Module::Shop {

// Looks the bar up on each call, and gives null when the child or its component is absent, so
// callers test the result.
PromoteView* MysteriousShopPanelView::Bar() const {
    Engine::GameObject* bar = GetGameObject()->FindChild("proView");
    return bar ? bar->GetComponent<PromoteView>() : nullptr;
}

void MysteriousShopPanelView::Awake() {
    // The cells must exist before a show event can reach openPanel, since initData fills only the
    // cells already in itemArr_.
    cloneItem();
    OnDeferShow.Add([this] { openPanel(); });
    OnDeferHide.Add([this] { closePanel(); });
    mediator_ = std::make_unique<MysteriousShopPanelMediator>(*this);
    OnClick(
        "heroSoulBtn", [this] { getHeroSoul(); }, "getHeroSoul");
    ShopBasicPanelView::Awake();
}

// The constructors and destructor are defined here because the header only forward-declares the
// mediator, and std::unique_ptr needs the complete type to delete it.
MysteriousShopPanelView::MysteriousShopPanelView() = default;
// Only the base is copied. The cells and the mediator start empty in a clone, which gets its own
// in Awake.
MysteriousShopPanelView::MysteriousShopPanelView(const MysteriousShopPanelView& other)
    : CloneableComponent(other) {}
MysteriousShopPanelView::~MysteriousShopPanelView() = default;

void MysteriousShopPanelView::OnDestroy() {
    // The mediator was built with a reference to this panel, so it is released before the base
    // tears the panel down.
    mediator_.reset();
    ShopBasicPanelView::OnDestroy();
}

void MysteriousShopPanelView::updateTime() {
    if (PromoteView* bar = Bar()) bar->setTimeData();
}

void MysteriousShopPanelView::cloneItem() {
    // Two rows of five, filled column by column, top row first.
    itemArr_ = CloneCells<ShopItem>("srollview", kCells, [](int k) {
        // Integer division picks the column and the remainder picks the row. Cell 0 is at (-290,
        // 98), cell 3 at (-290 + 150, -105) = (-140, -105), and cell 9 at (310, -105).
        return Engine::Vector3{-290.f + 150.f * static_cast<float>(k / 2), k % 2 == 0 ? 98.f : -105.f, 0};
    });
}

void MysteriousShopPanelView::openPanel() {
    minNum = kFirstLine;
    maxNum = kLinesEnd;
    ShopManager* m = Manager();
    if (!m) {
        Core::Debugger::LogError("manager == null");
        return;
    }
    // Clears a stop request left from an earlier visit, which would otherwise end the next
    // automatic refresh at its first step.
    m->mstsVO().jumpAutoRefreshStatue = false;
    // The bar installs its callbacks in the shared record before any request below can be sent.
    if (PromoteView* bar = Bar()) bar->Open();
    initData();
    enterPanel();
    updateFreshData();
    // Comes after initData, so the cells already show the list that is being bought from.
    if (m->MystAutoBuyOpen()) m->buyAutoGoods(m->Model().mysteriousList, ShopManager::Mysterious);
    if (m->mstsVO().bubble == 1) m->sendShopBubble();
}

void MysteriousShopPanelView::closePanel() {
    ShopManager* m = Manager();
    if (!m) return;
    // A purchase's warning tip goes with the shop instead of staying over the city.
    if (m->ports.closeMenu) m->ports.closeMenu(kWarnTipMenu);
    playExitMusic();
    if (m->ports.setStructureBubble)
        m->ports.setStructureBubble(ShopManager::kMysteriousStructure, kMenuId, "", 0);
    // Drops the callbacks that the bar placed in the shared record, which capture the bar itself.
    if (PromoteView* bar = Bar()) bar->setClose();
}

// Fills the cells on opening. An empty list leaves them untouched, and cells beyond the end of a
// shorter list are hidden: with 8 entries, cells 8 and 9 go dark. A listed id without a row leaves
// its cell as it was.
void MysteriousShopPanelView::initData() {
    ShopManager* m = Manager();
    if (!m) return;
    Engine::GameObject* label = GetGameObject()->FindChild("heroSoulBtn/heroSoulBtnLabel");
    if (auto* text = label ? label->GetComponent<Engine::UILabel>() : nullptr; text && m->ports.text)
        text->text(m->ports.text(m->MystAutoBuyOpen() ? kAutoOpenText : kAutoClosedText));
    const std::vector<std::uint32_t>& list = m->Model().mysteriousList;
    if (list.empty()) return;
    for (std::size_t k = 0; k < itemArr_.size(); ++k) {
        if (k >= list.size()) {
            itemArr_[k]->GetGameObject()->SetActive(false);
            continue;
        }
        const auto row = m->Model().mstsShopDic.find(static_cast<int>(list[k]));
        if (row == m->Model().mstsShopDic.end()) continue;
        itemArr_[k]->GetGameObject()->SetActive(true);
        itemArr_[k]->setNum(static_cast<int>(k), row->second);
    }
}

// Redraws the cells after the list has changed, without switching any cell on or off as initData
// does. The bar is updated last, after automatic buying has been started on the new list.
void MysteriousShopPanelView::freshData() {
    ShopManager* m = Manager();
    if (!m) return;
    const std::vector<std::uint32_t>& list = m->Model().mysteriousList;
    if (list.empty()) return;
    for (std::size_t k = 0; k < itemArr_.size() && k < list.size(); ++k) {
        const auto row = m->Model().mstsShopDic.find(static_cast<int>(list[k]));
        if (row != m->Model().mstsShopDic.end()) itemArr_[k]->setNum(static_cast<int>(k), row->second);
    }
    if (m->MystAutoBuyOpen()) m->buyAutoGoods(list, ShopManager::Mysterious);
    updateFreshData();
}

void MysteriousShopPanelView::buyFresh() {
    ShopManager* m = Manager();
    if (!m) return;
    const std::vector<std::uint32_t>& list = m->Model().mysteriousList;
    if (list.empty()) return;
    // The low byte of the bought id is the cell position, so an id of 515 (0x203) gives cell 3.
    const auto k = static_cast<std::size_t>(m->mstsVO().buyId & 0xFFu);
    // The position must lie within the shop's count, the list and the cells, since it indexes the
    // last two directly.
    if (static_cast<int>(k) >= m->MystShopCount() || k >= list.size() || k >= itemArr_.size()) return;
    const auto row = m->Model().mstsShopDic.find(static_cast<int>(list[k]));
    if (row != m->Model().mstsShopDic.end()) itemArr_[k]->setNum(static_cast<int>(k), row->second);
}

void MysteriousShopPanelView::updateFreshData() {
    if (PromoteView* bar = Bar()) {
        // Restarts the countdown display first, then redraws the refresh choices and their cost.
        bar->setTimeData();
        bar->setData();
    }
}

void MysteriousShopPanelView::getHeroSoul() {
    ShopManager* m = Manager();
    if (m) OpenSideWindow(m->MystAutoBuyOpen(), kRouteMenu, ShopManager::Mysterious);
}

void MysteriousShopPanelView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    for (UI::IQuideView* view : views) {
        // The id is compared while still signed, so a negative one fails the range test before it
        // is cast to an index. A view outside the guided cells gets no target but is still bound
        // to its step.
        const int cell = view->varId();
        if (cell >= 0 && cell < kGuidedCells && cell < static_cast<int>(itemArr_.size()))
            view->sObject(UI::ScenarioObject::Of(itemArr_[static_cast<std::size_t>(cell)]->GetGameObject()));
        vo.BindView(view->Step(), *view);
    }
}

} // namespace Vek::Module::Shop
