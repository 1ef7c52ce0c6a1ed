// The stage-2 group window: which players its slots show around the own place, the swap
// effect on both slots of a rank change, the map centred on the own slot, the cool-down
// label and the purchase limit that is checked first; the overview's cells refuse the final
// and later rounds and keep their highlight's render queue only while drawn.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/GlobalPVPStage2RoundView.h"
#include "pvp/tournament/view/GlobalPVPStage2View.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/Localized.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

constexpr std::uint32_t kGroupOwnId = 9;

// The ports are answered on the spot, and messages are only noted by their ids. Group fills the
// model, RoundWindow builds the objects and InitView joins them; the tests of the overview's cells
// use neither helper.
class StageTwoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("155;A1\n156;A2\n157;A3\n158;A4\n159;B1\n160;B2\n"
                                                           "174;Rank:\n115;Left:\n175;CD \n"));
        user->Account.playerId = kGroupOwnId;
        user->Account.gold = 1000;
        TournamentViewPorts& ports = TournamentViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.userData = [this] { return user; };
        ports.showSysmsg = [this](int id, std::vector<std::string>) { messages.push_back(id); };
        // The question is noted but its callback is not run, so nothing is bought. It goes into
        // the same list as the messages, which keeps their order.
        ports.confirm = [this](int id, std::vector<std::string>, std::function<void()>) {
            messages.push_back(id);
        };
        // Calls back at once, so the map's picture and its size are known by the time InitView
        // returns and the map's place can be checked.
        ports.loadPicture = [](const std::string&,
                               std::function<void(std::shared_ptr<Engine::Texture2D>)> loaded) {
            loaded(std::make_shared<Engine::Texture2D>(1400, 900));
        };
        service.ports.constant = [](int id) {
            // 525 is the purchase limit the window checks, here 3; every other id gets the same
            // pair.
            return id == 525 ? std::vector<int>{3} : std::vector<int>{20, 50};
        };
        GlobalPVPModel& model = service.model;
        model.currentStage = GlobalPVPModel::STAGE2;
        model.stage2_round = model.stage2_selectRound = 1;
        model.stage2_group = model.stage2_selectGroup = 1;
    }
    void TearDown() override {
        TournamentViewPorts::Current() = {};
        scene.reset();
    }

    // A group of `count` players with the own one at `own` (-1: absent).
    void Group(int count, int own) {
        GlobalPVPModel& model = service.model;
        model.stage2_players.clear();
        for (int i = 0; i < count; ++i) {
            auto player = std::make_shared<CommonUI::CommonPlayer>();
            player->playerId = i == own ? kGroupOwnId : 100u + static_cast<std::uint32_t>(i);
            model.stage2_players.push_back(player);
        }
        // The model keeps this flag apart from the list, so it has to be set to match.
        model.stage2_isSelfInPlayerList = own >= 0;
    }
    // Only the round-1 list gets slots, as the model's running and selected round is 1. Each slot
    // has a figure of the same number, and the view is added last, when its children exist.
    GlobalPVPStage2RoundView* RoundWindow(int slots) {
        GameObject* root = GameObject::Create("GlobalPVPStage2Round");
        GameObject* map = GameObject::Create("mapImage", root);
        map->AddComponent<Engine::UITexture>();
        GameObject* list = GameObject::Create("round1Players", map);
        GameObject::Create("round2Players", map);
        GameObject* figures = GameObject::Create("avatars", root);
        for (int k = 0; k < slots; ++k) {
            GameObject::Create("slot" + std::to_string(k), list)->AddComponent<GlobalPVPStage2Player>();
            GameObject* figure = GameObject::Create("avatar" + std::to_string(k), figures);
            // Dark at first, so that a lit effect has to come from the view.
            GameObject::Create("effect", figure)->SetActive(false);
        }
        GameObject::Create("groupLabel", root)->AddComponent<Engine::UILabel>();
        GameObject* info = GameObject::Create("infoBG1", GameObject::Create("leftUI", root));
        GameObject::Create("cdLabel", GameObject::Create("cdSprite", info))->AddComponent<Engine::UILabel>();
        return root->AddComponent<GlobalPVPStage2RoundView>();
    }
    // Idx is the player's place in the model's list, not the slot's number. Slots without a player
    // are skipped, so 4 players on 10 slots give 4 entries.
    std::vector<int> ShownIdx(GlobalPVPStage2RoundView& window) {
        std::vector<int> shown;
        for (GlobalPVPStage2Player* slot : window.Slots(1))
            if (slot->GPPlayer) shown.push_back(slot->Idx);
        return shown;
    }

    std::unique_ptr<Engine::Scene> scene;
    GlobalPVPService service;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::vector<int> messages;
};

TEST_F(StageTwoWindowTest, TheSlotsShowTheTopOrEndWithTheOwnPlayer) {
    struct Case {
        int players, own, first, count;
    } const cases[] = {{30, 12, 0, 10}, {30, 25, 16, 10}, {12, 5, 0, 10}, {4, 1, 0, 4}};
    for (const Case& c : cases) {
        Group(c.players, c.own);
        GlobalPVPStage2RoundView* window = RoundWindow(10);
        window->InitView();
        const std::vector<int> shown = ShownIdx(*window);
        ASSERT_EQ(static_cast<int>(shown.size()), c.count) << c.players << "/" << c.own;
        EXPECT_EQ(shown.front(), c.first) << c.players << "/" << c.own;
        EXPECT_EQ(window->GetGameObject()->FindChild("groupLabel")->GetComponent<Engine::UILabel>()->text(),
                  GlobalPVPModel::STAGE2_GROUP_NAME()[0]);
        GameObject::DestroyImmediate(window->GetGameObject());
    }
}

TEST_F(StageTwoWindowTest, ARankSwapLightsBothSlotsOnce) {
    // With the own player at 25 the ten slots show 16 to 25, so both 20 and 25 have a slot to
    // light.
    Group(30, 25);
    GlobalPVPStage2RoundView* window = RoundWindow(10);
    window->InitView();
    window->OnPlayerRankChange(20, 25);
    for (GlobalPVPStage2Player* slot : window->Slots(1))
        EXPECT_EQ(slot->EffectShown(), slot->Idx == 20 || slot->Idx == 25) << slot->Idx;
    // Both marks are back at -1 once shown; left standing, they could light the slots again at a
    // later redraw.
    EXPECT_EQ(window->rankChange1, -1);
    EXPECT_EQ(window->rankChange2, -1);
}

// The own slot is placed by its list inside the map: the map centres on the slot's point in
// map space and never shows past its edges (1400 x 900 on a 1136 x 640 view: 132 x 130 of play).
TEST_F(StageTwoWindowTest, TheMapCentresOnTheOwnSlotInMapSpaceWithinItsEdges) {
    // The screen size is global, so it is put back at the end. The checks are EXPECTs, which carry
    // on after a failure and so reach that line.
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    Engine::UIRoot::SetScreenSize({1136.f, 640.f});
    struct Case {
        // The list stands at (40, 20) in the map, so slot (30, 10) lies at (70, 30) and the map
        // moves to (-70, -30). Slot (-500, 400) lies at (-460, 420), which asks for (460, -420);
        // the edges allow (132, -130).
        Engine::Vector3 slot;
        float x, y;
    } const cases[] = {{{30.f, 10.f, 0.f}, -70.f, -30.f}, {{-500.f, 400.f, 0.f}, 132.f, -130.f}};
    for (const Case& c : cases) {
        // The own index is 1, so his place is slot1, the one that is moved below before InitView
        // reads it.
        Group(4, 1);
        GlobalPVPStage2RoundView* window = RoundWindow(10);
        GameObject* map = window->GetGameObject()->FindChild("mapImage");
        map->FindChild("round1Players")->SetLocalPosition({40.f, 20.f, 0.f});
        map->FindChild("round1Players/slot1")->SetLocalPosition(c.slot);
        window->InitView();
        EXPECT_FLOAT_EQ(map->LocalPosition().x, c.x) << c.slot.x;
        EXPECT_FLOAT_EQ(map->LocalPosition().y, c.y) << c.slot.y;
        GameObject::DestroyImmediate(window->GetGameObject());
    }
    Engine::UIRoot::SetScreenSize(screen);
}

TEST_F(StageTwoWindowTest, TheCoolDownReadsMinutesAndSecondsAndTheLimitComesFirst) {
    Group(30, 3);
    service.model.stage2_battleCD = 125;
    GlobalPVPStage2RoundView* window = RoundWindow(10);
    window->InitView();
    GameObject* cd = window->GetGameObject()->FindChild("leftUI/infoBG1/cdSprite");
    EXPECT_TRUE(cd->ActiveSelf());
    EXPECT_EQ(cd->FindChild("cdLabel")->GetComponent<Engine::UILabel>()->text(), "CD 02:05");

    // Three purchases reach the limit, so 107 comes although all 5 challenges are still left as
    // well.
    service.model.stage2_buyCount = 3;
    service.model.stage2_leftChallengeCount = 5; // would also refuse, but later
    service.model.stage2_totalChallengeCount = 5;
    window->OnAddBtnClick();
    // One purchase of 3, and 2 challenges left of 5: neither refusal applies, and the click gets
    // as far as 456.
    service.model.stage2_buyCount = 1;
    service.model.stage2_leftChallengeCount = 2;
    window->OnAddBtnClick();
    EXPECT_EQ(messages, (std::vector<int>{107, 456}));
}

TEST_F(StageTwoWindowTest, OverviewCellsRefuseTheFinalAndLaterRoundsDuringStageTwo) {
    GameObject* root = GameObject::Create("cells");
    auto* final = GameObject::Create("cell7", root)->AddComponent<GlobalPVPStage2Cell>();
    final->stage = 3;
    auto* later = GameObject::Create("cell5", root)->AddComponent<GlobalPVPStage2Cell>();
    // Round 2 while the model's running round is 1, which is refused with 804; the final is
    // refused with 797.
    later->round = 2;
    final->OnClick();
    later->OnClick();
    EXPECT_EQ(messages, (std::vector<int>{797, 804}));
}

TEST_F(StageTwoWindowTest, ACellKeepsItsHighlightsRenderQueueOnlyWhileDrawn) {
    auto* cell = GameObject::Create("cell1")->AddComponent<GlobalPVPStage2Cell>();
    cell->round = 1;
    GameObject* effect = GameObject::Create("effect", cell->GetGameObject());
    auto* keeper = effect->AddComponent<Widgets::SetRenderQueue>();
    // Switched off first, so the check after UpdateView shows that drawing turned it on.
    keeper->SetEnabled(false);
    cell->UpdateView();
    EXPECT_TRUE(effect->ActiveSelf()) << "the running round's cell is lit";
    EXPECT_TRUE(keeper->Enabled());
    cell->ClearView();
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(keeper->Enabled());
}

} // namespace
} // namespace Vek::Module::NationWar
