#pragma once
// One horse in one lane of the race window. It runs from the lane's start to its finish
// at the speed the server chose, takes each speed change and event at its race second
// (the race clock of HRModel), sets its animation rate by its speed, and reports its
// arrival. Horses 1 and 4 have a second figure for their skill.

#include "activities/shop/race/RaceWords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <optional>
#include <string_view>

namespace Vek::Engine {
class Animator;
}

namespace Vek::Module::HorseRacing {

class HRModel;

// Children: "Effects/0" to "Effects/4", "Name", "Model" (the figures' container), "rankSp".
class HRItem : public Engine::CloneableComponent<HRItem> {
public:
    static constexpr int kEffectSlots = 5;
    static constexpr const char* kRankIconPrefix = "HRace_Rank_Icon";

    HRItem() = default;
    // A copy keeps its settings; its figures and the run are its own.
    HRItem(const HRItem& other) : CloneableComponent(other) {}

    // The race's clock and arrival list.
    HRModel* model = nullptr;

    int roadId = 0, horseId = 0;
    int minSpeed = 0, maxSpeed = 0;
    float minRate = 0.f, maxRate = 0.f;
    bool isStart = false, isEnd = false;
    float curDis = 0.f;
    int speed = 0;
    std::optional<HorseRaceVO> vo;

    void SetHorse(const HorseRaceVO& horse);
    // Sets off from the lane's start toward its finish.
    void StartRun();
    void ApplyEvent(const HRaceEventVO& event);
    void ShowRank(int rank);
    // "idle", "run" and "skill" switch the figures of horses 1 and 4.
    void PlayAnimation(std::string_view state);
    Engine::GameObject* NormalModel() const { return horseGt.Get(); }
    Engine::GameObject* SpecialModel() const { return specialGt.Get(); }
    std::string_view TypeName() const override { return "HRItem"; }

protected:
    void Update() override;

private:
    void MoveToFinish();
    void Arrive();
    void ShowEffect(int slot, bool shown);
    void ShowEffects(bool shown);
    void ModelArrived(Engine::GameObject* figure);

    Engine::Ref<Engine::GameObject> horseGt, specialGt;
    Engine::Animator* animator = nullptr;
};

} // namespace Vek::Module::HorseRacing
