/*
 * Runs the hunt's three windows: the board, the purchase of tries and the use of a sign. Buttons
 * send requests through the service, in some cases after a confirmation, and the windows redraw
 * from the service's model when the matching signal arrives, not on the press. Listeners are
 * attached when a window is shown and removed when it hides. Using a sign crosses windows: the
 * sign window fades out and dispatches DHSignUsingCloseSignal, on which the board plays its effect
 * and updates the multiplier after a delay.
 */
#include "pve/dragonhuntview/DragonHuntViews.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/treasure/PreciousService.h"
#include "items/core/Item.h"
#include "pve/bosses/TryPrices.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/dragonhunt/DragonHuntService.h"
#include "pve/dragonhuntview/DragonCardPanel.h"
#include "pve/dragonhuntview/DragonShowCardPanel.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/CountField.h"

namespace Vek::Module::DragonHunt {
namespace {

using Dungeon::Now;
using Dungeon::OnClick;
using Dungeon::SetLabel;
using Dungeon::SetShown;
using Dungeon::ShowSysmsg;
using Dungeon::Text;

constexpr const char* kCardPanel = "cardPanel";
constexpr const char* kShowcase = "showCardPanel";

// An unset port makes this a no-op, so the windows also run without a window manager.
void OpenMenu(int menuId) {
    if (const auto& open = DragonHuntViewPorts::Current().openMenu) open(menuId);
}

void CloseMenu(int menuId) {
    if (const auto& close = DragonHuntViewPorts::Current().closeMenu) close(menuId);
}

// The signals a shown window follows, removed together when it hides.
template <class SignalT, class Listener>
void Follow(std::vector<Engine::Subscription>& listeners, SignalT& signal, Listener listener) {
    listeners.emplace_back(&signal, signal.AddListener(std::move(listener)));
}

// The view is held by Ref, not by a plain pointer, because the window may be destroyed during the
// wait.
Engine::Routine MultiplierLater(Engine::Ref<DragonHuntView> view, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    if (DragonHuntView* shown = view.Get()) shown->UpdateMultiplier();
}

} // namespace

DragonHuntViewPorts& DragonHuntViewPorts::Current() {
    // One instance serves the whole program, made on first use and handed out by reference so that
    // callers can fill in its ports.
    static DragonHuntViewPorts ports;
    return ports;
}

// ---- board ----

DragonCardPanel* DragonHuntView::cardPanel() const {
    // Looked up anew on each call and null when the artwork has no such child or component, which
    // is why callers test it.
    return GetGameObject()->GetComponentAt<DragonCardPanel>(kCardPanel);
}

DragonShowCardPanel* DragonHuntView::showCardPanel() const {
    return GetGameObject()->GetComponentAt<DragonShowCardPanel>(kShowcase);
}

void DragonHuntView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "closeBtn",
        [] {
            if (DragonHuntService* service = DragonHuntService::instance) service->ClearState();
            CloseMenu(kMenuId);
        },
        this, "CloseView");
    OnClick(
        self, "signBtn", [] { OpenMenu(DragonHuntSignView::kMenuId); }, this, "ClickSign");
    OnClick(
        self, "seachNumBtn", [] { OpenMenu(DragonHuntBuyView::kMenuId); }, this, "ClickSeachNum");
    OnClick(
        self, "refreshBtn", [this] { ClickRefresh(); }, this, "ClickRefresh");
    OnClick(
        self, "preciousBtn", [this] { ClickPrecious(); }, this, "ClickPrecious");
    OnDeferShow.Add([this] {
        // Listening starts before the request goes out, so a reply that comes back at once still
        // finds its listener.
        Listen();
        if (DragonHuntService* service = DragonHuntService::instance) service->SendSeachDragon();
    });
    OnDeferHide.Add([this] {
        if (DragonHuntService* service = DragonHuntService::instance) service->ClearState();
        SetShown(GetGameObject(), kShowcase, false);
        // With isAnimator cleared, the first DHInfoSignal of the next showing lays the board out
        // again instead of being skipped.
        if (DragonCardPanel* panel = cardPanel()) panel->isAnimator = false;
        StopListening();
    });
    Window::Awake();
}

void DragonHuntView::Listen() {
    StopListening();
    Follow(listeners_, DragonHuntSignal::DHInfoSignal, [this] {
        DragonCardPanel* panel = cardPanel();
        // After a flip the board stays as played until the window is shown again.
        if (!panel || panel->isAnimator) return;
        panel->InitPanel(false);
        UpdateCounters();
        UpdateMultiplier();
    });
    Follow(listeners_, DragonHuntSignal::DHBuyCountSignal, [this] { UpdateCounters(); });
    Follow(listeners_, DragonHuntSignal::DHRefreshSignal, [this] { Redeal(); });
    Follow(listeners_, DragonHuntSignal::DHOpenCardSignal,
           [this](DragonHuntCardVO*, bool) { UpdateCounters(); });
    // The sign counter changes at once here, but the multiplier badge waits for
    // DHSignUsingCloseSignal and kMultiplierDelay, after the sign window has faded.
    Follow(listeners_, DragonHuntSignal::DHUseingSignSignal, [this] { UpdateCounters(); });
    Follow(listeners_, DragonHuntSignal::DHOpenUIShowCardSignal,
           [this](DragonHuntCardVO* card) { ShowCase(card); });
    Follow(listeners_, DragonHuntSignal::DHCardPanelCloseSigan,
           [this](DragonHuntCardVO*) { SetShown(GetGameObject(), kShowcase, false); });
    Follow(listeners_, DragonHuntSignal::DHSignUsingCloseSignal,
           [this] { StartRoutine(MultiplierLater(Engine::Ref<DragonHuntView>(this), kMultiplierDelay)); });
}

void DragonHuntView::StopListening() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
}

void DragonHuntView::Redeal() {
    // A requested refresh deals at once even after a flip; an unrequested one is queued on the
    // panel if a flip has been played, and dealt at once if not.
    DragonHuntService* service = DragonHuntService::instance;
    DragonCardPanel* panel = cardPanel();
    if (!service || !panel) return;
    if (!service->isAuToRefersh) {
        panel->InitPanel(true);
        UpdateCounters();
        return;
    }
    // A refresh nobody asked for waits for the running animation.
    if (panel->isAnimator) {
        Engine::Ref<DragonHuntView> self(this);
        panel->RedealAfterAnimation([self] {
            if (DragonHuntView* view = self.Get()) view->UpdateCounters();
        });
    } else {
        panel->InitPanel(true);
        UpdateCounters();
    }
    // Both flags drop now, even if the deal is still queued: the next DHInfoSignal may lay out the
    // board again, and the next refresh counts as requested unless the service marks it.
    panel->isAnimator = false;
    service->isAuToRefersh = false;
}

void DragonHuntView::UpdateCounters() {
    DragonHuntService* service = DragonHuntService::instance;
    if (!service) return;
    const DragonHuntModel& model = service->model();
    Engine::GameObject* self = GetGameObject();
    const auto& count = DragonHuntViewPorts::Current().itemCount;
    SetLabel(self, "labelSatr", std::to_string(count ? count(service->dragonItemId) : 0));
    SetLabel(self, "labelSeachCount", std::to_string(model.leftCount));
    // This method can hide spMultiplying but not show it; that is left to UpdateMultiplier. With
    // two signs held and none in use, spSign shows "2" and the badge is hidden; once a sign is in
    // use spSign goes, and the badge stays as it was until the effect has played.
    const bool holding = model.signDragonCount >= 1 && !model.isUsingSign;
    if (model.signDragonCount < 1 || !model.isUsingSign) SetShown(self, "spMultiplying", false);
    SetShown(self, "spSign", holding);
    if (holding) SetLabel(self, "spSign/labelSpSign", std::to_string(model.signDragonCount));
    SetLabel(self, "labelMultiplying", std::to_string(model.signMuCount));
}

void DragonHuntView::UpdateMultiplier() {
    DragonHuntService* service = DragonHuntService::instance;
    if (!service) return;
    const DragonHuntModel& model = service->model();
    SetShown(GetGameObject(), "spMultiplying", model.signDragonCount > 0 && model.isUsingSign);
    SetLabel(GetGameObject(), "labelMultiplying", std::to_string(model.signMuCount));
}

void DragonHuntView::ClickRefresh() {
    DragonHuntService* service = DragonHuntService::instance;
    const auto& confirm = DragonHuntViewPorts::Current().confirm;
    if (!service || !confirm) return;
    // The service is fetched again in the callback because the dialog may be answered long after
    // this click, when the first pointer could be stale.
    confirm(kRefreshMessage, {std::to_string(service->refreshGold)}, [] {
        if (DragonHuntService* current = DragonHuntService::instance) current->SendRefesh();
    });
}

void DragonHuntView::ClickPrecious() {
    // A preciousService set on the view goes before the shared instance.
    PreciousService* treasure = preciousService ? preciousService : PreciousService::instance.get();
    if (treasure) treasure->OpenPreciousView(nullptr, false, 0);
}

void DragonHuntView::ShowCase(DragonHuntCardVO* card) {
    DragonShowCardPanel* showcase = showCardPanel();
    if (!showcase) return;
    // The materials are handed over first because UpdateView receives just the card; the showcase
    // is activated last, already filled.
    if (DragonCardPanel* panel = cardPanel()) showcase->materialList = panel->materialList();
    showcase->UpdateView(card);
    showcase->GetGameObject()->SetActive(true);
}

// ---- buy ----

void DragonHuntBuyView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // The chooser reports its changes to the window only while it is shown.
    countField_ = Widgets::CountField::BindOn(self->FindChild("countField"), nullptr);
    OnClick(
        self, "buyBtn", [this] { OnBuyButtonClick(); }, this, "OnBuyButtonClick");
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { OpenPanel(); });
    OnDeferHide.Add([this] { ClosePanel(); });
    Window::Awake();
}

void DragonHuntBuyView::OpenPanel() {
    listener_.Remove();
    listener_ =
        Engine::Subscription(&DragonHuntSignal::DHBuyCountSignal,
                             DragonHuntSignal::DHBuyCountSignal.AddListener([this] { UpdateView(); }));
    if (Widgets::CountField* field = countField_.Get())
        field->OnChange = [this](int chosen) { updateCountField(chosen); };
    DragonHuntService* service = DragonHuntService::instance;
    if (!service) {
        Core::Debugger::LogWarning("manager == null");
        return;
    }
    SetLabel(GetGameObject(), "boughtLabel", Text(kBoughtText));
    SetLabel(GetGameObject(), "priceLabel", "");
    // The reset makes the first press after opening count, however soon it follows an earlier
    // purchase.
    lastClickTime.Reset();
    // The limit is read once per opening and reused by UpdateView. With a limit of 5 and 2 bought,
    // 3 remain; with 7 bought, the clamp gives 0 instead of -2.
    maxCanBuyCount = service->dragonHuntVipCount();
    currentCanBuyCount = std::max(0, maxCanBuyCount - service->model().todayBuyCount);
    count = 1;
    if (Widgets::CountField* field = countField_.Get()) {
        field->CountNow(1);
        field->CountMax(currentCanBuyCount);
    }
    UpdateView();
}

void DragonHuntBuyView::ClosePanel() {
    listener_.Remove();
    // The handler captures this window, so it is dropped on hiding and set anew by OpenPanel.
    if (Widgets::CountField* field = countField_.Get()) field->OnChange = nullptr;
}

void DragonHuntBuyView::UpdateView() {
    DragonHuntService* service = DragonHuntService::instance;
    if (!service) return;
    const int bought = service->model().todayBuyCount;
    SetLabel(GetGameObject(), "boughtLabel",
             Text(kBoughtText) + std::to_string(bought) + "/" + std::to_string(maxCanBuyCount));
    // The sum depends on both the tries bought today and the chosen count, so it is worked out
    // again after a change of the chooser and after DHBuyCountSignal.
    totalPrice =
        TryPriceSum(service->Consts().GetIntValues(kPricesConst), bought, count, "DragonHuntBuyCounts");
    SetLabel(GetGameObject(), "priceLabel", std::to_string(totalPrice));
}

void DragonHuntBuyView::updateCountField(int chosen) {
    // The chooser may stand at 0 when nothing can be bought: the count stays at least 1.
    count = std::max(1, chosen);
    UpdateView();
}

void DragonHuntBuyView::OnBuyButtonClick() {
    if (!lastClickTime.Accept(Now())) return;
    // OpenPanel and updateCountField keep count at 1 or more, so the cast to unsigned does not
    // wrap a negative value. The window closes without waiting for the reply.
    if (DragonHuntService* service = DragonHuntService::instance)
        service->SendBuyCount(static_cast<std::uint32_t>(count));
    CloseMenu(kMenuId);
}

// ---- sign ----

void DragonHuntSignView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "useBtn", [this] { ClickUsingSign(); }, this, "ClickUsingSign");
    OnClick(
        self, "closeBtn", [] { CloseMenu(kMenuId); }, this, "CloseView");
    OnDeferShow.Add([this] {
        // A fade-out of an earlier use leaves the window transparent; one cut short by a
        // close would resume now, fade the window again and close it by itself.
        if (auto* fade = GetGameObject()->GetComponent<Engine::TweenAlpha>()) {
            fade->SetEnabled(false);
            // Without this the old callback would also dispatch DHSignUsingCloseSignal and play
            // the board's sign effect for a use that is over.
            fade->onFinished.clear();
            fade->value(1.f);
        } else if (auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>()) {
            widget->alpha(1.f);
        }
        listener_.Remove();
        listener_ =
            Engine::Subscription(&DragonHuntSignal::DHUseingSignSignal,
                                 DragonHuntSignal::DHUseingSignSignal.AddListener([this] { OnSignUsed(); }));
        UpdateView();
    });
    OnDeferHide.Add([this] { listener_.Remove(); });
    Window::Awake();
}

void DragonHuntSignView::UpdateView() {
    DragonHuntService* service = DragonHuntService::instance;
    if (!service) return;
    const DragonHuntModel& model = service->model();
    Engine::GameObject* self = GetGameObject();
    // While a sign is in use the count is shown as 0, whatever signDragonCount holds. Otherwise a
    // multiplier of 3 and two signs give "3" between the two text pieces and "2" in labelSign.
    if (model.isUsingSign) {
        SetLabel(self, "labelMultiplying", Text(kInUseText));
        SetLabel(self, "labelSign", "0");
    } else {
        SetLabel(self, "labelMultiplying",
                 Text(kMultiplierText) + std::to_string(model.signMuCount) + Text(kMultiplierTextEnd));
        SetLabel(self, "labelSign", std::to_string(model.signDragonCount));
    }
}

void DragonHuntSignView::ClickUsingSign() {
    DragonHuntService* service = DragonHuntService::instance;
    if (!service) return;
    // Both cases end in the same message before any dialog opens, so no request is sent for them.
    if (service->model().isUsingSign || service->model().signDragonCount == 0)
        return ShowSysmsg(kNoSignMessage);
    if (const auto& confirm = DragonHuntViewPorts::Current().confirm)
        confirm(kConfirmMessage, {}, [] {
            if (DragonHuntService* current = DragonHuntService::instance) current->SendUsingSign();
        });
}

void DragonHuntSignView::OnSignUsed() {
    // The icon appears on the board while this window is still fading; the close signal at the end
    // of the fade hides it again and starts the flying effect.
    DragonHuntSignal::DHSignUsingOpenIconSignal.Dispatch();
    Engine::TweenAlpha* fade = Engine::TweenAlpha::Begin(GetGameObject(), kFadeSeconds, 0.f);
    if (!fade) return;
    fade->from = 1.f;
    fade->onFinished.clear();
    fade->onFinished.push_back({[] {
                                    DragonHuntSignal::DHSignUsingCloseSignal.Dispatch();
                                    CloseMenu(kMenuId);
                                },
                                this, "OnFadeEnd"});
}

// These strings are the names the components are registered under; renaming a class does not
// change them, and a new component needs its own line.
void RegisterDragonHuntTemplateComponents() {
    UI::RegisterTemplateComponent<DragonHuntView>("Vek.Module.DragonHunt.DragonHuntView");
    UI::RegisterTemplateComponent<DragonHuntBuyView>("Vek.Module.DragonHunt.DragonHuntBuyView");
    UI::RegisterTemplateComponent<DragonHuntSignView>("Vek.Module.DragonHunt.DragonHuntSignView");
    UI::RegisterTemplateComponent<DragonCardPanel>("Vek.Module.DragonHunt.DragonCardPanel");
    UI::RegisterTemplateComponent<DragonUICard>("Vek.Module.DragonHunt.DragonUICard");
    UI::RegisterTemplateComponent<DragonHuntCard>("Vek.Module.DragonHunt.DragonHuntCard");
    UI::RegisterTemplateComponent<DragonHuntAnimator>("Vek.Module.DragonHunt.DragonHuntAnimator");
    UI::RegisterTemplateComponent<DragonShowCardPanel>("Vek.Module.DragonHunt.DragonShowCardPanel");
    UI::RegisterTemplateComponent<DragonPopText>("Vek.Module.DragonHunt.DragonPopText");
}

} // namespace Vek::Module::DragonHunt
