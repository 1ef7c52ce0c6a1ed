/*
 * Runs the tournament's entry window: on show it subscribes, requests the current stage, loads the
 * rule rows and draws from the model as it stands, and a stage change signal draws again. Entering
 * is split in two: EnterMatch only sends a request, and the stage menus are opened by the info
 * change signals. GlobalPVPprogress, the stage strip, takes its texts from the first rule row and
 * its lit part from the model's currentStage. The listeners live from show to hide, so a hidden
 * window opens no menus.
 */
#include "pvp/tournament/view/GlobalPVPView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/GlobalPVPRuleCell.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/controls/ColorEffect.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

constexpr float kViewGraySaturation = 0.f, kViewGrayContrast = 1.f;

// Builds child names such as "image2" or "rollPositions/position1".
std::string Numbered(const char* prefix, std::uint32_t n) { return prefix + std::to_string(n); }

// Does nothing when the openMenuWith hook isn't set; the menu gets empty parameters.
void OpenStageMenu(int menu) {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.openMenuWith) ports.openMenuWith(menu, {});
}

} // namespace

// ---- the strip ----

void GlobalPVPprogress::UpdateConfig(const GlobalPVPRuleRow* row) {
    if (!row) return;
    Engine::GameObject* self = GetGameObject();
    SetLabel(Child(self, "stepLabel1"), row->step1Description);
    SetLabel(Child(self, "stepLabel2"), row->step2Description);
    SetLabel(Child(self, "stepLabel3"), row->step3Description);
    // Adds the colour effect only where it is missing, so repeated calls don't stack components.
    for (std::uint32_t stage = 1; stage <= kStages; ++stage)
        if (Engine::GameObject* image = Child(self, Numbered("image", stage)))
            if (!image->GetComponent<Widgets::ColorEffect>()) image->AddComponent<Widgets::ColorEffect>();
}

// Shows a stage's image in normal colours or in gray; an unlit stage stays visible.
void GlobalPVPprogress::Colour(std::uint32_t stage, bool lit) {
    Engine::GameObject* image = Child(GetGameObject(), Numbered("image", stage));
    if (!image) return;
    SetShown(image, true);
    auto* effect = image->GetComponent<Widgets::ColorEffect>();
    // UpdateConfig returns early without a rule row and then adds no effects, so this can be the
    // first place that needs one.
    if (!effect) effect = image->AddComponent<Widgets::ColorEffect>();
    if (lit)
        effect->ToNormal(true);
    else
        effect->ToGray(true, kViewGraySaturation, kViewGrayContrast);
}

// Resets the whole strip, because Light only switches things on. Without it a fall from stage 3 to
// stage 1 would leave the later stages lit.
void GlobalPVPprogress::DarkAll() {
    Engine::GameObject* self = GetGameObject();
    for (const char* part : {"rollLight", "line1", "line2", "roll1", "roll2", "roll3"})
        SetShown(Child(self, part), false);
    for (std::uint32_t stage = 1; stage <= kStages; ++stage) Colour(stage, false);
}

void GlobalPVPprogress::Light(std::uint32_t stage) {
    Engine::GameObject* self = GetGameObject();
    SetShown(Child(self, Numbered("roll", stage)), true);
    // Line n joins stages n and n + 1, so stage 1 has none: stage 3 lights line2.
    if (stage > 1) SetShown(Child(self, Numbered("line", stage - 1)), true);
    Colour(stage, true);
}

// Lights all stages up to the given one; 0 leaves the strip dark. Step 2 moves the light to
// position1 and shows roll1, roll2 and line1, with images 1 and 2 in colour.
void GlobalPVPprogress::UpdateProgress(std::uint32_t step) {
    DarkAll();
    if (step == 0) return;
    // A step beyond the last stage counts as the last, so no child name past the strip's end is
    // asked for.
    const std::uint32_t shown = std::min(step, kStages);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* light = Child(self, "rollLight");
    // The place names count from 0 while the stages count from 1. If the place is missing, the
    // light is still shown where it last stood.
    if (Engine::GameObject* place = Child(self, Numbered("rollPositions/position", shown - 1));
        light && place)
        light->SetLocalPosition(place->LocalPosition());
    SetShown(light, true);
    for (std::uint32_t stage = 1; stage <= shown; ++stage) Light(stage);
}

// ---- the window ----

void GlobalPVPView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"enterBtn", [this] { EnterMatch(); }},
                                         {"rewardBtn", [this] { OpenReward(); }},
                                         {"hallBtn", [this] { OpenMainHall(); }},
                                         {"CloseButton", [this] { CloseView(); }}});
    // Subscribing comes before Initialization, which sends the stage request, so the listeners are
    // in place for whatever signal follows.
    OnDeferShow.Add([this] {
        Listen(true);
        Initialization();
    });
    OnDeferHide.Add([this] { Listen(false); });
    Window::Awake();
}

void GlobalPVPView::OnDestroy() {
    Listen(false);
    Window::OnDestroy();
}

// Drops the existing subscriptions in either case, so calling it twice with true doesn't open a
// menu twice per signal.
void GlobalPVPView::Listen(bool on) {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    if (!on) return;
    auto listen = [this](Engine::Signal<>& signal, std::function<void()> handler) {
        listeners_.emplace_back(&signal, signal.AddListener(std::move(handler)));
    };
    listen(GlobalPVPSignal::globalPVPStageChangeSignal, [this] { UpdateGlobalPVP(); });
    listen(GlobalPVPSignal::stage1InfoChangeSignal, [] { OpenStageMenu(kStage1Menu); });
    listen(GlobalPVPSignal::stage2InfoChangeSignal, [] { OpenStageMenu(kStage2Menu); });
    listen(GlobalPVPSignal::stage3InfoChangeSignal, [] { OpenStageMenu(kStage2Menu); });
}

// Draws at once from the stage already in the model instead of waiting for the request. The rule
// rows have to be loaded before both drawing calls, which read ruleConfigs.
void GlobalPVPView::Initialization() {
    GlobalPVPService* service = TournamentService();
    if (!service) return;
    service->SendGlobalPVPStage();
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    ruleConfigs = ports.ruleRows ? ports.ruleRows() : std::vector<GlobalPVPRuleRow>{};
    ShowRules();
    UpdateGlobalPVP();
}

void GlobalPVPView::ShowRules() {
    if (auto* rules = GetGameObject()->GetComponentAt<GlobalPVPRuleList>("ruleList"))
        rules->source(ruleConfigs);
}

void GlobalPVPView::UpdateGlobalPVP() {
    GlobalPVPService* service = TournamentService();
    if (!service) return;
    // Any stage but STAGE0 counts as running; enterBtn and enterBtn2 swap places accordingly, and
    // only enterBtn has a click handler here.
    const bool running = service->model.currentStage != GlobalPVPModel::STAGE0;
    Engine::GameObject* self = GetGameObject();
    SetShown(Child(self, "enterBtn"), running);
    SetShown(Child(self, "enterBtn2"), !running);
    if (Engine::GameObject* strip = Child(self, "progress"))
        if (auto* progress = strip->GetComponent<GlobalPVPprogress>()) {
            // An empty rule list gives a null pointer, which UpdateConfig accepts; calling front()
            // on an empty vector would be undefined.
            progress->UpdateConfig(ruleConfigs.empty() ? nullptr : &ruleConfigs.front());
            progress->UpdateProgress(service->model.currentStage);
        }
}

void GlobalPVPView::EnterMatch() {
    const double now = TournamentNow();
    // The first click passes because no time is stored yet. A rejected click doesn't update the
    // time, so rapid clicking can't extend the wait. An accepted click starts it even in STAGE0,
    // when nothing is sent.
    if (lastBtnClickTime && now - *lastBtnClickTime < kEnterGuardSeconds) return;
    lastBtnClickTime = now;
    GlobalPVPService* service = TournamentService();
    if (service && service->model.currentStage != GlobalPVPModel::STAGE0) service->SendGlobalPVPRequestInfo();
}

void GlobalPVPView::OpenReward() { OpenStageMenu(kRewardMenu); }

// Only sends the request; this window opens no menu for it and listens for no answer.
void GlobalPVPView::OpenMainHall() {
    if (GlobalPVPService* service = TournamentService()) service->SendStage1King();
}

void GlobalPVPView::CloseView() { Hide(); }

} // namespace Vek::Module::NationWar
