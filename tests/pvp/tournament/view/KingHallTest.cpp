// The first tournament's hall of kings on its shipped template: paging over three terms
// with the buttons at each end, a term of two kings, the term line of an empty list, a
// term the server sent no record for, and the name rows centred under the model.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/GlobalPVPKingView.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournament/view/TournamentViews.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Builds the shipped hall window over a service the fixture owns and checks what the view draws
// from the model. SetUp loads the term text, installs the service port and registers the template
// components before the window is made. A test then fills the king list with Terms, has the view
// redraw through UpdataKingHouse or a paging call, and reads the result back from child objects by
// path. Terms itself redraws nothing, so a call on the view has to follow it.
class KingHallTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // Entry 848 carries a placeholder for the term number, so page 2 reads "term 2" in
        // numLabel.
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("848;term {0}\n"));
        // The port hands out the address of the fixture's own service, so the view sees what a
        // test changes in the model later. The lambda captures this, which is why TearDown clears
        // the ports.
        TournamentViewPorts::Current().service = [this] { return &service; };
        RegisterTournamentTemplateComponents();
        window = Vek::Testing::InstantiateShippedWindow("GlobalPVPStage1KingHouse");
        ASSERT_NE(window, nullptr);
        scene->RunFrame();
        hall = window->GetComponent<GlobalPVPKingView>();
        ASSERT_NE(hall, nullptr);
    }
    void TearDown() override {
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs, so the window can
        // be null here. It is destroyed while its port and scene still exist.
        if (window) Engine::Object::DestroyImmediate(window);
        TournamentViewPorts::Current() = {};
        scene.reset();
    }

    // Terms of the given sizes, kings named "<term>.<rank>", shown from `page`.
    void Terms(std::initializer_list<int> sizes, std::uint32_t page) {
        GlobalPVPModel& model = service.model;
        model.stage1_kingList.clear();
        for (int size : sizes) {
            // The record's index counts from 0, while king names and pages count from 1: the
            // second record has index 1 and holds "2.1", "2.2" and so on.
            GlobalPVPKingVO term{.index = static_cast<std::int32_t>(model.stage1_kingList.size()),
                                 .kinglist = {}};
            for (int rank = 1; rank <= size; ++rank) {
                auto king = std::make_shared<CommonUI::CommonPlayer>();
                king->name = std::to_string(model.stage1_kingList.size() + 1) + "." + std::to_string(rank);
                // The second king of a term gets the other sex, so a term of two covers both
                // models: player0 shows malePlayer and player1 shows femalePlayer.
                king->sex = rank == 2 ? 1 : 0;
                term.kinglist.push_back(king);
            }
            model.stage1_kingList.push_back(term);
        }
        model.stage1_maxTerm = static_cast<std::uint32_t>(model.stage1_kingList.size());
        model.stage1_term = page;
    }
    GameObject* Part(const std::string& path) { return window->FindChild(path); }
    bool Shown(const std::string& path) { return Part(path)->ActiveSelf(); }
    std::string Label(const std::string& path) { return Part(path)->GetComponent<Engine::UILabel>()->text(); }
    std::string KingName(int pedestal) {
        return Label("players/player" + std::to_string(pedestal) + "/myNameContainer/heroNameLabel");
    }

    GlobalPVPService service;
    std::unique_ptr<Engine::Scene> scene;
    GameObject* window = nullptr;
    GlobalPVPKingView* hall = nullptr;
};

TEST_F(KingHallTest, PagesOverThreeTermsWithTheButtonsAtEachEnd) {
    // Starts on the middle page, where both buttons apply. One step up reaches 1 and a second
    // stays there; two steps down then reach 3 and a third stays there.
    Terms({4, 4, 2}, 2);
    hall->UpdataKingHouse();
    EXPECT_EQ(Label("numLabel"), "term 2");
    EXPECT_EQ(KingName(0), "2.1");
    EXPECT_TRUE(Shown("lefBtn"));
    EXPECT_TRUE(Shown("rightBtn"));
    hall->UpPage();
    EXPECT_EQ(service.model.stage1_term, 1u);
    EXPECT_FALSE(Shown("lefBtn"));
    EXPECT_TRUE(Shown("rightBtn"));
    hall->UpPage();
    EXPECT_EQ(service.model.stage1_term, 1u) << "no term before the first";
    hall->DownPage();
    hall->DownPage();
    EXPECT_EQ(service.model.stage1_term, 3u);
    EXPECT_EQ(Label("numLabel"), "term 3");
    EXPECT_TRUE(Shown("lefBtn"));
    EXPECT_FALSE(Shown("rightBtn"));
    hall->DownPage();
    EXPECT_EQ(service.model.stage1_term, 3u) << "no term after the last";
}

TEST_F(KingHallTest, ATermOfTwoKingsShowsTwoPedestalsTheFirstCrowned) {
    Terms({2}, 1);
    hall->UpdataKingHouse();
    EXPECT_TRUE(Shown("players/player0"));
    EXPECT_TRUE(Shown("players/player1"));
    EXPECT_FALSE(Shown("players/player2"));
    EXPECT_FALSE(Shown("players/player3"));
    EXPECT_TRUE(Shown("players/player0/kingIcon"));
    EXPECT_FALSE(Shown("players/player1/kingIcon"));
    EXPECT_TRUE(Shown("players/player0/malePlayer"));
    EXPECT_FALSE(Shown("players/player1/malePlayer"));
    EXPECT_TRUE(Shown("players/player1/femalePlayer"));
    EXPECT_EQ(KingName(1), "1.2");
    EXPECT_FALSE(Shown("lefBtn"));
    EXPECT_FALSE(Shown("rightBtn"));
    // The name row starts at 30 and is moved so that the row is centred under the model.
    GameObject* name = Part("players/player0/myNameContainer/heroNameLabel");
    EXPECT_FLOAT_EQ(name->LocalPosition().x, 30.f);
    // The label's width follows from its text, so the expected place is computed from it: a width
    // of 70 would put the container at -(30 + 70) / 2 = -50.
    const float width = static_cast<float>(name->GetComponent<Engine::UILabel>()->width());
    EXPECT_FLOAT_EQ(Part("players/player0/myNameContainer")->LocalPosition().x, -(30.f + width) / 2.f);
    EXPECT_FLOAT_EQ(Part("players/player0/ServerContainer/serverNameLabel")->LocalPosition().x, 56.f);
}

TEST_F(KingHallTest, AnEmptyListOrAMissingTermShowsTheTermLineAlone) {
    // Page 0 with no records is still drawn as term 1.
    Terms({}, 0);
    hall->UpdataKingHouse();
    EXPECT_EQ(Label("numLabel"), "term 1");
    EXPECT_FALSE(Shown("players/player0"));
    EXPECT_FALSE(Shown("lefBtn"));
    EXPECT_FALSE(Shown("rightBtn"));
    // The server counted two terms but sent one record: the second shows no pedestal.
    Terms({3}, 2);
    // Terms has just set the count to the number of records, 1, so it is raised afterwards; page 2
    // then lies within the count but has no record.
    service.model.stage1_maxTerm = 2;
    hall->UpdataKingHouse();
    EXPECT_EQ(Label("numLabel"), "term 2");
    EXPECT_FALSE(Shown("players/player0"));
    hall->ClearnKingHouse();
    EXPECT_EQ(Label("numLabel"), "");
}

} // namespace
} // namespace Vek::Module::NationWar
