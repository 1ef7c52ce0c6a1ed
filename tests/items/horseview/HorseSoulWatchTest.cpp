// The soul side of the heads' red point read from the inventory: a rider's horse with its
// fitted souls by kind, colour and experience, the pack's souls, and the pack's and the
// riding notices passed on; the watchers on head templates use it while it exists.

#include "items/core/ItemSignals.h"
#include "items/horseview/HorseSoulWatch.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

constexpr std::uint32_t kWatchRider = 12, kWatchHorse = 900, kFittedSoul = 950, kPackSoul = 951;

TEST_F(HorseFixture, TheSoulWatchReadsTheRidersSoulsAndThePackAndPassesTheNoticesOn) {
    List(Record(kOrange, kWatchHorse, {0x04030201u, 0x05u}, kWatchRider),
         Record(kSoulA, kFittedSoul, {0x02000000u | 40u}, kWatchHorse << 4 | 2),
         Record(kSoulA, kPackSoul, {0x01000000u | 70u}));
    {
        Inventory::PackChangeSignal packChange;
        HorseSoulWatch watch(&souls, &packChange);
        EXPECT_EQ(CommonUI::ISoulWatchServices::installed, &watch);

        const auto horse = watch.HeroHasHorse(kWatchRider);
        ASSERT_TRUE(horse);
        EXPECT_EQ(horse->soulSlots(), 6);
        EXPECT_FALSE(horse->SoulAt(0)) << "an empty slot";
        EXPECT_FALSE(horse->SoulAt(99)) << "past the slots";
        const auto fitted = horse->SoulAt(2);
        ASSERT_TRUE(fitted);
        EXPECT_EQ(fitted->info, Held<HorseSoulItem>(kFittedSoul)->SoulType());
        EXPECT_EQ(fitted->color, Held<HorseSoulItem>(kFittedSoul)->Color());
        EXPECT_EQ(fitted->experiments, 40);
        EXPECT_FALSE(watch.HeroHasHorse(kWatchRider + 1)) << "a hero who rides nothing";

        const auto pack = watch.PackSouls();
        ASSERT_EQ(pack.size(), 1u) << "the fitted soul is not in the pack";
        EXPECT_EQ(pack[0].experiments, 70);

        int packNotices = 0, ridingNotices = 0;
        watch.packChangeSignal.Add([&packNotices] { ++packNotices; });
        watch.onHorsePositionChangeSuccess.Add([&ridingNotices] { ++ridingNotices; });
        packChange.Dispatch();
        EXPECT_EQ(packNotices, 1);
        Relocate(kWatchHorse, 0);
        EXPECT_EQ(ridingNotices, 1) << "the rider got off";
        EXPECT_FALSE(watch.HeroHasHorse(kWatchRider));
    }
    EXPECT_EQ(CommonUI::ISoulWatchServices::installed, nullptr);
}

} // namespace
} // namespace Vek::Module::Horse::Testing
