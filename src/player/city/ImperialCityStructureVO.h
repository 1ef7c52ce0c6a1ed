#pragma once
// The client's record of one home-city structure: the server state (none until the
// structure is available), its rows, its bubbles, and its three once-a-second steps
// (build down, production up, gold window down), each on the tick only while needed.

#include "core/Hook.h"
#include "player/city/CityTableRows.h"
#include "player/city/ImperialCityBubbleVO.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Core::PB {
class ManorStructure;
}

namespace Vek::Module::ImperialCity {

// The once-a-second tick the steps join: the city service's own list, run from its one
// hook on the time manager.
using SecondTick = std::list<std::function<void()>>;
// A per-second listener and who added it, so that a view can take its own off.
struct SecondListener {
    std::function<void(std::uint32_t)> call;
    const void* owner = nullptr;
};
using SecondListeners = std::vector<SecondListener>;

class ImperialCityStructureVO {
public:
    enum Step { Build = 0, Produce = 1, EndTime = 2 };

    explicit ImperialCityStructureVO(SecondTick* tick);
    ~ImperialCityStructureVO();
    ImperialCityStructureVO(const ImperialCityStructureVO&) = delete;
    ImperialCityStructureVO& operator=(const ImperialCityStructureVO&) = delete;

    std::int32_t id = 0;
    std::shared_ptr<Core::PB::ManorStructure> ms;
    const InfoConfig* infoConfig = nullptr;
    const LevelConfig* currentLevelConfig = nullptr;
    const LevelConfig* nextLevelConfig = nullptr;
    SecondListeners OnBuildSecond, OnProduceSecond, OnEndTimeSecond;
    std::vector<ImperialCityBubbleVO> bubbles;
    // Hours of a gold structure's production window at the player's VIP level.
    Core::Hook<std::int32_t()> goldStructureMaxHours{"ImperialCityStructureVO.goldStructureMaxHours"};

    // The three steps, as the tick runs them.
    void OnBuildCountDown();
    void OnProduceCountUp();
    void OnEndTimeCountDown();

    // Takes the step off the tick (nothing when it is not on it) / puts it on once.
    void RemoveStep(Step step);
    void AddStep(Step step);
    bool HasStep(Step step) const { return steps_[step].has_value(); }
    // Takes the owner's listeners off all three lists.
    void RemoveListeners(const void* owner);
    // Off the tick with all three steps, listeners cleared: a replaced record is silent.
    void Stop();

    bool IsGold() const;

    // Expires with the record: views that hold a record check it before touching it,
    // since a new structure list replaces every record.
    std::weak_ptr<void> LifeToken() const { return life_; }

private:
    // A step on the tick, with a flag that silences it once removed: the tick runs a
    // copy of its list, which may still hold a step taken off during that second.
    struct Registered {
        SecondTick::iterator at;
        std::shared_ptr<bool> live;
    };
    SecondTick* tick_;
    std::optional<Registered> steps_[3];
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Vek::Module::ImperialCity
