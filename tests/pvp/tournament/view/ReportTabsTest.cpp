// The report windows built from their shipped templates: the tab strips switch the
// stage-1 reports between the two sides and the final reports between the rounds.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/GlobalPVPGridList.h"
#include "pvp/tournament/view/GlobalPVPReportView.h"
#include "pvp/tournament/view/GlobalPVPStage3Notices.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournament/view/TournamentViews.h"
#include "tests/ui/ShippedWindows.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Opens the two report windows from their shipped templates and clicks the tabs to see which
// reports are listed. A test fills the service's model first and then calls ShippedWindow, which
// registers the components, builds the window and runs a frame. Clicks are sent to the tab objects
// as messages, so they pass through the tab strip to the report view. The stage-1 listing is
// recognised by marker numbers in the replays, the final listing by the number of rows.
class ReportTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The fixture's service is handed out by address, so the reports a test stores after SetUp
        // are the ones the window reads.
        TournamentViewPorts::Current().service = [this] { return &service; };
    }
    void TearDown() override {
        TournamentViewPorts::Current() = {};
        scene.reset();
    }
    GameObject* ShippedWindow(const std::string& name) {
        RegisterTournamentTemplateComponents();
        GameObject* window = Vek::Testing::InstantiateShippedWindow(name);
        // Returns null instead of asserting, because a fatal gtest assertion needs a function
        // returning void. The tests assert on the result.
        if (!window) return nullptr;
        scene->RunFrame();
        return window;
    }
    // Reduces the list to the params3 markers in cell order, so one comparison covers both the
    // choice and the order of the reports. A window without the grid list gives an empty vector.
    static std::vector<std::uint64_t> ListedWords(GameObject* window) {
        std::vector<std::uint64_t> words;
        auto* list = window->GetComponentAt<GlobalPVPGridList>("gridList");
        if (list)
            for (const auto& cell : list->cells) words.push_back(cell->info->stage1_battleReplayVO->params3);
        return words;
    }

    GlobalPVPService service;
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(ReportTabsTest, TheStageOneReportTabsSwitchTheListedSide) {
    // Each replay gets its own marker: 1 on the attacking side, 2 and 3 on the defending side.
    Battle::CommonReplayVO attacked, defended1, defended2;
    attacked.params3 = 1;
    defended1.params3 = 2;
    defended2.params3 = 3;
    // The position in the array is the side, and it matches the tab: slot 0 belongs to tab0, slot
    // 1 to tab1. The different sizes tell the two lists apart as well.
    service.model.ContestReportVOs = std::make_shared<std::array<std::vector<Battle::CommonReplayVO>, 2>>(
        std::array<std::vector<Battle::CommonReplayVO>, 2>{{{attacked}, {defended1, defended2}}});
    GameObject* window = ShippedWindow("GlobalPVPStage1BattleReport");
    ASSERT_NE(window, nullptr);
    auto* tabs = window->GetComponentAt<Widgets::TabButtonList>("tabList");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->buttonList.size(), 2u);
    auto* first = window->GetComponentAt<Widgets::TabButton>("tabList/tab0");
    auto* second = window->GetComponentAt<Widgets::TabButton>("tabList/tab1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->id, 1);
    // The window opens on the defending side, its tab lit.
    EXPECT_EQ(ListedWords(window), (std::vector<std::uint64_t>{2, 3}));
    EXPECT_TRUE(second->IsTabSelect());
    EXPECT_TRUE(window->FindChild("tabList/tab1/lightBg")->ActiveSelf());

    // The message goes to the tab's own object, as a click would, and side, list and lit tab must
    // all follow from it.
    window->FindChild("tabList/tab0")->SendMessage("OnClick");
    EXPECT_EQ(window->GetComponent<GlobalPVPReportView>()->side, 0);
    EXPECT_EQ(ListedWords(window), (std::vector<std::uint64_t>{1}));
    EXPECT_TRUE(first->IsTabSelect());
    EXPECT_FALSE(second->IsTabSelect());
    EXPECT_FALSE(window->FindChild("tabList/tab1/lightBg")->ActiveSelf());

    window->FindChild("tabList/tab1")->SendMessage("OnClick");
    EXPECT_EQ(ListedWords(window), (std::vector<std::uint64_t>{2, 3}));
    Engine::Object::DestroyImmediate(window);
}

TEST_F(ReportTabsTest, TheFinalReportTabsSwitchTheListedRound) {
    // Fights of round 1, 2 and 1 (the round is the attacker's params1 shifted by one).
    for (std::uint64_t round : {1u, 2u, 1u}) {
        auto attacker = std::make_shared<CommonUI::CommonPlayer>();
        // Round 1 is stored as 2 and round 2 as 4; the lowest bit stays 0 and is not part of the
        // round.
        attacker->params1 = round << 1;
        service.model.stage3_report_attackPlayers.push_back(attacker);
        // The two lists run in parallel, so a defender is added for each attacker to keep the
        // positions paired.
        service.model.stage3_report_defendPlayers.push_back(std::make_shared<CommonUI::CommonPlayer>());
    }
    service.model.stage3_round = GlobalPVPModel::STAGE3_ROUND2;
    GameObject* window = ShippedWindow("GlobalPVPStage3Report");
    ASSERT_NE(window, nullptr);
    auto* view = window->GetComponent<GlobalPVPStage3ReportView>();
    ASSERT_NE(view, nullptr);
    // The rows are counted after this explicit call, which fills the panel for the opening round.
    view->InitView();
    GameObject* panel = window->FindChild("scrollPanel");
    auto* second = window->GetComponentAt<Widgets::TabButton>("tabList/tab1");
    ASSERT_TRUE(panel && second);
    // Past round 1 the window opens on round 2.
    EXPECT_EQ(panel->Children().size(), 1u);
    EXPECT_TRUE(second->IsTabSelect());

    window->FindChild("tabList/tab0")->SendMessage("OnClick");
    // The two fights of round 1 replace the single one of round 2. Three children would mean that
    // the old row had been left in the panel.
    EXPECT_EQ(panel->Children().size(), 2u);
    EXPECT_FALSE(second->IsTabSelect());
    EXPECT_TRUE(window->FindChild("tabList/tab0/lightBg")->ActiveSelf());
    Engine::Object::DestroyImmediate(window);
}

} // namespace
} // namespace Vek::Module::NationWar
