/*
 * Builds a quest text such as "Win battles(2/5)" and starts the jump, telling it whether the
 * quest's target is a campaign level.
 */
#include "heroes/legend/LegendQuestVO.h"

#include "activities/quests/QuestOperater.h"

namespace Vek::Module::Hero {

std::string LegendQuestVO::describe() const {
    if (!_config) return {};
    return _config->describe() + "(" + std::to_string(progress) + "/" + std::to_string(_config->num()) + ")";
}

void LegendQuestVO::Goto() const {
    if (_config) Activity::QuestOperater::Goto(_config->args, _config->targe() == kCampaignTarget);
}

} // namespace Vek::Module::Hero
