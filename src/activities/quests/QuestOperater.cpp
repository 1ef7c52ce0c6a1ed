/*
 * Turns a quest's goal and string arguments into a jump. Execute handles the goals with a window
 * of their own and passes the rest to Goto, which reads the first argument as a campaign level or
 * a menu id. Everything that opens goes through QuestPorts, and menus are opened only after their
 * unlock test.
 */
#include "activities/quests/QuestOperater.h"

#include "activities/quests/QuestConfig.h"
#include "activities/quests/QuestPorts.h"
#include "activities/quests/QuestVO.h"
#include "core/Debugger.h"
#include "ui/text/StringUtils.h"

#include <any>

namespace Vek::Module::Activity {
namespace {

// A missing argument reads as 0, so callers can ask for optional positions without checking the
// size.
int Arg(const std::vector<std::string>& args, std::size_t at) {
    return at < args.size() ? Utils::StringUtils::ToInt32(args[at]) : 0;
}

void OpenIfUnlocked(int menuId, const char* method, std::vector<std::any> arguments) {
    QuestPorts& ports = QuestPorts::Current();
    if (!ports.checkMenuOpen(menuId)) return;
    if (ports.openMenuWith) ports.openMenuWith(menuId, method, std::move(arguments));
}

} // namespace

void QuestOperater::Execute(QuestVO& vo) {
    if (!vo.config) return;
    const auto& args = vo.config->args;
    switch (vo.config->target()) {
        case 0:
        case 1:
        case 200:
            Goto(args, true);
            return;
        case kTargetOwnItem:
            // With too few items the jump leads to the item's source, otherwise to assembling:
            // holding 3 of 5 opens menu 54 for that item, holding 5 opens page 1 of menu 75.
            if (vo.progress1() < vo.config->num())
                OpenIfUnlocked(kItemSourceMenu, "SetSourceItem", {vo.itemId()});
            else
                OpenIfUnlocked(kAssembleMenu, "SetPage", {1});
            return;
        case 10:
            // The page is the second argument; a row without one opens the first page.
            if (args.size() < 2)
                Core::Debugger::LogWarning("quest " + std::to_string(vo.id) +
                                           ": no equipment page, page 0 opens");
            OpenIfUnlocked(kEquipmentMenu, "SetPage", {Arg(args, 1)});
            return;
        default:
            Goto(args, false);
    }
}

void QuestOperater::Goto(const std::vector<std::string>& configArgs, bool isDungeon) {
    QuestPorts& ports = QuestPorts::Current();
    if (configArgs.empty()) {
        Core::Debugger::LogWarning("QuestOperater.Goto: no arguments, nothing to open");
        return;
    }
    const int first = Arg(configArgs, 0);
    if (isDungeon) {
        if (ports.checkDungeonChapterOpen(first))
            ports.openSpecifyDungeonLevel(first);
        else if (ports.showSysmsg)
            ports.showSysmsg(kChapterClosedMsg);
        return;
    }
    std::vector<std::any> parameters;
    // The arguments after the menu id travel on as strings, so a receiving window has to convert
    // them itself.
    for (std::size_t i = 1; i < configArgs.size(); ++i) parameters.emplace_back(configArgs[i]);
    if (!ports.checkMenuOpen(first)) return;
    // The quest window is closed only when the target is not full-screen, and only after the
    // unlock test, so a refused jump leaves it open.
    if (!ports.isFullScreen(first) && ports.closeMenu) ports.closeMenu(kQuestMenu);
    switch (first) {
        case kContestMenu:
            ports.openContest();
            return;
        case kSiegeMenu:
            ports.openSiege();
            return;
        case kHeroMenu:
            // Arguments 35 and 2 select page 2 with hero value 0, as the absent third one reads as
            // 0. With 35 alone the menu opens plainly.
            if (configArgs.size() >= 2 && ports.openMenuWith)
                ports.openMenuWith(kHeroMenu, "SelectPageAndHero", {Arg(configArgs, 1), Arg(configArgs, 2)});
            else if (ports.openMenu)
                ports.openMenu(kHeroMenu, {});
            return;
        default:
            if (ports.openMenu) ports.openMenu(first, std::move(parameters));
    }
}

} // namespace Vek::Module::Activity
