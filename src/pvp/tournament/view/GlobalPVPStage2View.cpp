/*
 * Draws the stage-2 overview window from the tournament model and turns clicks on its cells into a
 * group request or the opening of the final. Showing the window subscribes to
 * stage2InfoChangeSignal and runs InitView, and each later signal runs InitView again. InitView
 * redraws the cells, places the own head and starts infoHook_, which repeats UpdateInfoLabel until
 * no time is left. The model is the shared state, fetched through the service on each use. Hiding
 * or destroying the window ends both the subscription and the hook.
 */
#include "pvp/tournament/view/GlobalPVPStage2View.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/TournamentStageRules.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/RenderQueue.h"

namespace Vek::Module::NationWar {

namespace {

constexpr float kGraySaturation = 0.f, kGrayContrast = 1.f;
// Index from 0 into Cells(): the four round-1 groups take 0 to 3 and the two round-2 groups 4 and
// 5, so the final is 6, the child named cell7.
constexpr std::size_t kFinalCell = 6;

// Null while there is no service, so callers check before reading.
GlobalPVPModel* Stage2Model() {
    GlobalPVPService* service = TournamentService();
    return service ? &service->model : nullptr;
}

} // namespace

// ---- cell ----

void GlobalPVPStage2Cell::Awake() {
    if (Engine::UIEventListener* listener = Engine::UIEventListener::Get(GetGameObject()))
        listener->onClick = {[this](Engine::GameObject*) { OnClick(); }, this, "OnClick"};
}

Engine::GameObject* GlobalPVPStage2Cell::HeadTrans() const { return Child(GetGameObject(), "headTrans"); }

void GlobalPVPStage2Cell::UpdateView() {
    const GlobalPVPModel* model = Stage2Model();
    if (!model) return;
    const bool final = stage == GlobalPVPModel::STAGE3;
    // Stays empty when the current stage is neither 2 nor 3; the cell then keeps the colour it
    // already has.
    std::optional<bool> normal;
    bool highlight = false;
    if (model->currentStage == GlobalPVPModel::STAGE2) {
        // Rounds already played go gray, the running one is highlighted. With stage2_round 2, a
        // round-1 cell gives 1 >= 2, so gray; a round-2 cell is normal and highlighted; the final
        // is normal without a highlight.
        normal = final || round >= model->stage2_round;
        highlight = !final && round == model->stage2_round;
    } else if (model->currentStage == GlobalPVPModel::STAGE3) {
        normal = final;
        // The final loses its highlight once stage3_round reaches STAGE3_ROUND3, but keeps its
        // normal colour.
        highlight = final && model->stage3_round < GlobalPVPModel::STAGE3_ROUND3;
    }
    Engine::GameObject* self = GetGameObject();
    if (normal) {
        auto* effect = self->GetComponent<Widgets::ColorEffect>();
        if (!effect) effect = self->AddComponent<Widgets::ColorEffect>();
        if (*normal)
            effect->ToNormal(true);
        else
            effect->ToGray(true, kGraySaturation, kGrayContrast);
    }
    Engine::GameObject* effect = Child(self, "effect");
    SetShown(effect, highlight);
    // The highlight's effect keeps its place among the panels while the cell is drawn.
    if (auto* renderQueue = effect ? effect->GetComponent<Widgets::SetRenderQueue>() : nullptr) {
        renderQueue->SetEnabled(true);
        renderQueue->ResetAllRenderers();
    }
}

// Undoes the highlight half of UpdateView; the gray or normal colour stays until the next update.
void GlobalPVPStage2Cell::ClearView() {
    Engine::GameObject* effect = Child(GetGameObject(), "effect");
    SetShown(effect, false);
    if (auto* renderQueue = effect ? effect->GetComponent<Widgets::SetRenderQueue>() : nullptr)
        renderQueue->SetEnabled(false);
}

void GlobalPVPStage2Cell::OnClick() {
    GlobalPVPService* service = TournamentService();
    if (!service) return;
    using Click = TournamentStageRules::CellClick;
    // The decision uses the model as it is at the click, not the colours last drawn.
    switch (TournamentStageRules::Stage2CellClick(service->model.currentStage, service->model.stage2_round,
                                                  stage, round)) {
        case Click::FinalClosed:
            TournamentSysmsg(TournamentStageRules::kFinalClosedMessage);
            break;
        case Click::RoundClosed:
            TournamentSysmsg(TournamentStageRules::kRoundClosedMessage);
            break;
        case Click::RequestGroup:
            service->SendStage2Group(round, group);
            break;
        case Click::OpenFinal:
            if (const auto& open = TournamentViewPorts::Current().openMenuWith) open(kFinalMenu, {});
            break;
        case Click::Nothing:
            break;
    }
}

// ---- window ----

void GlobalPVPStage2View::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { Hide(); }}});
    OnDeferShow.Add([this] {
        // Dropping old subscriptions first keeps a second show without a hide between from running
        // InitView twice per signal.
        for (Engine::Subscription& listener : listeners_) listener.Remove();
        listeners_.clear();
        Engine::Signal<>& info = GlobalPVPSignal::stage2InfoChangeSignal;
        listeners_.emplace_back(&info, info.AddListener([this] { InitView(); }));
        InitView();
    });
    OnDeferHide.Add([this] { ClearView(); });
    Window::Awake();
}

void GlobalPVPStage2View::OnDestroy() {
    // The signal listener and the hook both capture this, so they have to end before the window is
    // gone.
    ClearView();
    Window::OnDestroy();
}

void GlobalPVPStage2View::Hide() {
    // Tells the service that the player leaves before the window closes; the close button comes
    // through here too.
    if (GlobalPVPService* service = TournamentService()) service->SendGlobalPVPQuit();
    Window::Hide();
}

std::vector<GlobalPVPStage2Cell*> GlobalPVPStage2View::Cells() const {
    std::vector<GlobalPVPStage2Cell*> cells;
    // A child that is missing or has no cell component is skipped and later cells move up, so the
    // indices in PlaceHead rely on all seven being present.
    for (std::size_t i = 1; i <= kFinalCell + 1; ++i)
        if (Engine::GameObject* cell = Child(GetGameObject(), "cells/cell" + std::to_string(i)))
            if (auto* found = cell->GetComponent<GlobalPVPStage2Cell>()) cells.push_back(found);
    return cells;
}

void GlobalPVPStage2View::ClearView() {
    infoHook_.Stop();
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
}

void GlobalPVPStage2View::PlaceHead() {
    const GlobalPVPModel* model = Stage2Model();
    Engine::GameObject* head = Child(GetGameObject(), "headIconContainer");
    if (!model || !head) return;
    const std::vector<GlobalPVPStage2Cell*> cells = Cells();
    // Empty means the player has no cell at this point, which hides the head.
    std::optional<std::size_t> at; // cell position from 0
    bool decided = true;
    if (model->currentStage == GlobalPVPModel::STAGE3) {
        if (model->stage3_isSelfInPlayerList) at = kFinalCell;
    } else if (model->currentStage == GlobalPVPModel::STAGE2) {
        const std::uint32_t group = model->stage2_group;
        // The range check comes before the subtraction, because group is unsigned and 0 - 1 would
        // wrap. Group 2 of round 2 gives 4 + 2 - 1 = 5, the child cell6.
        if (model->stage2_round == GlobalPVPModel::STAGE2_ROUND1 && group >= 1 && group <= 4)
            at = group - 1;
        else if (model->stage2_round == GlobalPVPModel::STAGE2_ROUND2 && group >= 1 && group <= 2)
            at = 4 + group - 1;
    } else {
        // Other stages leave the head exactly as it was, unlike an empty position, which hides it.
        decided = false;
    }
    if (!decided) return;
    Engine::GameObject* place = at && *at < cells.size() ? cells[*at]->HeadTrans() : nullptr;
    SetShown(head, place != nullptr);
    if (!place) return;
    head->SetPosition(place->Position());
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    const auto user = ports.userData ? ports.userData() : nullptr;
    const bool female = user && user->Account.sex != 0;
    SetSprite(Child(head, "headIcon"), female ? "T_PlayerIcon_1" : "T_PlayerIcon_0");
}

void GlobalPVPStage2View::InitView() {
    for (GlobalPVPStage2Cell* cell : Cells()) cell->UpdateView();
    PlaceHead();
    // Stopped before the stage check, so a hook from an earlier state does not outlive the early
    // return.
    infoHook_.Stop();
    const GlobalPVPModel* model = Stage2Model();
    Engine::GameObject* infoBg = Child(GetGameObject(), "infoBg");
    if (!model || model->currentStage != GlobalPVPModel::STAGE2) {
        SetShown(infoBg, false);
        return;
    }
    SetShown(infoBg, true);
    // The hook runs just while time remains; the direct call below draws the label at once, also
    // when the time is already 0.
    if (model->stage2_leftTime != 0) infoHook_.Start([this] { UpdateInfoLabel(); });
    UpdateInfoLabel();
}

void GlobalPVPStage2View::UpdateInfoLabel() {
    const GlobalPVPModel* model = Stage2Model();
    if (!model) {
        infoHook_.Stop();
        return;
    }
    std::string text;
    if (model->stage2_round == GlobalPVPModel::STAGE2_ROUND1 ||
        model->stage2_round == GlobalPVPModel::STAGE2_ROUND2)
        text = Coloured(kTitleColour, TournamentText(model->stage2_round == 1 ? kRound1Text : kRound2Text)) +
               Coloured(kTimeColour, TournamentStageRules::Clock(model->stage2_leftTime));
    else
        text = Coloured(kTitleColour, TournamentText(kOtherRoundText));
    SetLabel(Child(GetGameObject(), "infoBg/infoLabel"), text);
    // Checked after the label is set, so the final zero is still drawn before the hook stops.
    if (model->stage2_leftTime == 0) infoHook_.Stop();
}

} // namespace Vek::Module::NationWar
