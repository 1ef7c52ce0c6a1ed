/*
 * Fills the rank cells from the finishing order and replays their stand animation on a shared
 * timer. Awake collects the cells, Start hands each one its lane from the model, and Update
 * restarts the animation whenever the timer runs out. Each cell loads its own figure and plays it
 * on arrival.
 */
#include "activities/shop/race/HRRankView.h"

#include "activities/shop/race/HorseRacingService.h"
#include "activities/shop/race/RaceHorseModel.h"
#include "activities/shop/race/RaceViewKit.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Vek::Module::HorseRacing {

// ---- cell ----

void HRRankItem::SetLane(const HRModel& model, int lane) {
    const auto horse = model.horseDic.find(lane);
    if (horse != model.horseDic.end()) vo = horse->second;
    // A cell that has never had a horse stays as it is when the lane is unknown.
    if (!vo) return;
    Engine::GameObject* self = GetGameObject();
    RaceView::SetText(self, "Name", vo->horseConfig ? vo->horseConfig->name() : std::string());
    Engine::GameObject* container = RaceView::Child(self, "Model");
    ClearHorseModels(container);
    figure_ = nullptr;
    LoadHorseModel(container, vo->horseId, kRankCellPlace,
                   [self = Engine::Ref<HRRankItem>(this)](Engine::GameObject* figure) {
                       if (HRRankItem* cell = self.Get()) {
                           cell->figure_ = figure;
                           // OnEnable may have run before the figure existed, so the animation is
                           // started here too.
                           cell->PlayStand();
                       }
                   });
}

void HRRankItem::PlayStand() { PlayHorseState(figure_.Get(), "stand"); }

// ---- window ----

void HRRankView::Awake() {
    if (Engine::GameObject* holder = RaceView::Child(GetGameObject(), "Items"))
        for (Engine::GameObject* child : holder->Children())
            if (auto* cell = child->GetComponent<HRRankItem>()) items.push_back(cell);
    RaceView::OnClick(
        GetGameObject(), "Confirm",
        [this] {
            if (service) service->Model().OnFromRankClose();
        },
        this, "OnConfirmClick");
    Window::Awake();
}

void HRRankView::Start() {
    Window::Start();
    if (!service) service = HorseRacingService::instance;
    if (!service) return;
    // Stays false without a service, which keeps Update from running the timer.
    started_ = true;
    const HRModel& model = service->Model();
    // The shorter list sets the end: with 6 cells and 4 ranked lanes, the last 2 cells are left
    // untouched.
    for (std::size_t i = 0; i < items.size() && i < model.rankList.size(); ++i)
        items[i]->SetLane(model, model.rankList[i]);
    standLeft_ = kStandSeconds;
}

void HRRankView::Update() {
    if (!started_) return;
    standLeft_ -= Engine::Time::DeltaTime();
    if (standLeft_ > 0.f) return;
    standLeft_ = kStandSeconds;
    for (HRRankItem* cell : items) cell->PlayStand();
}

void HRRankView::OnDestroy() {
    // The cells are children, gone already.
    items.clear();
    Window::OnDestroy();
}

} // namespace Vek::Module::HorseRacing
