#include "heroes/upstep/UpstepVO.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"

namespace Vek::Module::Hero {

int UpstepVO::starLevel() {
    if (_starLevel < 0) _starLevel = HeroManager::StarLevel(level());
    return _starLevel;
}

bool UpstepVO::canShow() const { return hero && hero->heroInfo && hero->heroInfo->color() >= color(); }

void UpstepVO::State(StarState value) {
    state_ = value;
    skillVO().activated(value == StarState::ACTIVED);
    stateChange.Dispatch();
}

SkillVO& UpstepVO::skillVO() {
    if (!skill_) {
        skill_ = std::make_unique<SkillVO>();
        skill_->type = SkillType::Gifts;
        skill_->sortId = static_cast<int>(itemConfig_->sortId());
        skill_->color = color();
        skill_->asset = config_->skillAssets();
        skill_->skillName = config_->skillName();
        skill_->description = config_->skillDescription();
    }
    return *skill_;
}

} // namespace Vek::Module::Hero
