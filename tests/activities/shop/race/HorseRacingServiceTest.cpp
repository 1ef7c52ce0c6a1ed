// The horse racing's service: the packed race and bet words, the animation rates, the
// red point through the phases, bets and reminders, the stored "seen" flag, the phase
// countdown, and the windows the race detail opens.

#include "activities/shop/race/HorseRacingService.h"
#include "core/TimeManager.h"
#include "data/persist/PersistService.h"
#include "proto/S_Race_BetInfo_0x644.h"
#include "proto/S_Race_Bet_0x643.h"
#include "proto/S_Race_Detail_0x641.h"
#include "proto/S_Race_Info_0x640.h"
#include "proto/S_Race_Notify_0x645.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Vek;
using namespace Vek::Module::HorseRacing;

namespace {

// Delivers server messages to the service and reads what they leave in the model, the windows and
// messages asked for, and the stored flag. Phase() and BetInfo() wrap the two messages sent most.
// Their order matters, because the red point depends on the phase before as well as on the new
// one. The tests of the packed words call the parsers directly and need no fixture.
class HorseRacingServiceTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    HorseRacingServiceTest() {
        // Clears what an interrupted run may have left, so no old "seen" flag is read.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        service.packetManager = &pm;
        service.hrPersist.persistService = &persist;
        service.ports.openMenu = [this](int menu) { opened.push_back(menu); };
        service.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        service.constvarConfigset = std::make_shared<Core::ConstVarsTable>();
        Core::PB::ConstVarsConfig betCount;
        betCount.id(HorseRacingService::kBetCountConst);
        // The limit of three own bets comes from this table, and the red point checks below depend
        // on it.
        betCount.value = {3};
        service.constvarConfigset->Add(HorseRacingService::kBetCountConst, std::move(betCount));
        service.Initialize();
        service.Model().redPointSignal.AddListener([this] { ++redPointRaised; });
    }
    ~HorseRacingServiceTest() override {
        // Runs while the service and the packet manager still exist, as the members are destroyed
        // only after this body.
        service.Cleanup();
        std::filesystem::remove_all(root);
    }
    void Phase(std::uint32_t status, std::uint32_t left = 60) {
        Core::PB::S_Race_Info_0x640 info;
        info.status = status;
        info.timeLeft = left;
        Deliver(std::move(info));
    }
    // The bets are counts by lane; mine is the packed word of the player's own bets, six bits to a
    // slot.
    void BetInfo(std::vector<std::uint32_t> bets, std::uint32_t mine) {
        Core::PB::S_Race_BetInfo_0x644 info;
        info.bets = std::move(bets);
        info.myBet = mine;
        Deliver(std::move(info));
    }
    bool RedPoint() { return service.Model().redPoint; }

    // Each test its own folder: ctest runs them side by side.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("vek_race_persist_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Declared after root, whose path its second callback reads, and before the service, which
    // keeps a pointer to it and is therefore destroyed first.
    Core::PersistService persist{[] {
                                     return Core::PlayerServerIdentity{7, "S1", 1};
                                 },
                                 [this] { return root.string(); }};
    HorseRacingService service;
    std::vector<int> opened, messages;
    int redPointRaised = 0;
};

TEST(RaceWordsTest, HorseEventSpeedAndOwnBetWordsUnpack) {
    // The horse takes bits 0 to 3, the trait bits 4 to 7 and the speed starts at bit 8. The lane
    // is not in the word; the caller passes it.
    const HorseRaceVO horse = HorseRaceVO::FromWord(4, 0x3 | (0x2 << 4) | (350u << 8));
    EXPECT_EQ(horse.roadId, 4);
    EXPECT_EQ(horse.horseId, 3);
    EXPECT_EQ(horse.traitId, 2);
    EXPECT_EQ(horse.initSpeed, 350);

    // Launch lane, target lane and type take three bits each, the id four from bit 9, and the
    // start second begins at bit 13.
    const HRaceEventVO event = HRaceEventVO::FromWord(5 | (2 << 3) | (4 << 6) | (7 << 9) | (123u << 13));
    EXPECT_EQ(event.launchRoad, 5);
    EXPECT_EQ(event.targetRoad, 2);
    EXPECT_EQ(event.type, 4);
    EXPECT_EQ(event.id, 7);
    EXPECT_EQ(event.startSec, 123);

    // 1023 fills all ten bits of the speed, so a mask too narrow or a wrong shift would spoil it
    // or its neighbours.
    const HRaceSpeedVO speed = HRaceSpeedVO::FromWord(3 | (1023 << 4) | (40u << 14));
    EXPECT_EQ(speed.roadId, 3);
    EXPECT_EQ(speed.speed, 1023);
    EXPECT_EQ(speed.startSec, 40);

    // Slot 0 empty, slot 1 lane 2 big stake, slot 2 lane 0 small stake.
    const std::vector<HRBetVO> bets = ParseMyBet(((3u | (1u << 4)) << 6) | (1u << 12));
    // The low four bits of a slot hold the lane plus one, so that zero can mean empty, and the
    // stake type starts at bit 4. Slot 1 holds 3 and 16: lane 2, type 1. Empty slots are skipped,
    // so it comes first in the result.
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].road, 2);
    EXPECT_EQ(bets[0].type, 1);
    EXPECT_EQ(bets[1].road, 0);
    EXPECT_EQ(bets[1].type, 0);
    EXPECT_TRUE(ParseMyBet(0).empty());
}

TEST(RaceWordsTest, TheLowAnimationRateDividesInWholeNumbersTheHighOneExactly) {
    HRaceHorseConfig row;
    // The second number is in tenths: 15 gives 1 as the low rate, where the fraction is dropped,
    // and 1.5 as the high one.
    row.AnmSpeed = {"300,15", "420,15"};
    const AnmRates rates = ParseAnmSpeed(row);
    EXPECT_EQ(rates.minSpeed, 300);
    EXPECT_FLOAT_EQ(rates.minRate, 1.f);
    EXPECT_EQ(rates.maxSpeed, 420);
    EXPECT_FLOAT_EQ(rates.maxRate, 1.5f);
    row.AnmSpeed = {"300,5"};
    // 5 divided by 10 in whole numbers is 0.
    EXPECT_FLOAT_EQ(ParseAnmSpeed(row).minRate, 0.f);
    EXPECT_FLOAT_EQ(ParseAnmSpeed(HRaceHorseConfig{}).maxRate, 0.f) << "no pairs read zero";
}

TEST_F(HorseRacingServiceTest, TheRedPointFollowsThePhasesTheBetsAndTheReminders) {
    Phase(1);
    EXPECT_FALSE(RedPoint()) << "the first report after login finds status -1";
    Phase(0);
    Phase(1);
    EXPECT_TRUE(RedPoint()) << "betting right after not started";
    Phase(1);
    EXPECT_FALSE(RedPoint()) << "a second betting report";
    // Counts the signals, since the value alone cannot show that a report which leaves it
    // unchanged was still announced.
    const int raised = redPointRaised;
    Phase(2);
    EXPECT_EQ(redPointRaised, raised + 1) << "raised also when the value stays";

    Phase(1);
    // Lane 0 has four bets and lane 1 two. The word 1 is a single small stake on lane 0, in slot
    // 0.
    BetInfo({4, 2}, 1u);
    EXPECT_TRUE(RedPoint()) << "betting, one bet of three";
    EXPECT_EQ(service.Model().betVOs.size(), 6u);
    EXPECT_EQ(service.Model().betVOs[5].betNum, 0) << "missing counts read 0";
    // Three filled slots, small stakes on lanes 0, 1 and 2, reach the limit.
    BetInfo({}, 1u | (2u << 6) | (3u << 12));
    EXPECT_FALSE(RedPoint()) << "no bets left";

    // The reminder lights the red point even though the bets are used up.
    Deliver(Core::PB::S_Race_Notify_0x645{});
    EXPECT_TRUE(RedPoint());
}

TEST_F(HorseRacingServiceTest, TheSeenFlagIsStoredAsAJsonTextAndAnEndWithoutItLightsTheRedPoint) {
    Phase(0);
    Phase(3);
    EXPECT_TRUE(RedPoint()) << "the end, not seen yet";
    service.hrPersist.persist = "1";
    service.hrPersist.Save();
    std::ostringstream text;
    // Looks for the file by name at any depth, so the test does not depend on the folders the
    // store makes under root.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().filename() == "HRPersist") text << std::ifstream(entry.path()).rdbuf();
    EXPECT_EQ(text.str(), "\"1\"\n");
    // Drops the copy in memory, so the value read next can only come from the file.
    service.hrPersist.persist.reset();
    service.initPersist();
    EXPECT_EQ(service.hrPersist.persist, "1");
    Phase(3);
    EXPECT_FALSE(RedPoint()) << "seen";
    // A race not yet started takes the "1" away again.
    Phase(0);
    EXPECT_EQ(service.hrPersist.persist, "");
}

TEST_F(HorseRacingServiceTest, ACountdownStepLongerThanTheTimeLeftStopsAtZero) {
    HRModel& model = service.Model();
    std::vector<std::uint32_t> seconds;
    model.onSecond.AddListener([&seconds](std::uint32_t left) { seconds.push_back(left); });
    model.lave_time = 5;
    EXPECT_TRUE(model.onTimeDown(2));
    EXPECT_TRUE(model.onTimeDown(3));
    EXPECT_FALSE(model.onTimeDown(4));
    // From 5, two seconds leave 3 and three more leave 0, still reported as true. The last step
    // has nothing left to take: it returns false and reports 0, where an unsigned subtraction
    // would wrap to a huge number.
    EXPECT_EQ(seconds, (std::vector<std::uint32_t>{3, 0, 0}));
}

TEST_F(HorseRacingServiceTest, TheRaceDetailListsEventsByLaneAndOpensThePhasesWindows) {
    Phase(1);
    // Lane 0 to lane 1; lane 7 to lane 7 (no horse); lane 1 to itself.
    const auto detail = [] {
        Core::PB::S_Race_Detail_0x641 message;
        // A horse's place in the list is its lane, so only lanes 0 and 1 exist here.
        message.horses = {0x1 | (100u << 8), 0x2 | (110u << 8)};
        message.events = {0u | (1u << 3), 7u | (7u << 3), 1u | (1u << 3) | (5u << 13)};
        // Two speeds for lane 0 at second 3, 200 and then 250, and one for lane 6, which has no
        // horse.
        message.speed = {0u | (200u << 4) | (3u << 14), 0u | (250u << 4) | (3u << 14), 6u | (9u << 4)};
        message.ranks = {1, 0};
        return message;
    };
    Deliver(detail());
    HRModel& model = service.Model();
    // The event of lane 7 and the speed of lane 6 must not add entries of their own.
    ASSERT_EQ(model.horseDic.size(), 2u);
    EXPECT_EQ(model.horseDic[0].evtVOs.size(), 1u);
    // An event is listed under both its launch and its target lane, but once when they are the
    // same; otherwise lane 1 would hold three.
    EXPECT_EQ(model.horseDic[1].evtVOs.size(), 2u) << "the target of the first, and its own";
    EXPECT_EQ(model.horseDic[0].speedVos.at(3).speed, 250) << "a later word of the same second wins";
    EXPECT_EQ(model.rankList, (std::vector<int>{1, 0}));
    EXPECT_EQ(opened, std::vector<int>{HRModel::kStartMenu}) << "betting opens the start window";

    model.isReplay = true;
    Phase(3);
    opened.clear();
    Deliver(detail());
    EXPECT_EQ(opened, std::vector<int>{HRModel::kRaceMenu}) << "a replay opens the race even at the end";
    // The replay flag lasts for one detail. The next one, still at the end phase, opens the start
    // and rank windows instead.
    EXPECT_FALSE(model.isReplay);
    Deliver(detail());
    EXPECT_EQ(opened, (std::vector<int>{HRModel::kRaceMenu, HRModel::kStartMenu, HRModel::kRankMenu}));
}

TEST_F(HorseRacingServiceTest, ARefusedBetShowsItsMessageAndAnAcceptedOneCountsOnce) {
    Phase(1);
    // Lane 1 begins with two bets and the player with none, the state that the refusals must leave
    // as it is.
    BetInfo({4, 2, 0, 0, 0, 0}, 0);
    for (const auto& [result, message] :
         std::vector<std::pair<std::uint32_t, int>>{{1, 1032}, {2, 1030}, {3, 1031}}) {
        Core::PB::S_Race_Bet_0x643 bet;
        bet.result = result;
        bet.lane = 1;
        Deliver(std::move(bet));
        EXPECT_EQ(messages.back(), message);
    }
    EXPECT_TRUE(service.Model().myBetVos.empty());
    Core::PB::S_Race_Bet_0x643 bet;
    bet.result = 0;
    bet.lane = 1;
    bet.type = 1;
    Deliver(std::move(bet));
    // Two and the accepted one make three; a refusal that counted would have pushed it higher.
    EXPECT_EQ(service.Model().betVOs[1].betNum, 3);
    ASSERT_EQ(service.Model().myBetVos.size(), 1u);
    EXPECT_EQ(service.Model().myBetVos[0].type, 1);
}

} // namespace
