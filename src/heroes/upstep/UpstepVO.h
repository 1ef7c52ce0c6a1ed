#pragma once
// One step of a hero's ladder: its own row (gift and attributes) and the shared row
// of its level (colour, limits, costs), its state, its gift entry, and whether it
// stands for the top of the ladder the hero can see. A dark step's gift takes its
// texts from the hero's dark destiny on every read, since the destiny may change.

#include "engine/inject/Signal.h"
#include "heroes/core/SkillVO.h"
#include "proto/HeroUpstepConfig.h"
#include "proto/HeroUpstepItemConfig.h"

#include <memory>
#include <string>

namespace Vek::Module::Hero {

class HeroVO;
class HeroUpstepModel;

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
    // The hero's attribute level reaches the shared row's directory limit.
    bool DirCanShow() const;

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
    // The gift's description and the values of up to four of the step's attributes.
    std::string getFullGrowupTips() const;
    // The step's display name: colour, star number word, in the step's colour.
    std::string Name2();

    Engine::Signal<> stateChange;
    Engine::Signal<> isEndChange;
    HeroVO* hero = nullptr;
    HeroUpstepModel* model = nullptr;

private:
    // Colour name, star count and star word as the gift and the display name spell them.
    std::string StarTitle(const std::string& count, int starWordText) const;
    void ApplyDarkTexts(SkillVO& skill) const;

    const Core::PB::HeroUpstepConfig* config_;
    const Core::PB::HeroUpstepItemConfig* itemConfig_;
    bool _isEnd = false;
    int _starLevel = -1;
    StarState state_ = StarState::CAN_NOT_ACTIVED;
    std::unique_ptr<SkillVO> skill_;
};

} // namespace Vek::Module::Hero
