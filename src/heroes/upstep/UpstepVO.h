#pragma once
// One step of a hero's ladder: its own row (gift and attributes) and the shared row
// of its level (colour, limits, costs), its state, its gift entry, and whether it
// stands for the top of the ladder the hero can see.

#include "engine/inject/Signal.h"
#include "heroes/upstep/SkillVO.h"
#include "proto/HeroUpstepConfig.h"
#include "proto/HeroUpstepItemConfig.h"

#include <memory>

namespace Vek::Module::Hero {

class HeroVO;

enum class StarState { ACTIVED = 0, CAN_ACTIVED = 1, CAN_NOT_ACTIVED = 2 };

class UpstepVO {
public:
    UpstepVO(const Core::PB::HeroUpstepConfig& config, const Core::PB::HeroUpstepItemConfig& itemConfig)
        : config_(&config), itemConfig_(&itemConfig) {}

    const Core::PB::HeroUpstepConfig& config() const { return *config_; }
    const Core::PB::HeroUpstepItemConfig& itemConfig() const { return *itemConfig_; }
    int level() const { return config_->level(); }
    int color() const { return static_cast<int>(itemConfig_->color()); }
    int starLevel();
    // The hero's display colour reaches the step's colour.
    bool canShow() const;

    StarState State() const { return state_; }
    // Stores the state; the gift is activated exactly when the step is reached.
    void State(StarState value);
    bool isEnd() const { return _isEnd; }
    // Every set raises isEndChange, even with the same value.
    void isEnd(bool value) {
        _isEnd = value;
        isEndChange.Dispatch();
    }
    // The step's gift, made on first read from the rows.
    SkillVO& skillVO();

    Engine::Signal<> stateChange;
    Engine::Signal<> isEndChange;
    HeroVO* hero = nullptr;

private:
    const Core::PB::HeroUpstepConfig* config_;
    const Core::PB::HeroUpstepItemConfig* itemConfig_;
    bool _isEnd = false;
    int _starLevel = -1;
    StarState state_ = StarState::CAN_NOT_ACTIVED;
    std::unique_ptr<SkillVO> skill_;
};

} // namespace Vek::Module::Hero
