#pragma once
// The race's rank window (menu 334): the server's finishing order, one cell per place
// with the horse's name and figure; the figures replay "stand" every five seconds. The
// confirm button leads back to the start window once the race has ended.

#include "activities/shop/race/RaceWords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <optional>
#include <vector>

namespace Vek::Module::HorseRacing {

class HorseRacingService;
class HRModel;

// Children: "Name", "Model" (the figure's container).
class HRRankItem : public Engine::CloneableComponent<HRRankItem> {
public:
    std::optional<HorseRaceVO> vo;

    // The horse of lane `lane` when the race has one; else the cell keeps its horse.
    void SetLane(const HRModel& model, int lane);
    void PlayStand();
    std::string_view TypeName() const override { return "HRRankItem"; }

protected:
    void OnEnable() override { PlayStand(); }

private:
    Engine::Ref<Engine::GameObject> figure_;
};

// Children: "Items" (the rank cells, in place order), "Confirm".
class HRRankView : public Engine::CloneableComponent<HRRankView, UI::Window> {
public:
    static constexpr int kMenuId = 334;
    static constexpr float kStandSeconds = 5.f;

    HRRankView() = default;
    HRRankView(const HRRankView& other) : CloneableComponent(other) {}

    HorseRacingService* service = nullptr;
    std::vector<HRRankItem*> items;
    std::string_view TypeName() const override { return "HRRankView"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float standLeft_ = kStandSeconds;
    bool started_ = false;
};

} // namespace Vek::Module::HorseRacing
