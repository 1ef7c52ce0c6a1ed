// The siege records' countdowns on the per-second counter and the city snapshot.

#include "SiegeTestKit.h"

#include "proto/SiegeInfo.h"

namespace Vek::Module::NationWar::Testing {
namespace {

using SiegeModelTest = SiegeFixture;

// City id and number share one word, as in the server's snapshot: city 1 with number 2 is 1 | 2 <<
// 16 = 131073. The time left is in seconds.
PB::SiegeInfo Snapshot(std::uint32_t cityId, std::uint32_t number, std::uint32_t left) {
    PB::SiegeInfo info;
    info.nowId = cityId | number << 16;
    info.laveTime = left;
    return info;
}

TEST_F(SiegeModelTest, APlotCountdownPastItsTimeEndsAtZeroOnceAndUnhooks) {
    SiegePlayerVO plot;
    plot.lave_time = 3;
    std::vector<std::uint32_t> seen;
    plot.onDownSecond.AddListener([&](std::uint32_t left) { seen.push_back(left); });
    plot.StartCountdown(&counter);
    plot.StartCountdown(&counter);
    // A step of 5 on 3 s left has to be cut off at 0; plain unsigned subtraction would give
    // 4294967294. The next step must reach no one, as the plot has unhooked itself.
    counter.Dispatch(5);
    counter.Dispatch(1);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0})) << "hooked twice, it still counts once";
    EXPECT_EQ(counter.ListenerCount(), 0u);
}

TEST_F(SiegeModelTest, APlotDroppedWhileCountingLeavesTheCounter) {
    auto plot = std::make_shared<SiegePlayerVO>();
    plot->lave_time = 100;
    plot->StartCountdown(&counter);
    ASSERT_EQ(counter.ListenerCount(), 1u);
    plot.reset();
    EXPECT_EQ(counter.ListenerCount(), 0u);
    // A dispatch after the plot is gone would call into freed memory if its listener were still
    // hooked.
    counter.Dispatch(1);
}

TEST_F(SiegeModelTest, StaminaDrainsThreeAPeriodAndMarksTheRedStateWhenSpent) {
    SiegeModel& model = service.Model();
    model.parseSiegeInfoService(Snapshot(1, 2, 8 * 3600 - 10),
                                config->GetConfig<std::int32_t, PB::SiegeConfig>());
    SiegeCityVO& city = model.cityVO;
    EXPECT_EQ(city.staminaTime, 170u) << "10 s of the 180-s period are gone";
    city.stamina = 5;
    // Setting the time to 0 forces a drain on the next second: 5 - 3 = 2. The new period is worked
    // out from the time the city has been held, now 11 s, so it starts at 169 and not at 180.
    city.staminaTime = 0;
    counter.Dispatch(1);
    EXPECT_EQ(city.stamina, 2);
    EXPECT_EQ(city.staminaTime, 180u - (10u + 1u) % 180u);
    EXPECT_EQ(city.redState, 0);
    // With 2 left the next drain cannot take its 3, so the stamina stays and the red state is set
    // instead.
    city.staminaTime = 0;
    counter.Dispatch(1);
    EXPECT_EQ(city.stamina, 2);
    EXPECT_EQ(city.redState, 1);
    counter.Dispatch(1);
    EXPECT_EQ(city.staminaTime, 0u) << "spent stamina stays at its drain point";
}

TEST_F(SiegeModelTest, ASnapshotAtFullTimeDoesNotCountAndUnknownCitiesHaveNoRow) {
    const auto table = config->GetConfig<std::int32_t, PB::SiegeConfig>();
    SiegeModel& model = service.Model();
    // The time left equals the holding time of city 1, so nothing has elapsed yet and the city's
    // own countdown does not start.
    PB::SiegeInfo info = Snapshot(1, 4, 8 * 3600);
    info.posInfo.push_back(Plot(2, "S1%Bo", 0, 9, 100));
    info.posInfo.push_back(Plot(0, "S1%Al", 1, 8, 200));
    model.parseSiegeInfoService(info, table);
    EXPECT_EQ(model.cityVO.staminaTime, 180u);
    EXPECT_EQ(model.cityVO.uid, 4u);
    ASSERT_EQ(model.cityVO.siegeList.size(), 2u);
    EXPECT_EQ(model._playerVO->pos, 0u) << "the last plot in message order";
    EXPECT_EQ(counter.ListenerCount(), 2u) << "the plots count, the full city does not";
    counter.Dispatch(10);
    EXPECT_EQ(model.cityVO.lave_time, 8u * 3600u);
    EXPECT_EQ(model.cityVO.GetPlayerVo(2)->lave_time, 90u);
    model.CloseSiegePanel();
    EXPECT_EQ(counter.ListenerCount(), 0u);

    // City 9 is not in the table, so the snapshot is taken without a config and without a holding
    // time to count against.
    model.parseSiegeInfoService(Snapshot(9, 1, 50), table);
    EXPECT_FALSE(model.cityVO.config);
    EXPECT_EQ(counter.ListenerCount(), 0u) << "no row: no city countdown";
}

TEST_F(SiegeModelTest, TheWindowOpensOnlyInTimeStatesZeroAndTwo) {
    SiegeModel& model = service.Model();
    std::vector<int> opened;
    model.openMenu = [&](int menu) { opened.push_back(menu); };
    // The model is given its own recorders here, so the test sees its decision directly: menu 96
    // in states 0 and 2, message 490 in states 1 and 3.
    model.showSysmsg = [this](int id) { messages.push_back(id); };
    for (const int state : {0, 1, 2, 3}) {
        model.timeState = state;
        model.OpenMenu();
    }
    EXPECT_EQ(opened, (std::vector<int>{96, 96}));
    EXPECT_EQ(messages, (std::vector<int>{490, 490}));
}

TEST_F(SiegeModelTest, AnInvitationWordWithoutLordGivesAPlayerWithoutLord) {
    SiegeInviteVO invite;
    invite.name = "S1%Ada";
    // The bits from 3 to 9 are zero, which means no lord. The player is still created, with level
    // 20 from bit 10 and time 3600 from bit 20; the whole word is 3774894081.
    invite.parseInfo(1u | 20u << 10 | std::uint64_t{3600} << 20);
    ASSERT_TRUE(invite.player);
    EXPECT_FALSE(invite.hasLord);
    EXPECT_EQ(invite.player->lord(), 0u);
    EXPECT_EQ(invite.player->level, 20);
    EXPECT_EQ(invite.time, 3600u);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
