/*
 * Feeds SnatchModel hand-built replies and checks the events, the state and the saved record that
 * result. The fixture gives the model a persist service over a temporary folder and ports it
 * controls, then turns the signals it listens to into lines of text, so a test compares both the
 * content and the order of what was announced. Two plain suites call the static helpers alone: the
 * packing of info and hero words, and the filling of a battle's two sides.
 */
#include "activities/shop/events/SnatchModel.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "data/persist/PersistService.h"
#include "player/account/UserSignals.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Nsnatch_RefreshRes_0x555.h"
#include "proto/S_Nsnatch_Res_0x554.h"
#include "proto/S_Nsnatch_Reward_0x557.h"
#include "pve/scripted/SnatchSignals.h"
#include "startup/AppSignals.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vek::Module::Snatch {
namespace {

namespace PB = Core::PB;

// The info word 0x7ABC holds level 0xABC in bits 0-11, sex 1 in bit 12 and realm 3 in bits 13-14.
// The legion goes in as the player id and comes back as the id of the npc event. The name "stale"
// is there to be replaced once the model takes the record, and no hero attributes are added.
std::unique_ptr<PB::NsnatchHeroBase> Npc(std::uint32_t legion) {
    auto opponent = std::make_unique<PB::NsnatchHeroBase>();
    opponent->isNpc = true;
    opponent->playerId = legion;
    opponent->info = 0x7ABC;
    opponent->name = std::string("stale");
    return opponent;
}

// The info word is level 42 with realm 1; bit 12 is clear, so the sex is 0. The single hero entry
// is what gives TranslateCommonPlayerInfo one word to return.
std::unique_ptr<PB::NsnatchHeroBase> Player() {
    auto opponent = std::make_unique<PB::NsnatchHeroBase>();
    opponent->playerId = 30077;
    opponent->info = 42u | (1u << 13);
    opponent->name = std::string("Cao Ren");
    opponent->battlepoint = 5400;
    PB::CommonBattleHeroAttr& hero = opponent->enemyHeroAttrs.emplace_back();
    hero.heroId = 0x140005; // bits 18-23 hold 5
    hero.param1(0xFC06);    // bits 1-9: 3, bits 10-15: 0x3F
    return opponent;
}

// Takes ownership of the opponent, so each record needs a fresh one from Npc or Player. The two
// award words show up in the level event as "awards 2".
PB::S_Nsnatch_Res_0x554 Record(std::uint32_t version, std::uint32_t level,
                               std::unique_ptr<PB::NsnatchHeroBase> who) {
    PB::S_Nsnatch_Res_0x554 record;
    record.heroVer = version;
    record.level = level;
    record.snatchInfos = std::move(who);
    record.award = {0x10002, 0x207D1};
    return record;
}

class SnatchModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An answer with version 0 loads the saved record, so a file left by an earlier run could
        // change a result. remove_all accepts a missing folder.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        model.persist = &persist;
        // The name carries a running number and the sex it was asked for: "Name1/1" is the first
        // name drawn, for sex 1. The number therefore also shows whether an earlier call used up a
        // name.
        model.ports.nextName = [this](int sex) {
            return "Name" + std::to_string(++names) + "/" + std::to_string(sex);
        };
        // Reads vipCount at each call, so a test can change the allowance after SetUp.
        model.ports.vipFightCount = [this] { return vipCount; };
        model.Initialize();
        model.levelInfoSignal->AddListener([this](int level, std::vector<std::uint64_t> awards) {
            events.push_back("level " + std::to_string(level) + " awards " + std::to_string(awards.size()));
        });
        model.npcInfoSignal->AddListener([this](int id, std::uint32_t info, std::string name, int refresh) {
            events.push_back("npc " + std::to_string(id) + " " + std::to_string(info) + " " + name + " " +
                             std::to_string(refresh));
        });
        // The event text holds just the name and the refresh flag; the two word lists are kept
        // aside for tests that compare them.
        model.infoCallBackSignal->AddListener([this](std::vector<std::uint64_t> heroes,
                                                     std::vector<std::uint64_t> info, std::string name,
                                                     int refresh) {
            heroWords = heroes;
            infoPair = info;
            events.push_back("player " + name + " " + std::to_string(refresh));
        });
        model.rewardSignal->AddListener([this](std::vector<std::uint64_t> items, int level) {
            events.push_back("reward " + std::to_string(items.size()) + " level " + std::to_string(level));
        });
        model.battleResultSignal->AddListener(
            [this](int win) { events.push_back("result " + std::to_string(win)); });
    }

    // One folder per test: ctest runs the tests side by side.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("vek_snatch_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Declared after root, whose path its second callback reads, and before model, which holds its
    // address and so is destroyed first.
    Core::PersistService persist{[] {
                                     return Core::PlayerServerIdentity{42, "S1", 1};
                                 },
                                 [this] { return root.string(); }};
    SnatchModel model;
    int names = 0, vipCount = 5;
    std::vector<std::string> events;
    std::vector<std::uint64_t> heroWords, infoPair;
};

TEST(SnatchTranslateTest, InfoWordAndHeroWords) {
    // The level moves up to bit 10, the sex to bit 2 and the realm to bits 0-1: (0xABC << 10) | (1
    // << 2) | 3 = 0x2AF007.
    EXPECT_EQ(SnatchModel::TranslateInfo(0x7ABC), 0x2AF007u) << "realm 3, sex 1, level 0xABC";
    EXPECT_EQ(SnatchModel::TranslateInfo(0), 0u);
    const auto player = Player();
    // From param1 0xFC06, the 3 in bits 1-9 lands at bit 16 and the 0x3F in bits 10-15 at bit 26,
    // so the whole word is 0xFC030505.
    EXPECT_EQ(SnatchModel::TranslateCommonPlayerInfo(*player),
              (std::vector<std::uint64_t>{0x05u | (0x05u << 8) | (3u << 16) | (0x3Fu << 26)}));
    EXPECT_TRUE(SnatchModel::TranslateCommonPlayerInfo(*Npc(1001)).empty());
}

TEST_F(SnatchModelTest, AComputerOpponentGetsAFreshNameThatIsSaved) {
    model.OnInfo(Record(7, 2, Npc(1001)));
    EXPECT_EQ(model.state, SnatchState::Normal);
    // 2813959 is 0x2AF007, the translated info word. The closing 0 is the refresh flag, which
    // OnRefresh raises to 1.
    EXPECT_EQ(events, (std::vector<std::string>{"level 2 awards 2", "npc 1001 2813959 Name1/1 0"}));
    // Reading the record back through the persist service shows that the drawn name, not "stale",
    // reached the disk.
    const auto saved = persist.LoadPB<PB::S_Nsnatch_Res_0x554>(Core::PersistService::SnatchPath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->heroVer, 7u);
    EXPECT_EQ(saved->snatchInfos->name.value_or(""), "Name1/1");
}

TEST_F(SnatchModelTest, APlayerOpponentGivesItsHeroesAndInfoPair) {
    PB::S_Nsnatch_RefreshRes_0x555 refresh;
    refresh.result = 0;
    refresh.heroVer(9);
    refresh.snatchFreshinfos = Player();
    model.OnRefresh(refresh);
    EXPECT_EQ(events, (std::vector<std::string>{"player Cao Ren 1"}));
    EXPECT_EQ(heroWords.size(), 1u);
    // The pair is the translated info word, here (42 << 10) | 1 = 43009, followed by the battle
    // points.
    EXPECT_EQ(infoPair, (std::vector<std::uint64_t>{SnatchModel::TranslateInfo(42u | (1u << 13)), 5400}));
    refresh.result = 1;
    model.OnRefresh(refresh);
    EXPECT_EQ(events.size(), 1u) << "a refused refresh changes nothing";
}

TEST_F(SnatchModelTest, VersionZeroReusesTheSavedRecordWithTheAnswersAwards) {
    model.OnInfo(Record(7, 3, Player()));
    // Logout drops the record in memory but leaves the saved one, which the version 0 answer below
    // depends on.
    model.Logout();
    EXPECT_FALSE(model.snatch);
    events.clear();
    // Level 9 and opponent 1002 differ from the saved level 3 and player, so either would show in
    // the events if the model took it from the answer.
    PB::S_Nsnatch_Res_0x554 answer = Record(0, 9, Npc(1002));
    answer.award = {0x10002};
    model.OnInfo(answer);
    ASSERT_TRUE(model.snatch);
    EXPECT_EQ(model.snatch->heroVer, 7u);
    EXPECT_EQ(events, (std::vector<std::string>{"level 3 awards 1", "player Cao Ren 0"}))
        << "the saved level and opponent, the answer's awards";
    EXPECT_EQ(model.rewardList, (std::vector<std::uint64_t>{0x10002}));
}

TEST_F(SnatchModelTest, AnAwardAnnouncesTheNextOpponentBeforeTheAwards) {
    PB::S_Nsnatch_Reward_0x557 reward;
    reward.level = 4;
    reward.items = {0x10002};
    reward.info = Npc(1003);
    model.OnReward(reward);
    EXPECT_TRUE(events.empty()) << "no record, nothing to update";
    model.OnInfo(Record(7, 3, Player()));
    events.clear();
    model.OnReward(reward);
    // The name is still number 1 because the earlier call, without a record, drew none. The
    // opponent's event must come before the reward's, and the level in the reward replaces the
    // record's 3.
    EXPECT_EQ(events, (std::vector<std::string>{"npc 1003 2813959 Name1/1 0", "reward 1 level 4"}));
    EXPECT_EQ(model.ThisLevle(), 4);
    EXPECT_EQ(model.snatch->heroVer, 0u) << "an absent version reads 0";
}

TEST_F(SnatchModelTest, TriesLeftGoNegativeBelowTheLevel) {
    EXPECT_EQ(model.LeftTimes(), 0) << "no record";
    model.OnInfo(Record(7, 3, Npc(1001)));
    // The tries are the VIP count less the level: 5 - 3 = 2, and further down 1 - 3 = -2. The
    // result is not clamped at 0, so callers have to expect negative values.
    EXPECT_EQ(model.LeftTimes(), 2);
    vipCount = 1;
    EXPECT_EQ(model.LeftTimes(), -2);
}

TEST_F(SnatchModelTest, APreviewCloseSettlesTheState) {
    struct Case {
        SnatchState before;
        bool won;
        SnatchState after;
        const char* event;
    };
    // A win leads to WaitRefresh just from Battling; the same win from Normal ends the snatch, as
    // does a defeat while battling.
    const Case cases[] = {
        {SnatchState::Battling, true, SnatchState::WaitRefresh, "result 1"},
        {SnatchState::Normal, true, SnatchState::SnatchEnd, "result 1"},
        {SnatchState::Battling, false, SnatchState::SnatchEnd, "result 0"},
    };
    int exits = 0;
    model.battleExitSignal->AddListener([&exits](Battle::BattleVO&) { ++exits; });
    Battle::BattleVO* previewed = nullptr;
    model.ports.previewBattle = [&previewed](Battle::BattleVO& battle) { previewed = &battle; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        events.clear();
        Battle::BattleVO battle;
        battle.resultVO.isWin = c.won;
        model.state = c.before;
        // Quitting passes the battle to the preview port and leaves a callback in its
        // OnPreviewClose. The state and the result event are settled by that callback, so the test
        // has to call it by hand.
        model.OnBattleQuit(battle);
        ASSERT_EQ(previewed, &battle);
        EXPECT_TRUE(events.empty()) << "nothing before the preview closes";
        battle.OnPreviewClose();
        EXPECT_EQ(model.state, c.after);
        EXPECT_EQ(events, (std::vector<std::string>{c.event}));
        // The callback is emptied once it has run, so one battle cannot be settled twice through
        // it.
        EXPECT_FALSE(battle.OnPreviewClose);
    }
    EXPECT_EQ(exits, 3);
}

TEST_F(SnatchModelTest, ABattleRequestWithoutAnOpponentOnlyForgetsTheChallenge) {
    model.state = SnatchState::Normal;
    model.Challenge(2);
    EXPECT_EQ(model.cacheChallenge, 2u);
    PB::S_Battle_Request_0x210 request;
    // No OnInfo has run, so the model has no opponent to fight: the cached challenge is cleared
    // and the state stays Normal.
    request.result = 1;
    request.battleSys = SnatchModel::kBattleType;
    model.OnBattleRequest(request);
    EXPECT_EQ(model.cacheChallenge, SnatchModel::kNoChallenge);
    EXPECT_EQ(model.state, SnatchState::Normal);
    model.state = SnatchState::Battling;
    model.Challenge(1);
    EXPECT_EQ(model.cacheChallenge, SnatchModel::kNoChallenge) << "no challenge while a battle runs";
}

TEST_F(SnatchModelTest, TheDaysListRefreshesTheWindowOnlyWhenLongEnough) {
    int refreshes = 0;
    model.snatchRefreshSignal->AddListener([&refreshes] { ++refreshes; });
    // Eight entries are too few and nine are enough. The short list goes through one signal and
    // the long one through the other.
    model.passDaySignal->Dispatch(std::vector<std::uint64_t>(8));
    EXPECT_EQ(refreshes, 0);
    model.vipDataChangeSignal->Dispatch(std::vector<std::uint64_t>(9));
    EXPECT_EQ(refreshes, 1);
}

TEST(SnatchSidesTest, ThePreviewSidesNameTheOpponent) {
    Battle::BattleVO computer;
    SnatchModel::FillSides(computer, *Npc(1001));
    ASSERT_TRUE(computer.playerA && computer.playerB);
    EXPECT_EQ(computer.playerB->name, "stale") << "a computer side takes the record's name";
    EXPECT_EQ(computer.playerB->sex, 1u) << "info bit 12";
    EXPECT_EQ(computer.playerB->faction, 3u) << "info bits 13-14";
    EXPECT_TRUE(computer.playerB->heroes.has_value());

    Battle::BattleVO player;
    std::unique_ptr<PB::NsnatchHeroBase> opponent = Player();
    // Sets the sex, which Player leaves at 0. Info bit 12 becomes bit 2 of the translated word,
    // where the side's sex is read.
    opponent->info |= 1u << 12;
    SnatchModel::FillSides(player, *opponent);
    ASSERT_TRUE(player.playerB);
    EXPECT_EQ(player.playerB->name, "Cao Ren");
    EXPECT_EQ(player.playerB->sex, 1u) << "bit 2 of the summary word";
    EXPECT_EQ(player.playerB->level, 42);
    EXPECT_EQ(player.playerB->faction, 1u);

    Battle::BattleVO built;
    // With playerB already present, FillSides keeps its name and still fills in the faction, 1
    // from the info word.
    built.playerB = std::make_shared<CommonUI::CommonPlayer>();
    built.playerB->name = "From the request";
    SnatchModel::FillSides(built, *Player());
    EXPECT_EQ(built.playerB->name, "From the request") << "a side the battle made is kept";
    EXPECT_EQ(built.playerB->faction, 1u);
}

} // namespace
} // namespace Vek::Module::Snatch
