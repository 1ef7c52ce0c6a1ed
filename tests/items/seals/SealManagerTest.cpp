// The seal manager: the packed values of the seal replies, the model they fill, and
// the result codes each reply treats.

#include "items/seals/SealWords.h"
#include "player/props/PropSet.h"
#include "proto/S_Seal_ActiveStripe_0x52A.h"
#include "proto/S_Seal_Horoscope_0x528.h"
#include "proto/S_Seal_ReforceActive_0x523.h"
#include "proto/S_Seal_ReforceInfo_0x527.h"
#include "proto/S_Seal_ReforceReset_0x525.h"
#include "proto/S_Seal_ReforceUp_0x524.h"
#include "proto/S_Seal_Wake_0x529.h"
#include "tests/items/seals/SealTestKit.h"

namespace Vek::Module::Seal::Testing {
namespace {

TEST(SealWordsTest, PackedValuesSplitIntoTheirFields) {
    // 0x0C05 is 3 << 10 | 5: the normal points lie below bit 10 and the H points from there on.
    EXPECT_EQ(SealWords::SplitPower(0x0C05).normal, 5);
    EXPECT_EQ(SealWords::SplitPower(0x0C05).h, 3);
    // Levels 3, 31, 0, 7 in 5-bit fields from bit 0.
    const std::uint64_t base = 3u | 31u << 5 | 7u << 15;
    const std::vector<int> levels{SealWords::BaseLevel(base, 0), SealWords::BaseLevel(base, 1),
                                  SealWords::BaseLevel(base, 2), SealWords::BaseLevel(base, 3)};
    EXPECT_EQ(levels, (std::vector<int>{3, 31, 0, 7}));
    // 0x0329 is 3 << 8 | 0x29: the low byte is the reforce id, here 41, and the level follows from
    // bit 8.
    EXPECT_EQ(SealWords::SplitSupPower(0x0329).id, 0x29);
    EXPECT_EQ(SealWords::SplitSupPower(0x0329).level, 3);
    // The draws used lie in the low 16 bits and the draws bought above them.
    EXPECT_EQ(SealWords::SplitHoroscope(0x00040002).usedFree, 2);
    EXPECT_EQ(SealWords::SplitHoroscope(0x00040002).bought, 4);
    // The last hex digit of the result is the code and the digit before it the grade, so 0x21 is
    // code 1 with grade 2.
    EXPECT_EQ(SealWords::DrawCode(0x21), 1);
    EXPECT_EQ(SealWords::DrawGrade(0x21), 2);
}

using SealManagerTest = SealFixture;

TEST_F(SealManagerTest, TheActivationBitSetSetsEachKnownAssistingHeroAndAOneWordListIsIgnored) {
    ASSERT_EQ(manager.model().succors.size(), 2u) << "heroes 3 and 4 are high-potential and listed";
    const auto active = [this](std::uint32_t result, std::vector<std::uint64_t> words) {
        PB::S_Seal_ReforceActive_0x523 reply;
        reply.result = result;
        reply.reforce = std::move(words);
        Deliver(std::move(reply));
    };
    // 0x18 has bits 3 and 4 set and would activate both heroes if the single word were read.
    active(1, {0x18});
    EXPECT_EQ(manager.model().GetSuccorVOById(3)->state(), 0) << "a single word is not read";
    // A hero's bit is its id: bit 4 is set and bit 3 is not. Bits 0 and 2 belong to no listed hero
    // and must be passed over.
    active(1, {0x5 | 1u << 4, 0x1});
    EXPECT_EQ(manager.model().GetSuccorVOById(3)->state(), 0);
    EXPECT_EQ(manager.model().GetSuccorVOById(4)->state(), 1);
    // Two zero words would switch hero 4 off if the result code were not looked at first.
    active(2, {0, 0});
    EXPECT_EQ(manager.model().GetSuccorVOById(4)->state(), 1) << "a refusal changes nothing";
}

TEST_F(SealManagerTest, AReforceRiseSplitsThePointsSetsTheBaseLevelsAndChoosesTheSelectReforce) {
    int totals = 0, props = 0;
    // The listeners are in place before the delivery, and the counts of 1 below show that one
    // reply sends each notice once, however many values it changes.
    manager.totalPointChange->AddListener([&totals] { ++totals; });
    manager.sealPropChange->AddListener([&props] { ++props; });
    PB::S_Seal_ReforceUp_0x524 reply;
    reply.result = 1;
    reply.powerLeft = 0x0C05;
    // Fields count from 0 but base reforces from 1, so field 0 holds level 2 for reforce 1 and
    // field 1 holds level 1 for reforce 2. Reforce 3 reads an empty field.
    reply.basePowerLvl = 2u | 1u << 5;
    // Id 12 at level 1. Reforces 11 and 12 share a type, and only the one named here becomes
    // selected.
    reply.supPowerLvl(12u | 1u << 8);
    Deliver(std::move(reply));
    const SuccorModel& model = manager.model();
    EXPECT_EQ(model.leftPower, 5);
    EXPECT_EQ(model.leftHPower, 3);
    EXPECT_EQ(model.BaseReforce(1)->level(), 2);
    EXPECT_EQ(model.BaseReforce(2)->level(), 1);
    EXPECT_EQ(model.BaseReforce(3)->level(), 0);
    EXPECT_TRUE(model.SelectReforce(12)->isSelected);
    EXPECT_FALSE(model.SelectReforce(11)->isSelected);
    EXPECT_TRUE(model.HaSuper(1));
    EXPECT_EQ(totals, 1);
    EXPECT_EQ(props, 1);
    // Multipliers: HP 20 % from base 1's level 2, attack 5 % from base 2, strength 1 from
    // the listed attributes; additions: attack 3 from the chosen select reforce 12.
    const auto& mult = model.reforceHero.multProps->rawValues();
    // The level 2 row replaces the level 1 row: adding both would give 0.1 + 0.2 = 0.3.
    EXPECT_NEAR(mult[PropId::Hp], 0.2, 1e-6);
    EXPECT_NEAR(mult[PropId::AtkAdd], 0.05, 1e-6);
    EXPECT_DOUBLE_EQ(mult[PropId::Strength], 1.0);
    EXPECT_DOUBLE_EQ(mult[PropId::Intellect], 0.0) << "an attribute without a multiplier ends at 0";
    EXPECT_NEAR(model.reforceHero.addProps->rawValues()[PropId::AtkAdd], 3, 1e-6);
    // The HP addition of 7 belongs to reforce 11, which is not chosen, so nothing of it may show.
    EXPECT_DOUBLE_EQ(model.reforceHero.addProps->rawValues()[PropId::Hp], 0);
}

TEST_F(SealManagerTest, TheFullStateFillsTheModelAndTheTierReforceShapesTheAssistingHero) {
    PB::S_Seal_ReforceInfo_0x527 info;
    info.totPower = 2u << 10 | 9u;
    info.leftPower = 1u << 10 | 4u;
    // The second word is empty but needed, because a list of one word is ignored.
    info.reforce = {1u << 3, 0};
    info.basePowerLvl = 1;
    // Tier reforce 41 at level 2. Its row carries star 5 and tier 4, which the assisting hero
    // takes on below.
    info.supPowerLvl = {41u | 2u << 8};
    // Hero 4 becomes the assisting hero although only hero 3 is activated in this reply, so the
    // two values are applied independently.
    info.reforceId = 4;
    // One draw bought and two used. Of the three free draws 3 - 2 = 1 is left, which is why the
    // bubble gets its icon.
    info.horoscope = 1u << 16 | 2u;
    Deliver(std::move(info));
    const SuccorModel& model = manager.model();
    EXPECT_EQ(std::tie(model.totPower, model.totHPower, model.leftPower, model.leftHPower),
              std::make_tuple(9, 2, 4, 1));
    EXPECT_EQ(model.GetSuccorVOById(3)->state(), 1);
    EXPECT_EQ(model.buyNum, 1);
    EXPECT_EQ(model.leftFreeNum(), 1) << "three free draws, two used";
    ASSERT_TRUE(model.reforceHero.hero());
    EXPECT_EQ(model.reforceHero.hero()->rawStarLevel, 5);
    EXPECT_TRUE(model.reforceHero.hero()->violetFlag) << "tier 4 is violet and every tier below";
    EXPECT_TRUE(model.reforceHero.hero()->goldFlag);
    EXPECT_TRUE(model.reforceHero.hero()->isLegend());
    EXPECT_EQ(bubbles.back(), std::make_pair(16, std::string(SealManager::kBubbleIcon)));
}

TEST_F(SealManagerTest, TheTierReforceAtLevelZeroLeavesTheAssistingHeroWithoutStarOrTier) {
    PB::S_Seal_ReforceInfo_0x527 info;
    // No select reforce is sent, so tier reforce 41 stays at level 0 and has no row to give a star
    // or a tier; -1 is the star level of a hero without one.
    info.reforceId = 3;
    // The low half alone: three draws used, none bought, so 3 - 3 = 0 free draws remain.
    info.horoscope = 3;
    Deliver(std::move(info));
    ASSERT_TRUE(manager.model().reforceHero.hero());
    EXPECT_EQ(manager.model().reforceHero.hero()->rawStarLevel, -1);
    EXPECT_FALSE(manager.model().reforceHero.hero()->isLegend());
    EXPECT_EQ(bubbles.back(), std::make_pair(16, std::string())) << "no free draw left: no bubble";
}

TEST_F(SealManagerTest, ADrawGivesItsItemsAndGradeOnlyOnCodeOne) {
    std::vector<std::pair<std::size_t, int>> draws;
    manager.horoscopeChange->AddListener([&draws](std::vector<std::shared_ptr<Inventory::Item>> items,
                                                  int grade) { draws.emplace_back(items.size(), grade); });
    // Both results carry grade 2 and differ only in the code, 1 and 2.
    for (std::uint32_t result : {0x21u, 0x22u}) {
        PB::S_Seal_Horoscope_0x528 reply;
        reply.result = result;
        reply.horoscope = 2u << 16 | 3u;
        // The item id sits in the low bits, with a 1 from bit 16 on. The braces widen the id to 64
        // bits before the parts are joined.
        for (int i = 0; i < 10; ++i) reply.items.push_back(std::uint64_t{kViolet} | 1u << 16);
        Deliver(std::move(reply));
    }
    // One entry for two replies: the reply with code 2 gave the listener nothing.
    EXPECT_EQ(draws, (std::vector<std::pair<std::size_t, int>>{{10, 2}}));
    EXPECT_EQ(manager.model().buyNum, 2);
    EXPECT_EQ(manager.model().useredFreeNum, 3);
}

TEST_F(SealManagerTest, EachReplyTreatsOnlyItsOwnResultCodes) {
    int stripes = 0, wakes = 0;
    manager.sealStripeAct.push_back([&stripes] { ++stripes; });
    manager.sealWeakUpAct.push_back([&wakes] { ++wakes; });
    // The success code is sent last, so a count of 1 shows both that 1 was turned down and that 0
    // still works after it.
    for (std::uint32_t result : {1u, 0u}) {
        PB::S_Seal_ActiveStripe_0x52A stripe;
        stripe.result = result;
        Deliver(std::move(stripe));
    }
    EXPECT_EQ(stripes, 1) << "the stripe activation succeeds on 0 only";
    for (std::uint32_t result : {0u, 4u, 1u}) {
        PB::S_Seal_Wake_0x529 wake;
        wake.result = result;
        Deliver(std::move(wake));
    }
    EXPECT_EQ(wakes, 1);
    PB::S_Seal_ReforceReset_0x525 reset;
    reset.result = 3;
    Deliver(std::move(reset));
    // The messages stand in the order of delivery. Of the wake results 0 and 4 only one leaves a
    // message, and the reset's result 3 adds the gold message.
    EXPECT_EQ(messages, (std::vector<int>{SealManager::kWakeRefusedMessage, SealManager::kNoGoldMessage}));
}

TEST_F(SealManagerTest, TheDailyListCarriesTheHoroscopeCountersInEntryTwenty) {
    // Entries count from 0, so this list ends at entry 19; the push below adds entry 20.
    std::vector<std::uint64_t> day(20, 0);
    manager.passDay(day);
    EXPECT_TRUE(bubbles.empty()) << "a list of 20 entries has no horoscope entry";
    day.push_back(0);
    manager.passDay(day);
    // The zero word means no draws used, so all three free draws are left and the bubble shows its
    // icon.
    EXPECT_EQ(manager.model().useredFreeNum, 0);
    EXPECT_EQ(bubbles.back().second, SealManager::kBubbleIcon);
}

} // namespace
} // namespace Vek::Module::Seal::Testing
