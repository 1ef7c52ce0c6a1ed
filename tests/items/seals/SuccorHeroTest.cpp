// The assisting hero of a confirmed pair: rebuilt from the main hero's raw attributes
// through the reforces' multipliers and additions, at the account level, with the tier
// reforce's star and tiers.

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/UserHeroData.h"
#include "player/props/Prop.h"
#include "player/props/PropSet.h"
#include "proto/S_Seal_ReforceInfo_0x527.h"
#include "proto/S_Seal_ReforceSelect_0x522.h"
#include "tests/items/seals/SealTestKit.h"

namespace Vek::Module::Seal::Testing {
namespace {

// Delivers server messages about a succor pair to the seal fixture's manager and checks the
// assisting hero that the model's reforceHero then holds. The fixture puts a roster with one main
// hero in the global slot, Pair sends a reforce message naming that hero's uid and assisting hero
// 4, and the tests read the outcome through hero(), GetPropsForCard and BattlePoint. The roster
// pointer and the account level are process-wide, so the fixture sets both before a message
// arrives and undoes both when it ends.
constexpr std::uint32_t kCardMainUid = 501;
constexpr int kCardAccountLevel = 33;

class SuccorHeroTest : public SealFixture {
protected:
    SuccorHeroTest() {
        Hero::UserHeroData::instance = &roster;
        savedLevel = Hero::HeroInfo::accountLevel;
        Hero::HeroInfo::accountLevel = kCardAccountLevel;
        // The main hero (id 1) with a given list: HP 1000, attack 200, strength 50, intellect 40.
        std::vector<Hero::HeroProperty::PropPtr> given;
        for (const auto& [id, value] :
             {std::pair{PropId::Hp, 1000.0}, std::pair{PropId::AtkAdd, 200.0},
              std::pair{PropId::Strength, 50.0}, std::pair{PropId::Intellect, 40.0}})
            given.push_back(Props::Prop::CreateInstance(id, value));
        roster.AddHero(Hero::HeroInfo::CreateInstance(1, true, kCardMainUid, &given, nullptr, true));
    }
    ~SuccorHeroTest() override {
        Hero::HeroInfo::accountLevel = savedLevel;
        // The roster is a member and is destroyed after this body, so a pointer left in place
        // would dangle into the next test.
        Hero::UserHeroData::instance = nullptr;
    }

    // Base reforce 1 at level 2 (HP 20 %), base 2 at level 1 (attack 5 %), select reforce
    // 12 (attack + 3) and the tier reforce at `tier`, paired with assisting hero 4.
    void Pair(std::uint32_t tier) {
        PB::S_Seal_ReforceInfo_0x527 info;
        // Base reforce 1's level stands in the lowest bits and base reforce 2's starts at bit 5: 2
        // | 1 << 5 is 34.
        info.basePowerLvl = 2u | 1u << 5;
        // Each entry holds the reforce id in its low eight bits and the level above them: 12 at
        // level 1 is 268, and 41 at tier 2 is 553.
        info.supPowerLvl = {12u | 1u << 8, 41u | tier << 8};
        info.uid = kCardMainUid;
        info.reforceId = 4;
        Deliver(std::move(info));
    }

    Hero::UserHeroData roster;
    int savedLevel = 0;
};

TEST_F(SuccorHeroTest, TheAssistingHeroTakesTheMainHerosAttributesThroughTheReforces) {
    Pair(1);
    SuccorHeroVO& pair = manager.model().reforceHero;
    // Holding the old record keeps it alive, so the new one cannot land on the same address and
    // the inequality below means a real replacement.
    const std::shared_ptr<Hero::HeroInfo> before = pair.hero();
    // The rebuild happens inside this call, which is why the old record is taken before it and the
    // new one after it.
    const auto card = pair.GetPropsForCard({PropId::Hp, PropId::AtkAdd});
    const std::shared_ptr<Hero::HeroInfo>& rebuilt = pair.hero();
    ASSERT_TRUE(rebuilt && rebuilt->heroProp);
    EXPECT_NE(rebuilt, before) << "the rebuild makes a new record; a kept one keeps its values";
    EXPECT_EQ(rebuilt->config.id(), 4);
    EXPECT_EQ(rebuilt->uid(), 0u);
    const std::vector<double> main =
        manager.model().reforceHero.mainHero()->heroProp->clone()->PropSet()->rawValues();
    ASSERT_NEAR(main[PropId::AtkAdd], 200, 1e-6);
    const std::vector<double>& raw = rebuilt->heroProp->PropSet()->rawValues();
    // With the main hero's attack asserted to be 200, this is 10 from the multiplier plus 3, so
    // 13: the addition comes after the multiplier and is not scaled by it.
    EXPECT_NEAR(raw[PropId::AtkAdd], 200 * 0.05 + 3, 1e-6) << "attack at 5 % plus the select reforce";
    EXPECT_NEAR(raw[PropId::Hp], main[PropId::Hp] * 0.2, 1e-6) << "HP at 20 %";
    EXPECT_NEAR(raw[PropId::Strength], main[PropId::Strength], 1e-6) << "strength is listed whole";
    EXPECT_DOUBLE_EQ(raw[PropId::Intellect], 0) << "intellect has no multiplier";
    EXPECT_EQ(rebuilt->heroProp->PropSet()->level(), kCardAccountLevel);
    EXPECT_EQ(rebuilt->rawStarLevel, 3) << "the tier reforce's star reaches the new record";
    EXPECT_TRUE(rebuilt->redFlag);
    EXPECT_FALSE(rebuilt->goldFlag);
    ASSERT_EQ(card.size(), 2u);
    EXPECT_EQ(pair.BattlePoint(), rebuilt->heroProp->BattlePoints());
    // HasSuccor answers false while a pair stands; the release in the last test turns it true.
    EXPECT_FALSE(pair.HasSuccor());
}

// A tier row naming no tier clears legend, red and gold; violet stays as it was.
TEST_F(SuccorHeroTest, ATierRowWithoutATierKeepsVioletAndClearsTheOthers) {
    Pair(2);
    SuccorHeroVO& pair = manager.model().reforceHero;
    ASSERT_TRUE(pair.hero() && pair.hero()->violetFlag);
    // Level 3 is the tier row without a tier. It is set on the model directly and not delivered,
    // so refreshReforceDower is called before the flags are read; the row's star 6 still arrives.
    manager.model().SelectReforce(SuccorModel::kTierReforce)->level(3);
    pair.refreshReforceDower();
    EXPECT_EQ(pair.hero()->rawStarLevel, 6);
    EXPECT_TRUE(pair.hero()->violetFlag);
    EXPECT_FALSE(pair.hero()->goldFlag);
    EXPECT_FALSE(pair.hero()->redFlag);
    EXPECT_FALSE(pair.hero()->isLegend());
}

TEST_F(SuccorHeroTest, WithoutAMainHeroNothingIsRebuilt) {
    PB::S_Seal_ReforceSelect_0x522 select;
    select.result = 1;
    select.uid = 999;
    select.reforceId = 4;
    Deliver(std::move(select));
    SuccorHeroVO& pair = manager.model().reforceHero;
    ASSERT_TRUE(pair.hero());
    EXPECT_EQ(pair.mainHero(), nullptr) << "no own hero has uid 999";
    const std::shared_ptr<Hero::HeroInfo> kept = pair.hero();
    EXPECT_TRUE(pair.GetPropsForCard({PropId::Hp}).empty()) << "a record without attributes gives none";
    EXPECT_EQ(pair.hero(), kept);
    EXPECT_EQ(pair.BattlePoint(), 0);
    PB::S_Seal_ReforceSelect_0x522 release;
    // Uid and reforce id stay unset and so read as 0, which makes this message a release and not a
    // new choice.
    release.result = 1;
    Deliver(std::move(release));
    EXPECT_TRUE(pair.HasSuccor()) << "a pair of (0, 0) dissolves it";
}

} // namespace
} // namespace Vek::Module::Seal::Testing
