#pragma once
// The quest window's jumps: a quest's target and arguments become a campaign level, a
// window to open or an action of another feature. Other features (legend-hero quests,
// the scripts) call Goto with their own argument lists.

#include <string>
#include <vector>

namespace Vek::Module::Activity {

class QuestVO;

class QuestOperater {
public:
    static constexpr int kQuestMenu = 66, kItemSourceMenu = 54, kAssembleMenu = 75, kEquipmentMenu = 36;
    static constexpr int kContestMenu = 118, kSiegeMenu = 96, kHeroMenu = 35;
    static constexpr int kChapterClosedMsg = 213;

    static void Execute(QuestVO& vo);
    static void Goto(const std::vector<std::string>& configArgs, bool isDungeon);
};

} // namespace Vek::Module::Activity
