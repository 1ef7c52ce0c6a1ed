/*
 * Runs the draw window from click to prize display. A click sends a request through the seal
 * manager, after a gold payment when no free draw is left, and the result arrives separately
 * through the horoscopeChange signal in clickReturn. That refreshes the counters, starts the dice
 * from the grade's config row and, after a delay, plays the grade effect and opens a prize window.
 */
#include "items/sealview/HoroscopeView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/ui/UILabel.h"
#include "items/core/Item.h"
#include "items/core/ItemGetView.h"
#include "items/seals/SealManager.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SealTableRows.h"
#include "items/sealview/DivineAnimation.h"
#include "items/sealview/SealViews.h"
#include "player/account/UserData.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/util/WarnTip.h"

namespace Vek::Module::Seal {
namespace {

// Wait between the dice starting and the prizes appearing: 0.5 for exactly one item, 1 for any
// other number.
constexpr float kOneItemDelay = 0.5f, kItemsDelay = 1.f;
constexpr int kGetInfoColour = 5;

UI::MenuManager* Menus() { return UI::MenuManager::instance; }

} // namespace

std::optional<int> HoroscopeView::GradeEffect(int grade, int effects) {
    // With the default 5 effects, grade 1 gives index 0 and grade 5 gives 4, while grades 0 and 6
    // give no effect.
    const int index = grade - 1;
    if (index < 0 || index >= effects) return std::nullopt;
    return index;
}

void HoroscopeView::Awake() {
    Engine::GameObject* self = GetGameObject();
    SealViews::OnClick(
        self, "BtnOne", [this] { ClickOne(); }, this);
    SealViews::OnClick(
        self, "BtnTen", [this] { ClickTen(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (Menus()) Menus()->CloseMenu(kMenuId);
        },
        this);
    // The lambda holds a bare this, so the listener must not outlive the view; the id is kept for
    // OnDestroy to remove it.
    if (SealViews::horoscopeChange)
        changeId_ = SealViews::horoscopeChange->AddListener(
            [this](std::vector<std::shared_ptr<Inventory::Item>> items, int grade) {
                clickReturn(std::move(items), grade);
            });
    goldObj = self->FindChild("Gold");
    leftObj = self->FindChild("Left");
    numLable1 = self->FindChild("Num1");
    numLable2 = self->FindChild("Num2");
    goldLable = self->GetComponentAt<Engine::UILabel>("Gold/Label");
    leftNumLable = self->GetComponentAt<Engine::UILabel>("Left/Label");
    // An entry is added for each index even if no die is found there, which keeps position i
    // matched to Die i; clickReturn tests the reference before playing.
    for (int i = 0; i < kDice; ++i)
        horoscopeAnimations.emplace_back(
            self->GetComponentAt<DivineAnimation>("Dice/Die" + std::to_string(i)));
    OnDeferShow.Add([this] { resetView(); });
    // The warning tip of a drawn item goes with the window; on hiding rather than on
    // destruction, when the menu manager may already be gone (program shutdown).
    OnDeferHide.Add([] {
        if (Menus()) Menus()->CloseMenu(kWarnTipMenu);
    });
    Window::Awake();
}

void HoroscopeView::OnDestroy() {
    if (SealViews::horoscopeChange) SealViews::horoscopeChange->RemoveListener(changeId_);
    Window::OnDestroy();
}

void HoroscopeView::resetView() {
    if (!SealViews::sealManager) return;
    const SuccorModel& model = SealViews::sealManager->model();
    // The three states exclude each other: free draws left show Left, none left but buying still
    // open shows Gold, and otherwise Num1 and Num2 show. With 2 free draws, Left reads 2 and Gold
    // is hidden even if buying is possible.
    const bool free = model.leftFreeNum() >= 1;
    const bool buyable = !free && !model.isBuyOut();
    const auto show = [](const Engine::Ref<Engine::GameObject>& part, bool shown) {
        if (part) part->SetActive(shown);
    };
    show(leftObj, free);
    if (free && leftNumLable) leftNumLable->text(std::to_string(model.leftFreeNum()));
    show(goldObj, buyable);
    if (buyable && goldLable) goldLable->text(std::to_string(model.getCost()));
    show(numLable1, !free && !buyable);
    show(numLable2, !free && !buyable);
}

void HoroscopeView::ClickOne() {
    SealManager* manager = SealViews::sealManager;
    if (!manager) return;
    const SuccorModel& model = manager->model();
    if (model.leftFreeNum() < 1) {
        if (model.isBuyOut()) {
            Sysmsg::SysmsgManager::Execute(kBoughtOutMessage);
            return;
        }
        // Reached without a free draw: the price of one draw is paid first, and a negative result
        // ends the click with no request sent.
        if (SealViews::userData && SealViews::userData->TrySpendGold(model.getCost(1)) < 0) return;
    }
    manager->SealHoroscope(1);
}

void HoroscopeView::ClickTen() {
    SealManager* manager = SealViews::sealManager;
    if (!manager) return;
    const SuccorModel& model = manager->model();
    if (model.leftFreeNum() >= 1) {
        // All remaining free draws go into one request, so 3 left sends 3, not ten. Without free
        // draws this click pays nothing itself and leaves the choice of count and the payment to
        // the buying window.
        manager->SealHoroscope(model.leftFreeNum());
    } else if (model.isBuyOut()) {
        Sysmsg::SysmsgManager::Execute(kBoughtOutMessage);
    } else if (Menus()) {
        Menus()->OpenMenu(kBuyMenu);
    }
}

// Takes over the won items and works in two steps: counters and dice at once, effect and prizes
// after the delay. The counters are refreshed before the config lookup, so they are current even
// when the grade has no row and the method returns early.
void HoroscopeView::clickReturn(std::vector<std::shared_ptr<Inventory::Item>> items, int grade) {
    if (IsDestroying()) return;
    resetView();
    Core::ConfigManager* config = Core::ConfigManager::instance;
    const auto table = config ? config->GetConfig<std::int32_t, HoroscopeConfig>() : nullptr;
    const HoroscopeConfig* row = table ? (*table)[grade] : nullptr;
    if (!row) return;
    std::string shown;
    for (int i = 0; i < kDice; ++i) {
        // Positions beyond the row's ids get symbol 0, so ids {1, 2} give the dice 1, 2 and 0, and
        // the log reads "1,2,0".
        const int symbol = i < static_cast<int>(row->ids.size()) ? row->ids[static_cast<std::size_t>(i)] : 0;
        if (DivineAnimation* die = i < static_cast<int>(horoscopeAnimations.size())
                                       ? horoscopeAnimations[static_cast<std::size_t>(i)].Get()
                                       : nullptr)
            die->play(symbol);
        shown += (i ? "," : "") + std::to_string(symbol);
    }
    Core::Debugger::Log("HoroscopeView: grade " + std::to_string(grade) + " dice " + shown + ", " +
                        std::to_string(items.size()) + " items");
    // The timer can fire after the window is gone, so the callback holds a weak reference and
    // checks it, and IsDestroying, before touching the view.
    Engine::Ref<HoroscopeView> self(this);
    // The size has to be read before the lambda capture below moves the items away.
    const float delay = items.size() == 1 ? kOneItemDelay : kItemsDelay;
    Core::CallUtil::Instance().SetTimeOut(
        [self, grade, won = std::move(items)] {
            HoroscopeView* view = self.Get();
            if (!view || view->IsDestroying()) return;
            // The grade comes from the server: one outside the effects plays none, the items still show.
            if (const auto effect = GradeEffect(grade)) view->playUpAnimation(*effect);
            view->ShowItems(won);
        },
        delay);
}

void HoroscopeView::ShowItems(const std::vector<std::shared_ptr<Inventory::Item>>& items) {
    // An empty result opens no window. One item goes to the warning tip, which needs just its
    // name, count and colour; two or more go to the item list.
    if (items.empty() || !Menus()) return;
    if (items.size() == 1) {
        const auto& item = items.front();
        // The tip is captured by value, so it does not depend on the caller's item list when the
        // menu manager runs the callback.
        Menus()->OpenMenu(kWarnTipMenu, [tip = WarnTip::WarnTipItem{item->Name(), item->Count(),
                                                                    item->Color()}](UI::Window& window) {
            if (auto* view = dynamic_cast<WarnTip::WarnTipPanelView*>(&window))
                view->updateContent(std::optional<WarnTip::WarnTipItem>(tip));
        });
        return;
    }
    Menus()->OpenMenu(kItemGetMenu, [won = items](UI::Window& window) {
        if (auto* view = dynamic_cast<Inventory::ItemGetView*>(&window)) {
            view->CustomTitle(SealViews::Text(kGetTitle));
            view->CustomInfo("[" + std::string(Utils::ColorPalette::COLOR_BY_ID_String[kGetInfoColour]) +
                             "]" + SealViews::Text(kGetInfo) + "[-]");
            view->UpdateViewList(won);
        }
    });
}

void HoroscopeView::playUpAnimation(int index) {
    if (IsDestroying()) return;
    Engine::GameObject* self = GetGameObject();
    // Switching the object off first lets its effect start over; if it were still active from an
    // earlier draw, activating it again would change nothing.
    SealViews::ShowChild(self, "Effects/Common", false);
    SealViews::ShowChild(self, "Effects/Common", true);
    // Selecting one effect also hides the others: index 2 leaves Up2 visible and turns off Up0,
    // Up1, Up3 and Up4.
    for (int i = 0; i < kGradeEffects; ++i)
        SealViews::ShowChild(self, "Effects/Up" + std::to_string(i), i == index);
}

} // namespace Vek::Module::Seal
