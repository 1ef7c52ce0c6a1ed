// The final's window: the layout by the number of finalists, the own partner (none for the
// last of an odd count, which then cannot attack), the 1.2-second guard on the attack, the
// cool-down refusal, the slots' mirroring of their figures, and a report line with its age
// and outcome.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/GlobalPVPStage3Notices.h"
#include "pvp/tournament/view/GlobalPVPStage3View.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIAvatar.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Lies below the 500 and up that Finalists gives the others, so the own id does not occur twice.
constexpr std::uint32_t kFinalOwnId = 77;

// The window gets its service, user and clock through the global TournamentViewPorts, whose
// functions here point back into the fixture. A test fills the model with Finalists, builds the
// objects with FinalWindow and then calls InitView, which brings the two together.
class StageThreeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Utils::Localized::Instance().ReadToDic(
            Utils::Localized::path, 0, std::string("185;now\n186; guard\n187;won\n188;lost\n654;h\n"));
        user->Account.playerId = kFinalOwnId;
        TournamentViewPorts& ports = TournamentViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.userData = [this] { return user; };
        // Read afresh at each call, so a test moves the window's clock by adding to now.
        ports.now = [this] { return now; };
        ports.showSysmsg = [this](int id, std::vector<std::string>) { messages.push_back(id); };
        GlobalPVPModel& model = service.model;
        model.currentStage = GlobalPVPModel::STAGE3;
        model.stage3_round = GlobalPVPModel::STAGE3_ROUND1;
        model.stage3_leftAttackCount = 2;
    }
    void TearDown() override {
        // The port functions hold the fixture's address, so they are emptied before it goes;
        // otherwise the next user of the global could call into a dead object.
        TournamentViewPorts::Current() = {};
        scene.reset();
    }

    // own is the index that gets the own id; -1 matches no index and leaves the own player out.
    void Finalists(int count, int own) {
        service.model.stage3_players.clear();
        for (int i = 0; i < count; ++i) {
            auto player = std::make_shared<CommonUI::CommonPlayer>();
            player->playerId = i == own ? kFinalOwnId : 500u + static_cast<std::uint32_t>(i);
            service.model.stage3_players.push_back(player);
        }
    }
    // Builds the objects under the names the view looks up. Slots and figures are separate trees:
    // either list of slots draws on the same eight figures, and after InitView a slot in use
    // points to its figure through GPAvatar.
    GlobalPVPStage3View* FinalWindow() {
        GameObject* root = GameObject::Create("GlobalPVPStage3");
        for (auto [list, slots] : {std::pair{"round1Players", 8}, std::pair{"round2Players", 4}}) {
            GameObject* parent = GameObject::Create(list, root);
            for (int k = 0; k < slots; ++k) {
                GameObject* slot = GameObject::Create("slot" + std::to_string(k), parent);
                slot->SetLocalPosition({100.f * static_cast<float>(k), 0.f, 0.f});
                slot->AddComponent<GlobalPVPStage3Player>();
            }
        }
        GameObject* figures = GameObject::Create("avatars", root);
        for (int j = 0; j < 8; ++j) GameObject::Create("avatar" + std::to_string(j), figures);
        GameObject::Create("attackButton", root);
        GameObject* left = GameObject::Create("leftUIObj", root);
        for (const char* button : {"registerBtn", "formationBtn"}) GameObject::Create(button, left);
        // Added after its children: the register button's test clicks without calling InitView, so
        // the click handler has to be in place once this returns.
        return root->AddComponent<GlobalPVPStage3View>();
    }
    // A walk is an enabled position tween on the slot's figure; a slot without a figure, or a
    // figure without a tween, counts as standing.
    static bool Walking(GlobalPVPStage3Player* slot) {
        auto* tween =
            slot->GPAvatar ? slot->GPAvatar->GetGameObject()->GetComponent<Engine::TweenPosition>() : nullptr;
        return tween && tween->Enabled();
    }

    std::unique_ptr<Engine::Scene> scene;
    GlobalPVPService service;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::vector<int> messages;
    double now = 50.0;
};

TEST_F(StageThreeWindowTest, TheLayoutAndTheOwnPartnerFollowTheFinalists) {
    struct Case {
        int count, own, partner;
        // Four finalists or three use the round-2 slots. Of three the last is index 2, and his
        // partner 3 does not exist, hence -1.
        bool round1Slots;
    } const cases[] = {{8, 5, 4, true}, {8, 4, 5, true}, {4, 1, 0, false}, {3, 2, -1, false}};
    for (const Case& c : cases) {
        Finalists(c.count, c.own);
        GlobalPVPStage3View* window = FinalWindow();
        window->InitView();
        EXPECT_TRUE(window->isSelfIn);
        EXPECT_EQ(window->selfIdx, c.own);
        EXPECT_EQ(window->targetIdx, c.partner) << c.count << "/" << c.own;
        const auto used = window->Slots(c.round1Slots ? 1 : 2);
        EXPECT_EQ(used[0]->GPPlayer, service.model.stage3_players[0]) << c.count;
        GameObject::DestroyImmediate(window->GetGameObject());
    }
}

// A slot mirrors its figure's sprite as its template asks, left to right, upside down or both.
TEST_F(StageThreeWindowTest, EachSlotMirrorsItsFiguresSpriteByItsFlip) {
    Finalists(4, 0);
    GlobalPVPStage3View* window = FinalWindow();
    // The sprites and the flips are in place before InitView, which gives the slots their figures
    // and mirrors what it finds under them.
    for (int j = 0; j < 8; ++j)
        GameObject::Create("body", window->GetGameObject()->FindChild("avatars/avatar" + std::to_string(j)))
            ->AddComponent<Engine::UISprite>();
    const std::vector<GlobalPVPStage3Player*> slots = window->Slots(2);
    // Flips 0 to 3 read as two bits: 1 mirrors left to right, 2 upside down, 3 does both.
    for (int k = 0; k < 4; ++k) slots[std::size_t(k)]->flip = k;
    window->InitView();
    struct Case {
        bool mirroredX, mirroredY;
    } const cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_TRUE(slots[k]->GPAvatar) << k;
        GameObject* body = slots[k]->GPAvatar->GetGameObject()->FindChild("body");
        ASSERT_NE(body, nullptr) << k;
        EXPECT_EQ(body->LocalScale().x < 0.f, cases[k].mirroredX) << "flip " << k;
        EXPECT_EQ(body->LocalScale().y < 0.f, cases[k].mirroredY) << "flip " << k;
    }
}

TEST_F(StageThreeWindowTest, TwoAttackClicksASecondApartStartOneWalk) {
    Finalists(8, 5);
    GlobalPVPStage3View* window = FinalWindow();
    window->InitView();
    GlobalPVPStage3Player* own = window->Slots(1)[5];
    window->OnAttackBtnClick();
    EXPECT_TRUE(Walking(own));
    EXPECT_EQ(own->targetIdx, 4);
    // No frames run in this test, so the end of the walk is called by hand.
    own->OnTweenComplete();
    EXPECT_FALSE(Walking(own));
    now += 1.0;
    window->OnAttackBtnClick();
    EXPECT_FALSE(Walking(own)) << "inside the guard";
    // now is 51.3, which is 1.3 seconds after the first click at 50.0 but 0.3 after the refused
    // one: a refused click must not start the guard anew.
    now += 0.3;
    window->OnAttackBtnClick();
    EXPECT_TRUE(Walking(own));
}

TEST_F(StageThreeWindowTest, NoWalkWithoutAPartnerOrDuringTheCoolDown) {
    // The last of seven has index 6 and no partner at 7, so his click is dropped without a
    // message.
    Finalists(7, 6);
    GlobalPVPStage3View* window = FinalWindow();
    window->InitView();
    window->OnAttackBtnClick();
    EXPECT_FALSE(Walking(window->Slots(1)[6]));
    EXPECT_TRUE(messages.empty());
    service.model.stage3_nextAttackTime = 30;
    // Past the 1.2-second guard, so that the answer comes from the cool-down. He still has no
    // partner, yet 802 is shown: the cool-down is looked at first.
    now += 2.0;
    window->OnAttackBtnClick();
    EXPECT_EQ(messages, std::vector<int>{802});
}

TEST_F(StageThreeWindowTest, TheRegisterButtonShowsWhileTheOwnLordFightsTheRoundsAndOpensTheNotice) {
    struct Case {
        std::uint32_t round;
        int own;
        bool shown;
    } const cases[] = {{GlobalPVPModel::STAGE3_ROUND1, 5, true},
                       {GlobalPVPModel::STAGE3_ROUND2, 5, true},
                       {GlobalPVPModel::STAGE3_ROUND3, 5, false},
                       {GlobalPVPModel::STAGE3_ROUND1, -1, false}};
    for (const Case& c : cases) {
        service.model.stage3_round = c.round;
        Finalists(8, c.own);
        GlobalPVPStage3View* window = FinalWindow();
        window->InitView();
        for (const char* button : {"leftUIObj/registerBtn", "leftUIObj/formationBtn"})
            EXPECT_EQ(window->GetGameObject()->FindChild(button)->ActiveSelf(), c.shown)
                << button << " in round " << c.round << " for finalist " << c.own;
        GameObject::DestroyImmediate(window->GetGameObject());
    }
    std::vector<std::pair<int, int>> opened;
    TournamentViewPorts::Current().openMenuWith = [&opened](int menu, std::vector<std::any> parameters) {
        // -1 stands for a menu opened without parameters; any_cast throws if the first one is not
        // an int.
        opened.emplace_back(menu, parameters.empty() ? -1 : std::any_cast<int>(parameters.front()));
    };
    GameObject* registerBtn = FinalWindow()->GetGameObject()->FindChild("leftUIObj/registerBtn");
    Engine::UIEventListener::Get(registerBtn)->onClick(registerBtn);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{242, 1}}));
}

TEST_F(StageThreeWindowTest, AReportLineNamesBothSidesItsAgeAndTheOutcome) {
    CommonUI::CommonPlayer attacker, defender;
    attacker.serverShortName = "S1";
    attacker.name = "Lu Bu";
    // Bit 0 holds the outcome: set, it reads won; cleared further down, it reads lost. Bit 1 stays
    // set in both.
    attacker.params1 = (1u << 1) | 1u;
    attacker.params3 = 1'000'000 - 3700;
    // The defender gets only a full server name, the attacker only a short one; the line takes
    // whichever is there.
    defender.serverName = "Server 2";
    defender.name = "Ma Chao";
    EXPECT_EQ(GlobalPVPStage3ReportCell::ReportText(attacker, defender, 1'000'000),
              "[ffe11a]S1.Lu Bu[-][d7bd70]1h[-][ffe11a]Server 2.Ma Chao guard[-][e88d21]won[-]");
    attacker.params1 = 1u << 1;
    // Ten seconds after now: the age is negative, so no unit fits and the line says text 185
    // instead.
    attacker.params3 = 1'000'010;
    EXPECT_EQ(GlobalPVPStage3ReportCell::ReportText(attacker, defender, 1'000'000),
              "[ffe11a]S1.Lu Bu[-][d7bd70]now[-][ffe11a]Server 2.Ma Chao guard[-][10afea]lost[-]");
}

} // namespace
} // namespace Vek::Module::NationWar
