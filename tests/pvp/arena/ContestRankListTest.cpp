// The arena's rank and report windows as their shipped templates build them: a long
// list sits in a ring of a few rows that refill as the list scrolls, and the tab on
// screen is marked.

#include "battle/core/record/CommonReplayVO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "pvp/arena/ContestRankList.h"
#include "pvp/arena/ContestRankView.h"
#include "pvp/arena/ContestReplayView.h"
#include "pvp/arena/ContestService.h"
#include "pvp/arena/ContestViews.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/framework/Window.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Builds the shipped rank and report windows from their templates, feeds them players or reports
// and reads the resulting labels, sprites and active flags by path. RankWindowStage holds what a
// window needs: an active scene, a clock moved by hand and a started service. The template
// components are registered first in each test, then Show builds and copies the window, then the
// view gets its data, and frames run before any row is read. A loop over several windows makes a
// new stage for each, so no service state carries over.
std::string RankRowName(const GameObject* grid, const std::string& row) {
    const auto* label = grid->GetComponentAt<Engine::UILabel>(row + "/item/playerName");
    // A missing row or label gives a text naming the row, so the comparison fails readably instead
    // of following a null pointer.
    return label ? label->text() : "<no row " + row + ">";
}

// A scene on a virtual clock with the contest service started, in which a shipped rank
// window is built from its template and shown.
struct RankWindowStage {
    // Declared first and so destroyed last, after the service.
    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    ContestService service;
    // Set by Show and left null when the template did not build, so a test checks it or the
    // returned view before going on.
    GameObject* root = nullptr;

    RankWindowStage() {
        scene.MakeActive();
        // Time now moves just when Frames steps this clock, which makes the results independent of
        // how fast the test runs.
        clock = Engine::Time::UseVirtualClock();
        // An empty table, put in place before Initialize; these tests add no constants to it.
        service.constTable = std::make_shared<Core::ConstVarsTable>();
        service.Initialize();
    }
    ~RankWindowStage() {
        service.Cleanup();
        // The clock source is global, so the system clock is put back for whatever runs after this
        // stage.
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }

    // The window's view, or none (with a failure) when its template does not build;
    // `prepare` sees the template before it is copied.
    ContestRankView* Show(const std::string& window, const std::function<void(GameObject&)>& prepare = {}) {
        std::string error;
        GameObject* built =
            UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource(window), &error);
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        // Has to come before Instantiate: what is changed on the template, such as a sprite's
        // atlas, is then carried into the copy and into the rows made from it.
        if (prepare) prepare(*built);
        root = Engine::Object::Instantiate(*built, nullptr);
        root->SetActive(true);
        // The tests of the report window ignore this result and fetch the ContestReplayView from
        // root.
        return root->GetComponent<ContestRankView>();
    }
    // Two frames of a sixtieth of a second give a change made just before the call time to reach
    // the rows.
    void Frames() { scene.RunFrames(*clock, 2, 1.0 / 60.0); }
};

TEST(ContestRankListTest, ALongRankListFillsOnlyAFewRowsThatRefillAsItScrolls) {
    RegisterContestTemplateComponents();
    RankWindowStage stage;
    auto* view = stage.Show("ContestRank");
    GameObject* root = stage.root;
    ASSERT_NE(view, nullptr);
    PlayerList players;
    for (int k = 0; k < 40; ++k) {
        // Ranks count from 1 and rows from 0, so the player with rank k + 1 belongs in row k.
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->params1 = static_cast<std::uint64_t>(k + 1);
        player->name = "ranked " + std::to_string(k + 1);
        players.push_back(std::move(player));
    }
    view->UpdateView(players);
    stage.Frames();
    auto* list = root->GetComponentAt<ContestRankList>("list");
    ASSERT_NE(list, nullptr);
    EXPECT_LT(list->cells.size(), 20u) << "a ring, not a row per player";
    const GameObject* grid = root->FindChild("list/grid");
    ASSERT_NE(grid, nullptr);

    EXPECT_EQ(RankRowName(grid, "row0"), "ranked 1");
    // Rows are named by their place in the list and not by their place in the ring, so row20
    // cannot be found until scrolling has brought entry 20 into the filled part.
    EXPECT_EQ(grid->FindChild("row20"), nullptr);
    auto* scroll = root->GetComponentAt<Engine::UIScrollView>("list");
    ASSERT_NE(scroll, nullptr);
    // Moves the list by 20 rows of 44, 880 in all, which brings entry 20, the player ranked 21,
    // into view. A ring that did not refill would still lack row20 afterwards.
    scroll->MoveRelative({0.f, 44.f * 20.f, 0.f});
    stage.Frames();
    EXPECT_EQ(RankRowName(grid, "row20"), "ranked 21");
}

TEST(ContestRankListTest, ARankRowShowsThePortraitAndTheDigitsInTheWidthsOfTheirOwnPictures) {
    RegisterContestTemplateComponents();
    // Registered before Show builds the template, since the portrait is read back from the row as
    // a PlayerIcon below.
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
    RankWindowStage stage;
    auto* view = stage.Show("ContestRank", [](GameObject& built) {
        // Digit 1 is narrow, digit 7 wide.
        auto atlas = std::make_shared<Engine::UIAtlas>();
        atlas->AddSprite({.name = "T_TrialRank_Number1", .width = 10, .height = 30});
        atlas->AddSprite({.name = "T_TrialRank_Number7", .width = 20, .height = 30});
        // The true argument takes in inactive objects as well, so a digit that is hidden in the
        // template also gets the atlas with the two widths.
        for (Engine::UISprite* sprite : built.GetComponentsInChildren<Engine::UISprite>(true))
            if (sprite->GetGameObject()->Name().starts_with("digit")) sprite->atlas = atlas;
    });
    GameObject* root = stage.root;
    ASSERT_NE(view, nullptr);
    auto player = std::make_shared<CommonUI::CommonPlayer>();
    player->params1 = 17;
    player->name = "seventeenth";
    view->UpdateView({player});
    stage.Frames();
    const GameObject* row = root->FindChild("list/grid/row0/item");
    ASSERT_NE(row, nullptr);
    // W = 30, from 15 leftwards: the 7 centred at 15 - 10, the 1 at 5 - 10 - 5, both about -260.
    const auto* seven = row->GetComponentAt<Engine::UISprite>("digit0");
    const auto* one = row->GetComponentAt<Engine::UISprite>("digit1");
    ASSERT_TRUE(seven && one);
    // 17 is split from its units upwards, so digit0 holds the 7 and digit1 the 1: the numbering of
    // the digit sprites runs from right to left.
    EXPECT_EQ(seven->spriteName, "T_TrialRank_Number7");
    EXPECT_FLOAT_EQ(seven->GetGameObject()->LocalPosition().x, -255.f);
    EXPECT_FLOAT_EQ(one->GetGameObject()->LocalPosition().x, -270.f);
    EXPECT_EQ(one->width(), 10) << "drawn in its own size";
    const auto* icon = row->GetComponentAt<CommonUI::PlayerIcon>("playerIcon");
    ASSERT_NE(icon, nullptr);
    // Compares pointers: the icon has to refer to the very player that was passed in, not to a
    // copy.
    EXPECT_EQ(icon->source(), player);
}

TEST(ContestRankListTest, ARankRowShowsItsFactionFlagAndTheScoreOrTheBattlePoints) {
    RegisterContestTemplateComponents();
    const struct {
        const char* window;
        // The expected end of the label; the text before it is left open.
        std::string line;
    } cases[] = {
        {"PreContestRankPanel", ":7"},
        {"ContestRank", ": 1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        RankWindowStage stage;
        auto* view = stage.Show(c.window);
        GameObject* root = stage.root;
        ASSERT_NE(view, nullptr);
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->params1 = 2;
        // The team sits in the two low bits and the score above them: 7 << 2 | 1 = 29, which reads
        // back as 29 >> 2 = 7 and 29 & 3 = 1.
        player->params2 = (7u << 2) | 1u; // score 7 in team 1
        // Score and battle points are both set for both windows, so a window that shows the wrong
        // one of the two fails.
        player->battlePoint = 1234;
        player->faction = 3;
        view->UpdateView({player});
        stage.Frames();
        const auto* level = root->GetComponentAt<Engine::UILabel>("list/grid/row0/item/trialLevelLabel");
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->text().ends_with(c.line)) << level->text();
        const auto* flag = root->GetComponentAt<Engine::UISprite>("list/grid/row0/item/factionFlag");
        ASSERT_NE(flag, nullptr);
        // The faction number is the end of the sprite's name, here 3.
        EXPECT_EQ(flag->spriteName, "T_CommonUI_SmallCountryFlag3");
    }
}

TEST(ContestRankListTest, AReportRowShowsTheFactionFlagOfTheOtherPlayer) {
    RegisterContestTemplateComponents();
    RankWindowStage stage;
    auto report = std::make_shared<Battle::CommonReplayVO>();
    report->player = std::make_shared<CommonUI::CommonPlayer>();
    report->player->name = "rival";
    report->player->faction = 2;
    // The report goes into list 1 while the view is switched to tab 0 below, so a tab's number is
    // not the number of the list it shows.
    stage.service.model().ContestReportVOs[1].push_back(report);
    stage.Show("ContestReplayView");
    ASSERT_NE(stage.root, nullptr);
    auto* view = stage.root->GetComponent<ContestReplayView>();
    ASSERT_NE(view, nullptr);
    view->OnToggleHandler(0);
    stage.Frames();
    const auto* flag = stage.root->GetComponentAt<Engine::UISprite>("list/grid/row0/item/factionFlag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->spriteName, "T_CommonUI_SmallCountryFlag2");
}

// A rank window opens on the own team's tab, the report window on its first; a tapped
// tab takes the mark.
TEST(ContestRankListTest, TheTabOnScreenIsMarked) {
    RegisterContestTemplateComponents();
    const struct {
        const char* window;
        int tabs, opened, tapped;
    } cases[] = {
        {"PreContestRankPanel", 3, 2, 0},
        {"ContestRank", 3, 2, 1},
        {"ContestReplayView", 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        RankWindowStage stage;
        // Set before the window is shown, because the rank windows choose their opening tab from
        // it: team 2 opens tab 2. The report window opens tab 0 whatever the team.
        stage.service.model().myTeam = 2;
        stage.Show(c.window);
        GameObject* root = stage.root;
        ASSERT_NE(root, nullptr);
        auto* window = root->GetComponent<UI::Window>();
        ASSERT_NE(window, nullptr);
        window->Show();
        stage.Frames();
        // Gathers all marked tabs instead of stopping at the first, so two marks at once fail the
        // comparison just as none does.
        const auto marked = [root, &c] {
            std::vector<int> shown;
            for (int tab = 0; tab < c.tabs; ++tab) {
                const GameObject* mark = root->FindChild("tab" + std::to_string(tab) + "/selected");
                if (mark && mark->ActiveSelf()) shown.push_back(tab);
            }
            return shown;
        };
        EXPECT_EQ(marked(), std::vector<int>{c.opened});
        GameObject* tab = root->FindChild("tab" + std::to_string(c.tapped));
        ASSERT_NE(tab, nullptr);
        // Calls the click handler directly, and no frame runs before the next check, so the mark
        // has to move within the handler itself.
        Engine::UIEventListener::Get(tab)->onClick(tab);
        EXPECT_EQ(marked(), std::vector<int>{c.tapped});
    }
}

} // namespace
} // namespace Vek::Module::NationWar
