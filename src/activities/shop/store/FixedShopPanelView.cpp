/*
 * Fills the imperial shop's tabbed lists and the guild shop's single list from the shop model.
 * Both clone a "shopItem" template, place the copies in two rows and add two placeholders after
 * the goods. The imperial panel splits its goods by tab, then keeps and refills each tab's cells;
 * the guild panel destroys and rebuilds its cells at each opening, and updateBuyData refills them
 * in between. Each sets up its show and hide handlers and its mediator in Awake, and drops the
 * mediator in OnDestroy.
 */
#include "activities/shop/store/FixedShopPanelView.h"

#include "activities/shop/store/ShopPanelMediators.h"

#include "activities/shop/store/ImperialShopItem.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopMoneyCell.h"
#include "activities/shop/store/ShopSignal.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "widgets/controls/ListSupport.h"

#include <algorithm>

namespace Vek::Module::Shop {
namespace {

// Where a tab's scroll view stands when shown, and its panel's clip offset.
constexpr Engine::Vector3 kScrollViewAt{18.f, 7.f, 0.f};
constexpr Engine::Vector2 kScrollClipOffset{43.f, 0.f};
// The guild shop's cells in view at once.
constexpr std::size_t kShownGuildCells = 6;

// Two rows filled column by column; the two placeholders after the goods stay invisible.
void Place(Engine::GameObject* cell, int k, float x0, float yEven, float yOdd) {
    // For k = 5 the column is 2 and the row the odd one; with the imperial shop's x0 of -140 that
    // is x = 155 * 2 - 140 = 170, y = -94.
    cell->SetLocalPosition({155.f * static_cast<float>(k / 2) + x0, k % 2 == 0 ? yEven : yOdd, 0});
}

// Works in both directions, since a kept cell can change from placeholder to goods between two
// fills and then needs its alpha and scale back.
void Placeholder(Engine::GameObject* cell, bool invisible, Engine::Vector3 scale) {
    if (auto* widget = cell->GetComponent<Engine::UIWidget>()) widget->alpha(invisible ? 0.f : 1.f);
    cell->SetLocalScale(invisible ? scale : Engine::Vector3::One());
}

} // namespace

// ---- imperial shop ----

std::map<int, std::vector<ShopVOPtr>> ImperialShopPanelView::SplitData(const ShopDic& rows, int level) {
    std::map<int, std::vector<ShopVOPtr>> tabs;
    for (const auto& [id, row] : rows) {
        // With minLevel 10 and disappearLv 30 a row is on sale from level 10 to 29; a disappearLv
        // of 0 sets no upper limit.
        if (level < row->minLevel || (row->disappearLv != 0 && level >= row->disappearLv)) continue;
        // A tab without goods gets no entry in the map, and resetData then leaves early.
        if (row->tabId >= 1 && row->tabId <= kTabs) tabs[row->tabId].push_back(row);
    }
    return tabs;
}

void ImperialShopPanelView::Awake() {
    // Later code takes scrollViews[tab - 1] for a tab, so the template has to hold these views
    // without a gap.
    for (int tab = 1; tab <= kTabs; ++tab)
        if (Engine::GameObject* view = GetGameObject()->FindChild("scrollView" + std::to_string(tab)))
            scrollViews.push_back(view);
    OnDeferShow.Add([this] {
        minNum = kFirstLine;
        maxNum = kLinesEnd;
        initData();
        enterPanel();
        ShowMoneys(tabId_ - 1);
    });
    OnDeferHide.Add([this] { playExitMusic(); });
    // This mediator needs the manager's accInfoChange, so without a manager none is made.
    if (ShopManager* m = Manager())
        mediator_ = std::make_unique<ImperialShopPanelMediator>(*this, m, m->accInfoChange);
    // Buttons count from 0 and goods and scroll views from 1: "tab0" opens "scrollView1". `tab` is
    // captured by value so that each button keeps its own number.
    for (int tab = 0; tab < kTabs; ++tab)
        OnClick(
            "tab" + std::to_string(tab), [this, tab] { onTabToggle(tab); }, "onTabToggle");
    ShopBasicPanelView::Awake();
}

void ImperialShopPanelView::ShowMoneys(int tab) {
    // An index outside the list gives an empty string, which hides the money cells.
    const std::string ids = tab >= 0 && static_cast<std::size_t>(tab) < moneys_.size()
                                ? moneys_[static_cast<std::size_t>(tab)]
                                : std::string();
    std::vector<std::string> currencies;
    // For "3,7" the first pass takes "3" and moves to 2; the second finds no comma, takes "7" up
    // to the end and moves to 4, past the size of 3, which ends the loop. Without the empty test
    // an empty string would give one blank currency.
    for (std::size_t from = 0; !ids.empty() && from <= ids.size();) {
        const std::size_t comma = std::min(ids.find(',', from), ids.size());
        currencies.push_back(ids.substr(from, comma - from));
        from = comma + 1;
    }
    Engine::GameObject* holder = GetGameObject() ? GetGameObject()->FindChild("moneyCells") : nullptr;
    if (!holder) return;
    std::size_t k = 0;
    for (Engine::GameObject* child : holder->Children()) {
        auto* cell = child->GetComponent<ShopMoneyCell>();
        // Children without the component are not counted, so they do not use up a currency.
        if (!cell) continue;
        child->SetActive(k < currencies.size());
        if (k < currencies.size()) cell->setData(currencies[k]);
        ++k;
    }
}

void ImperialShopPanelView::initData() {
    ShopManager* m = Manager();
    if (!m) return;
    moneys_ = m->getImpMoney();
    lastLevel_ = m->LordLevel();
    tabDic_ = SplitData(m->Model().imperialShopDic, lastLevel_);
    // Comes last because the tab buttons and the first fill read lastLevel_ and tabDic_.
    createTab();
}

ImperialShopPanelView::ImperialShopPanelView() = default;
// A copy takes over the base part only. Its own members start at their defaults, so it does not
// share the mediator or the cell pointers of the source.
ImperialShopPanelView::ImperialShopPanelView(const ImperialShopPanelView& other)
    : CloneableComponent(other) {}
ImperialShopPanelView::~ImperialShopPanelView() = default;

void ImperialShopPanelView::updateData() {
    ShopManager* m = Manager();
    if (!m) return;
    lastLevel_ = m->LordLevel();
    tabDic_ = SplitData(m->Model().imperialShopDic, lastLevel_);
    // Unlike initData, this refills the open tab without switching back to the first one or
    // resetting the scroll.
    resetData();
}

void ImperialShopPanelView::OnDestroy() {
    // The mediator was given a reference to this view, so it goes before the base class is torn
    // down.
    mediator_.reset();
    ShopBasicPanelView::OnDestroy();
}

void ImperialShopPanelView::createTab() {
    ShopManager* m = Manager();
    if (!m) return;
    const auto levels = m->TabLevels();
    for (int tab = 0; GetGameObject() && tab < kTabs; ++tab) {
        Engine::GameObject* button = GetGameObject()->FindChild("tab" + std::to_string(tab));
        if (!button) {
            Core::Debugger::LogError("tabButtonList.buttonList[i] == null");
            continue;
        }
        // A tab past the end of the level list has no limit. With levels {1, 20} and a lord at
        // level 15, tab 0 is shown, tab 1 hidden and the tabs after them shown.
        button->SetActive(static_cast<std::size_t>(tab) >= levels.size() ||
                          lastLevel_ >= levels[static_cast<std::size_t>(tab)]);
    }
    // Every opening starts on the first tab, whichever the player left it on.
    onTabToggle(0);
}

void ImperialShopPanelView::onTabToggle(int id) {
    ShopManager* m = Manager();
    if (!m || id < 0 || id >= kTabs) return;
    ShowMoneys(id);
    const auto levels = m->TabLevels();
    // The level is asked for anew, since lastLevel_ is only as fresh as the last initData or
    // updateData.
    if (static_cast<std::size_t>(id) < levels.size() &&
        m->LordLevel() < levels[static_cast<std::size_t>(id)]) {
        if (m->ports.showSysmsgWith)
            m->ports.showSysmsgWith(kLockedTabMessage, std::to_string(levels[static_cast<std::size_t>(id)]));
        return;
    }
    // tabId_ counts from 1, like the goods' tabId and the keys of tabDic_ and tabArrDic_, while
    // `id` and scrollViews count from 0.
    tabId_ = id + 1;
    for (std::size_t tab = 0; tab < scrollViews.size(); ++tab) {
        Engine::GameObject* view = scrollViews[tab];
        const bool shown = static_cast<int>(tab) == id;
        view->SetActive(shown);
        if (!shown) continue;
        // The shown tab starts from its first goods.
        if (auto* scroll = view->GetComponent<Engine::UIScrollView>()) scroll->ResetPosition();
        // Set after ResetPosition, so that the fixed position and clip offset are what remains.
        view->SetLocalPosition(kScrollViewAt);
        if (auto* panel = view->GetComponent<Engine::UIPanel>()) panel->clipOffset(kScrollClipOffset);
    }
    resetData();
}

void ImperialShopPanelView::resetData() {
    const auto goods = tabDic_.find(tabId_);
    Engine::GameObject* scroll = tabId_ >= 1 && static_cast<std::size_t>(tabId_) <= scrollViews.size()
                                     ? scrollViews[tabId_ - 1]
                                     : nullptr;
    Engine::GameObject* cellTemplate = GetGameObject() ? GetGameObject()->FindChild("shopItem") : nullptr;
    if (goods == tabDic_.end() || !scroll || !cellTemplate) return;
    // Each tab keeps its own cells between visits; the first visit creates an empty list here.
    std::vector<Engine::GameObject*>& kept = tabArrDic_[tabId_];
    const std::size_t n = goods->second.size();
    // With 5 goods the loop covers 7 cells, the last two being placeholders. If a sixth is added
    // later, cell 5 turns into goods, cell 6 stays a placeholder and one new cell is made.
    for (std::size_t k = 0; k < n + 2; ++k) {
        if (k >= kept.size()) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, scroll);
            copy->SetName(std::to_string(k));
            Widgets::DragScrollOnto(copy, scroll->GetComponent<Engine::UIScrollView>());
            Place(copy, static_cast<int>(k), -140.f, 110.f, -94.f);
            kept.push_back(copy);
        }
        Engine::GameObject* cell = kept[k];
        cell->SetActive(true);
        Placeholder(cell, k >= n, {0.5f, 1, 1});
        if (k < n)
            if (auto* item = cell->GetComponent<ImperialShopItem>())
                item->setNum(static_cast<int>(k), goods->second[k]);
    }
}

// ---- guild shop ----

void GuildShopPanelView::Awake() {
    OnDeferShow.Add([this] { openPanel(); });
    OnDeferHide.Add([this] {
        playExitMusic();
        // The function that campRefresh returned in "setData"; it is empty until that has
        // happened.
        if (cityEffect) cityEffect();
    });
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        ShopManager* m = Manager();
        // Just the first argument is used. Without arguments, manager or port, cityEffect stays as
        // it was.
        if (args && !args->empty() && m && m->ports.campRefresh)
            cityEffect = m->ports.campRefresh(args->front());
    });
    mediator_ = std::make_unique<GuildShopPanelMediator>(*this);
    ShopBasicPanelView::Awake();
}

GuildShopPanelView::GuildShopPanelView() = default;
GuildShopPanelView::GuildShopPanelView(const GuildShopPanelView& other) : CloneableComponent(other) {}
GuildShopPanelView::~GuildShopPanelView() = default;

void GuildShopPanelView::OnDestroy() {
    mediator_.reset();
    ShopBasicPanelView::OnDestroy();
}

void GuildShopPanelView::openPanel() {
    ShopManager* m = Manager();
    if (!m) return;
    minNum = kFirstLine;
    maxNum = kLinesEnd;
    enterPanel();
    if (Engine::GameObject* level = GetGameObject()->FindChild("guildLv"))
        if (auto* label = level->GetComponent<Engine::UILabel>())
            label->text(std::to_string(m->Model().guildShopLv));
    createItem();
}

void GuildShopPanelView::createItem() {
    ShopManager* m = Manager();
    Engine::GameObject* panel = GetGameObject() ? GetGameObject()->FindChild("scrollPanel") : nullptr;
    Engine::GameObject* cellTemplate = GetGameObject() ? GetGameObject()->FindChild("shopItem") : nullptr;
    if (!m || !panel || !cellTemplate) return;
    // The old cells go before copies with the same names are made. cells_ holds plain pointers to
    // them, so it has to be emptied along with them.
    for (Engine::GameObject* child : panel->Children()) Engine::Object::DestroyImmediate(child);
    cells_.clear();
    const std::size_t n = m->Model().guildShopDic.size();
    // The goods and their two placeholders drag the list once they outnumber what it shows.
    const bool drags = n + 2 > kShownGuildCells;
    for (std::size_t k = 0; k < n + 2; ++k) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, panel);
        copy->SetName(std::to_string(k));
        Widgets::DragScrollOnto(copy, panel->GetComponent<Engine::UIScrollView>());
        // The argument true takes in inactive objects as well, as the copy is not switched on
        // until after this loop. Four goods make 6 cells and do not drag; a fifth turns dragging
        // on.
        for (Engine::UIDragScrollView* handle : copy->GetComponentsInChildren<Engine::UIDragScrollView>(true))
            handle->SetEnabled(drags);
        copy->SetActive(true);
        Place(copy, static_cast<int>(k), -220.f, 115.f, -90.f);
        Placeholder(copy, k >= n, Engine::Vector3::One());
        cells_.push_back(copy);
    }
    // Needs cells_ complete, because goods are matched to cells by position.
    updateBuyData();
}

// Writes the goods into the cells already there and leaves the objects in place, so it can refresh
// the list without a rebuild.
void GuildShopPanelView::updateBuyData() {
    ShopManager* m = Manager();
    if (!m) return;
    std::size_t k = 0;
    for (const auto& [id, row] : m->Model().guildShopDic) {
        // Rows beyond the cells made by the last createItem are left out until the next one.
        if (k >= cells_.size()) break;
        if (auto* item = cells_[k]->GetComponent<GuildShopItem>()) item->setNum(static_cast<int>(k), row);
        ++k;
    }
}

} // namespace Vek::Module::Shop
