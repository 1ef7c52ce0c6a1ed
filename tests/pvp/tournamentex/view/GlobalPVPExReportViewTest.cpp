// The second tournament's reports: the age of a battle in its largest unit (none under a
// minute or in the future), one cell per complete pair of unequal lists, and a cell's line.

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExReportCell.h"
#include "pvp/tournamentex/view/GlobalPVPExReportView.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "widgets/icons/CommonPlayer.h"

#include "TournamentExViewKit.h"

namespace Vek::Module::NationWar {
namespace {

// Checks a report cell's age calculation by itself, then the report window that pairs the
// service's attacker and defender lists by index and builds a cell for each pair. The age function
// takes both times in seconds and works without a window. The window test fills the lists first,
// then draws, and reads the cells from the scroll panel's children.
TEST(GlobalPVPExReportCellTest, TheAgeIsTheLargestWholeUnit) {
    const std::uint32_t now = 1'000'000;
    struct Case {
        std::uint32_t ago;
        std::string age;
    };
    // The unit is the largest that fits at least once, and the rest is dropped: 90'000 seconds is
    // one day of 86'400, 3'700 one hour, 125 two minutes, and 59 falls short of a minute.
    const Case cases[] = {{90'000, "1" + TournamentText(653)},
                          {3'700, "1" + TournamentText(654)},
                          {125, "2" + TournamentText(655)},
                          {59, ""}};
    for (const Case& c : cases) EXPECT_EQ(GlobalPVPExReportCell::Age(now - c.ago, now), c.age) << c.ago;
    // Unsigned subtraction would turn ten seconds ahead into a huge age, so a later time has to be
    // caught before the units are tried.
    EXPECT_EQ(GlobalPVPExReportCell::Age(now + 10, now), "") << "a time not yet reached";
    // Cutting the sum to 32 bits removes the added 2^32 and leaves now - 3'700, or one hour again.
    EXPECT_EQ(GlobalPVPExReportCell::Age((std::uint64_t{1} << 32) + now - 3'700, now),
              "1" + TournamentText(654))
        << "only the low 32 bits count";
}

// Builds a player for either side. A nonzero params1 on the attacker is what makes the cell report
// a win for the attacker.
std::shared_ptr<CommonUI::CommonPlayer> ReportSide(const char* name, std::uint64_t won) {
    auto player = std::make_shared<CommonUI::CommonPlayer>();
    player->name = name;
    player->serverShortName = "S1";
    player->params1 = won;
    return player;
}

// Three attackers meet two defenders, so a-x and b-y become cells and c is left out.
TEST(GlobalPVPExReportViewTest, OnlyCompletePairsOfUnequalListsMakeCells) {
    GlobalPVPExService service;
    Engine::Scene scene;
    scene.MakeActive();
    GlobalPVPExViewPorts::Current().service = [&service] { return &service; };
    service.model.reportAttackers = {ReportSide("a", 1), ReportSide("b", 0), ReportSide("c", 1)};
    service.model.reportDefenders = {ReportSide("x", 0), ReportSide("y", 0)};
    Engine::GameObject* window = InstantiateTournamentExWindow("GlobalPVPExReport");
    ASSERT_NE(window, nullptr);
    window->SetActive(true);
    scene.RunFrame();
    auto* view = window->GetComponent<GlobalPVPExReportView>();
    ASSERT_NE(view, nullptr);
    // Drawn twice on purpose: cells added to the old ones would make four instead of two.
    view->UpdateView();
    view->UpdateView();
    const auto cells = window->FindChild("scrollView/scrollPanel")->Children();
    ASSERT_EQ(cells.size(), 2u) << "the third attacker has no defender; a redraw replaces the cells";
    const auto* first = cells[0]->GetComponent<GlobalPVPExReportCell>();
    EXPECT_TRUE(first->isAttackerWin);
    // A larger y is higher up, so the first report stands above the second.
    EXPECT_GT(cells[0]->LocalPosition().y, cells[1]->LocalPosition().y);
    auto* label = cells[1]->FindChild("label")->GetComponent<Engine::UILabel>();
    // The second pair is b, with params1 of 0, against y. Each name is joined to its server as
    // S1.b, and the closing text is the one for a lost attack.
    EXPECT_EQ(label->text(), Coloured("ffe11a", "S1.b") + Coloured("d7bd70", TournamentText(185)) +
                                 Coloured("ffe11a", "S1.y" + TournamentText(186)) +
                                 Coloured("10afea", TournamentText(188)));
    // The port refers to the local service, so both steps come before the end of the test.
    Engine::Object::DestroyImmediate(window);
    GlobalPVPExViewPorts::Current() = {};
}

} // namespace
} // namespace Vek::Module::NationWar
