// The rules of the seal screens: rising a star, the awakening levels by colour, the
// stripe condition over the formation, and the opening of the assisting hero.

#include "items/seals/SealItem.h"
#include "items/seals/SealRules.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/SealStripeConfig.h"
#include "tests/items/seals/SealTestKit.h"
#include "tests/player/props/PropTestTable.h"

namespace Vek::Module::Seal::Testing {
namespace {

using SealRulesTest = SealFixture;

TEST_F(SealRulesTest, ASealRisesWhenEveryOpenSlotReachedTheNextStarsLevelAndIsNotFull) {
    EXPECT_FALSE(manager.CanUpStarSeal(nullptr));
    // The row of the star being risen to decides: from 2 stars that is row 3, and slot level 2 is
    // below the 3 it asks for.
    EXPECT_FALSE(manager.CanUpStarSeal(Seal(kViolet, 2, 2).get())) << "star 3 asks for slot level 3";
    EXPECT_TRUE(manager.CanUpStarSeal(Seal(kViolet, 2, 3).get()));
    EXPECT_FALSE(manager.CanUpStarSeal(Seal(kViolet, 5, 9).get())) << "no star-6 row: full";
}

TEST_F(SealRulesTest, TheStarRowsTellTheTopSlotLevelAndWhatEachRiseAsks) {
    // Star n: slots to level n + 1; rising to it asks slot level n and account level 10 n.
    struct Case {
        int stars, star, maxSlot, needSlot, needUser;
    };
    for (const Case& c :
         {Case{2, 3, 3, 3, 30}, Case{0, 1, 2, 1, 10}, Case{5, 6, 6, 5, 50}, Case{3, 9, 4, 5, 50}}) {
        const auto seal = Seal(kRed, c.stars, 1);
        EXPECT_EQ(seal->MaxStarPropLevel(), c.maxSlot) << c.stars << " stars";
        EXPECT_EQ(seal->StarUpNeetPropLevel(c.star), c.needSlot) << "to star " << c.star;
        EXPECT_EQ(seal->StarUpNeetUserLevel(c.star), c.needUser) << "to star " << c.star;
    }
    EXPECT_EQ(Seal(kViolet, 2, 1)->StarUpNeetUserLevel(3), 0) << "the violet rows ask no account level";
}

TEST_F(SealRulesTest, ASealIsOverRefinedPastItsStarsSlotLevelOrInASlotOpenedAtItsStar) {
    // The slot opens at one star; star n asks for slot level n.
    struct Case {
        int stars, level;
        bool extra;
    };
    // The slot level has to exceed what the star asks: at 3 stars level 3 is still regular and
    // level 4 is extra.
    for (const Case& c : {Case{3, 3, false}, Case{3, 4, true}, Case{1, 1, false}, Case{1, 2, true}})
        EXPECT_EQ(Seal(kRed, c.stars, c.level)->hasExtraCultivated(), c.extra)
            << c.stars << " stars, slot level " << c.level;
}

TEST_F(SealRulesTest, ASealIsCultivatedPastItsFirstStarOrASlotsFirstLevel) {
    struct Case {
        int stars, level;
        bool cultivated;
    };
    // Either condition is enough: {2, 1} passes by its stars alone and {1, 2} by its slot level
    // alone.
    for (const Case& c : {Case{1, 1, false}, Case{0, 0, false}, Case{2, 1, true}, Case{1, 2, true}})
        EXPECT_EQ(Seal(kRed, c.stars, c.level)->cultivated(), c.cultivated)
            << c.stars << " stars, slot level " << c.level;
}

TEST_F(SealRulesTest, TheAwakeningShowsAndRunsFromTheLevelsOfTheNextColour) {
    // Constant 547: (show 50, awaken 60) for colour 6, (70, 80) for colour 7.
    struct Case {
        std::uint32_t seal;
        int stars, level, show, run;
    };
    // Orange is colour 5 and awakens to 6, red is 6 and awakens to 7, so each reads its own pair
    // of levels. The bounds are inclusive: 50 shows the panel, 49 does not. Red passes without a
    // row in the awakening table, so these two checks do not ask for one. Four stars fail even at
    // level 99.
    for (const Case& c : {Case{kOrange, 5, 50, 1, 0}, Case{kOrange, 5, 60, 1, 1}, Case{kOrange, 5, 49, 0, 0},
                          Case{kRed, 5, 70, 1, 0}, Case{kRed, 5, 80, 1, 1}, Case{kViolet, 5, 99, 0, 0},
                          Case{kOrange, 4, 99, 0, 0}}) {
        userData->Account.level = c.level;
        const auto seal = Seal(c.seal, c.stars, 6);
        EXPECT_EQ(manager.CanShowWeakUpPanel(seal.get()), c.show == 1) << c.seal << " at level " << c.level;
        EXPECT_EQ(manager.CanWeakUpPanel(seal.get()), c.run == 1) << c.seal << " at level " << c.level;
    }
    EXPECT_EQ(manager.model().GetWeakUpLevelLimit(3, 0), 50) << "colours below 6 read the first entry";
    userData->Account.level = 60;
    EXPECT_FALSE(manager.CanWeakUpSeal(Seal(kOrange, 5, 5).get()))
        << "the slot is below star 5's top level 6";
    // No stones are held in this test, so the manager's answer leaves the cost out; the awakening
    // hint watcher counts it.
    EXPECT_TRUE(manager.CanWeakUpSeal(Seal(kOrange, 5, 6).get()));
}

TEST_F(SealRulesTest, AStripeNeedsAFullFormationWithEnoughSealsOfTheColourAndStars) {
    PB::SealStripeConfig row;
    // Three seals that are either of colour 5 with at least 4 stars or of a higher colour. The red
    // seal with 1 star counts by its colour.
    row.limit = {3, 5, 4};
    Fight(1, Seal(kOrange, 4));
    Fight(2, Seal(kRed, 1));
    Fight(3, Seal(kOrange, 3));
    // A fighter without a seal still fills a place in the formation.
    Fight(4, nullptr);
    EXPECT_FALSE(manager.CanAcationStripe(nullptr, &row)) << "four fighters never do";
    Fight(5, Seal(kViolet, 5));
    EXPECT_FALSE(manager.CanAcationStripe(nullptr, &row)) << "orange with 3 stars and violet do not count";
    // Fight numbers its fighters from 100, so 102 is the third one. Its 3-star orange seal gives
    // way to a 5-star one, and with fighters 1 and 2 that makes three that count. Fighter 4 may
    // stay bare.
    SubSysSeal::Seals[102] = Seal(kOrange, 5);
    EXPECT_TRUE(manager.CanAcationStripe(nullptr, &row));
    EXPECT_FALSE(manager.CanAcationStripe(nullptr, nullptr));
}

TEST_F(SealRulesTest, TheAssistingHeroOpensOnlyWithFiveSealedFighters) {
    // Four sealed fighters, one short of a full formation, so the opening is refused with a
    // message and no menu.
    for (int hero = 1; hero <= 4; ++hero) Fight(hero, Seal(kViolet, 1));
    manager.OpenSuccorView();
    EXPECT_EQ(messages, std::vector<int>{SealManager::kSuccorClosedMessage});
    Fight(5, nullptr);
    EXPECT_FALSE(manager.SuccorIsOpen()) << "one fighter wears no seal";
    EXPECT_EQ(manager.MainHero(), nullptr);
    // The fifth fighter has uid 104; its seal is the last thing the opening waits for.
    SubSysSeal::Seals[104] = Seal(kViolet, 1);
    EXPECT_TRUE(manager.SuccorIsOpen());
    manager.OpenSuccorView();
    EXPECT_EQ(menus, std::vector<int>{SealManager::kSuccorSelectMenu}) << "no pair yet: the selection";
    // The uids stay 100 to 104, so every fighter keeps its seal and the feature stays open. Only
    // the hero ids change, which leaves the main hero as the reason for the refusal.
    formation = {{3, 100}, {4, 101}, {3, 102}, {4, 103}, {3, 104}};
    manager.OpenSuccorView();
    EXPECT_EQ(messages.back(), SealManager::kNoMainHeroMessage) << "no fighter is on the main-hero list";
    EXPECT_FALSE(manager.CanSuccor(4));
    EXPECT_TRUE(manager.CanSuccor(1));
}

TEST_F(SealRulesTest, BoughtDrawsPastThePriceListCostItsLastPrice) {
    SuccorModel& model = manager.model();
    // The prices are 10, 20 and 30, and the number of draws already bought picks the next one:
    // after one draw the price is 20. Three draws cost 20 + 30 + 30 = 80, as the third is past the
    // end of the list.
    model.buyNum = 1;
    EXPECT_EQ(model.getCost(), 20);
    EXPECT_EQ(model.getCost(3), 20 + 30 + 30);
    model.buyNum = 8;
    EXPECT_EQ(model.getCost(), 30);
    EXPECT_EQ(SuccorModel().leftFreeNum(), 0) << "no free draw before the data";
}

// A level's attribute line: the value scaled by the seal's factor, with one plus sign
// whether or not the attribute's format carries its own.
TEST(SealPropStrTest, ALevelsAttributeLineShowsTheScaledValueWithOneSign) {
    // This test has no fixture to install the attribute table, so it does so itself, before it
    // registers a value.
    Props::Testing::InstallTestTable();
    SealPropConfig row;
    row.props = {Props::PropStatic::Register(Props::PropId::AtkAdd, 5.f, 0)};
    // The row holds 5 and the factor is 2, which gives the 10 shown.
    EXPECT_EQ(PropStr(row, 2.f), "Attack [11d311]+10[-]") << "a format that carries its sign keeps one";
    row.props = {Props::PropStatic::Register(Props::PropId::Hp, 100.f, 0)};
    EXPECT_EQ(PropStr(row, 1.f), "HP [11d311]+100[-]");
    row.props.clear();
    EXPECT_EQ(PropStr(row, 1.f), "");
}

} // namespace
} // namespace Vek::Module::Seal::Testing
