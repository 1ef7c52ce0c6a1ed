// The tournament's player tip: the parameters it opens with, the stage-1 name line in the
// opponent type's colour and its score line, the support controls by stage, and the
// stage-2 challenge's refusals behind the one-second click guard.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/GlobalPVPPlayerTip.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Drives the player tip on a hand-built object tree, with the texts, the constants, the messages
// and the clock replaced by fixture data. A test sets the stage in the model, hands the tip a
// player and an index, and reads labels and active flags back by child name. System messages are
// collected as ids in a vector, and time moves when a test adds to the fixture's clock value. Both
// are reached through ports that capture the fixture, so TearDown clears them.
class PlayerTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // Entries 150 to 154 name the types 0 to 4, and entry 321 joins two parts with a dot,
        // which gives the name line its shape.
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("150;G1\n151;G2\n152;G3\n153;G4\n154;G5\n"
                                                           "321;{0}·{1}\n111;Win:\n"));
        // An id other than these two yields an empty list. The 30 in the stage-1 score line is the
        // entry at position 1 of the list for 526.
        service.ports.constant = [](int id) {
            return id == 526   ? std::vector<int>{40, 30, 20}
                   : id == 514 ? std::vector<int>{3, 5, 2, 4}
                               : std::vector<int>{};
        };
        TournamentViewPorts& ports = TournamentViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.showSysmsg = [this](int id, std::vector<std::string>) { messages.push_back(id); };
        // Reads the member at each call, so adding to now moves the tip's clock without installing
        // the port again.
        ports.now = [this] { return now; };
        GameObject* root = GameObject::Create("GlobalPVPPlayeTip");
        for (const char* name : {"nameLabel", "bpLabel", "sLanbel"})
            GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
        for (const char* name : {"supportBtn", "supportImage", "chanllengeBtn"})
            GameObject::Create(name, root);
        // The component goes on last, when the children it works with are already in place under
        // their names.
        tip = root->AddComponent<GlobalPVPPlayerTip>();
        player->playerId = 9;
        player->name = "Lu Bu";
        player->serverShortName = "S3";
    }
    void TearDown() override {
        TournamentViewPorts::Current() = {};
        scene.reset();
    }
    std::string Text(const char* path) {
        return tip->GetGameObject()->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    }
    bool Shown(const char* path) { return tip->GetGameObject()->FindChild(path)->ActiveSelf(); }

    std::unique_ptr<Engine::Scene> scene;
    GlobalPVPService service;
    GlobalPVPPlayerTip* tip = nullptr;
    std::shared_ptr<CommonUI::CommonPlayer> player = std::make_shared<CommonUI::CommonPlayer>();
    std::vector<int> messages;
    double now = 10.0;
};

TEST_F(PlayerTipTest, TwoParametersShowTheChallengeAndLeaveTheOtherControls) {
    // Both flags start opposite to the expected values, so the checks below prove that
    // SetParameters sets them.
    tip->isShowBtn = false;
    tip->isHideAllBtn = true;
    // The list is untyped: a std::any gives its value back only for the exact type stored, here a
    // shared pointer to CommonPlayer and an int.
    tip->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{player, 4}));
    EXPECT_EQ(tip->_player, player);
    EXPECT_EQ(tip->_index, 4);
    EXPECT_TRUE(tip->isShowBtn);
    EXPECT_FALSE(tip->isHideAllBtn);
    tip->SetParameters(std::make_shared<std::vector<std::any>>());
    EXPECT_EQ(tip->_player, player) << "an empty list changes nothing";
}

TEST_F(PlayerTipTest, StageOneShowsTheTypeInItsColourAndTheScoreLine) {
    service.model.currentStage = GlobalPVPModel::STAGE1;
    service.model.stage1_group = 2;
    // Type 4 takes text 150 + 4 = 154, hence "G5" in the name line.
    player->params3 = 9; // type 9 is shown as type 4
    tip->SetUpdateView(player, 1);
    EXPECT_EQ(Text("nameLabel"), "[E88d21]G5[-]·[ffe11a]Lu Bu[-]");
    EXPECT_TRUE(Shown("sLanbel"));
    EXPECT_EQ(Text("sLanbel"), "Win:30");
    EXPECT_FALSE(Shown("supportBtn"));
    EXPECT_FALSE(Shown("supportImage"));
    EXPECT_TRUE(Shown("chanllengeBtn"));
    tip->SetUpdateView(player, 4);
    EXPECT_FALSE(Shown("sLanbel"));
}

TEST_F(PlayerTipTest, LaterStagesShowTheServerAndTheSupportState) {
    service.model.currentStage = GlobalPVPModel::STAGE2;
    tip->SetUpdateView(player, 0);
    EXPECT_EQ(Text("nameLabel"), "[ffe11a]S3[-]·[ffe11a]Lu Bu[-]");
    EXPECT_TRUE(Shown("supportBtn"));
    EXPECT_FALSE(Shown("supportImage"));
    // The id is that of the fixture's player, so the notification alone swaps the button for the
    // image, with no new SetUpdateView.
    service.model.supportPlayerIds = {9};
    tip->OnSupportChange();
    EXPECT_FALSE(Shown("supportBtn"));
    EXPECT_TRUE(Shown("supportImage"));
}

TEST_F(PlayerTipTest, StageTwoChallengesAreRefusedInOrderBehindTheClickGuard) {
    GlobalPVPModel& model = service.model;
    model.currentStage = GlobalPVPModel::STAGE2;
    model.stage2_round = GlobalPVPModel::STAGE2_ROUND1;
    model.stage2_selfIdxInPlayerList = 3;
    tip->SetUpdateView(player, 2);
    struct Case {
        std::uint32_t cd, left;
        // The first case breaks two rules at once and must report only the cooldown, 800. With
        // that at 0 the empty count gives 460, and with two challenges left 798 still refuses.
        int message;
    } const cases[] = {{5, 0, 800}, {0, 0, 460}, {0, 2, 798}};
    for (const Case& c : cases) {
        model.stage2_battleCD = c.cd;
        model.stage2_leftChallengeCount = c.left;
        messages.clear();
        tip->ClickChallage();
        EXPECT_EQ(messages, std::vector<int>{c.message});
        // The first clicks fall at 10.0, 10.5 and 11.1. The last is accepted because the second is
        // measured from 10.0; had the ignored click at 10.5 restarted the guard, only 0.6 would
        // have passed.
        now += 0.5;
        messages.clear();
        tip->ClickChallage();
        EXPECT_TRUE(messages.empty()) << "within a second of the last accepted click";
        now += 0.6;
    }
}

} // namespace
} // namespace Vek::Module::NationWar
