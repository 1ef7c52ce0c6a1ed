/*
 * Checks a hero's step-up model against the small tables of the test kit: which steps and slots
 * feed the property list, what state each record reports, when changes are announced and what a
 * step costs. A test makes a hero with a step level and a mask of open slots, then reads the model
 * through the fixture. Each step and slot adds a different Hp, so one sum shows which rows were
 * taken. Readiness and card picking also need copies in the fixture's roster.
 */
#include "heroes/core/HeroPropSet.h"
#include "tests/heroes/upstep/UpstepTestKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

using UpstepModelTest = UpstepFixture;

// Step rows carry 1000 x level, slot rows their slot level (1 to 18).
TEST_F(UpstepModelTest, TheStepUpListHoldsTheReachedStepsAndSlots) {
    // `bits` is the mask of open slots at the hero's level, bit 0 for slot 0. `colours` is how
    // many zero thresholds are installed, which caps the colour the hero reaches.
    struct Case {
        const char* name;
        int level, bits, colours;
        double sum;
        int currentLevel;
        bool top;
    };
    // A slot's level is 6 x step level + slot + 1. At level 2 with bit 0 set, steps 1 and 2 give
    // 3000, the twelve slots already passed give 1 + ... + 12 = 78, and slot 0 gives 13. In the
    // last case step 3 has colour 6 but the hero stops at 5, so level 2 is the top and its 63 open
    // bits add nothing.
    const Case cases[] = {
        {"level 0, slots 0 and 2 open", 0, 5, 6, 1 + 3, 1, false},
        {"level 2, slot 0 open", 2, 1, 6, 3000 + 78 + 13, 3, false},
        {"level 3 at the top: steps 1-3, slots of levels 0-2", 3, 0, 6, 6000 + 171, 3, true},
        {"level 2 with step 3 coloured above the hero: the top", 2, 63, 5, 3000 + 78, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utils::ColorUtil::PotentialFix() = std::vector<int>(static_cast<std::size_t>(c.colours), 0);
        auto hero = Owned(2, 7, c.level, c.bits);
        HeroUpstepModel& model = Model(*hero);
        EXPECT_EQ(Sum(*hero), c.sum);
        ASSERT_NE(model.CurrentUpstepVO(), nullptr);
        EXPECT_EQ(model.CurrentUpstepVO()->level(), c.currentLevel);
        EXPECT_EQ(model.AtTop(), c.top);
        for (const auto& record : model.upsteps())
            EXPECT_EQ(record->State() == StarState::ACTIVED, record->level() <= c.level) << record->level();
    }
}

TEST_F(UpstepModelTest, TheReachedStepIsNoneBeforeTheFirstStepUpAndTheStepOfTheLevelAfter) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        auto hero = Owned(2, 7, level, 0);
        UpstepVO* reached = Model(*hero).MaxOpenedUpstepVO();
        // Level 0 has no reached step, so the null result is checked and the level read below is
        // skipped.
        if (level == 0) {
            EXPECT_EQ(reached, nullptr);
            EXPECT_EQ(hero->heroVO->starLevel(), 0);
            continue;
        }
        ASSERT_NE(reached, nullptr);
        EXPECT_EQ(reached->level(), level);
    }
}

TEST_F(UpstepModelTest, AStepShowsInTheDirectoryOnceTheAttributeLevelReachesItsLimit) {
    auto hero = Owned(2, 7, 0, 0);
    ASSERT_NE(hero->heroProp, nullptr);
    UpstepVO& step = *Model(*hero).upsteps().front();
    // The limit is written into the row the record itself refers to, so `DirCanShow` sees it
    // without a rebuild. The limit is inclusive: 29 hides the step, 30 shows it.
    auto& row = const_cast<PB::HeroUpstepItemConfig&>(step.itemConfig());
    row.dirLevelLimit(30);
    for (const auto& [level, shown] : {std::pair{29, false}, std::pair{30, true}, std::pair{31, true}}) {
        SCOPED_TRACE(level);
        hero->heroProp->PropSet()->level(level);
        EXPECT_EQ(step.DirCanShow(), shown);
    }
}

TEST_F(UpstepModelTest, AtTheTopTheSlotsShowThePreviousLevelOpenAndEnded) {
    auto hero = Owned(2, 7, 3, 0);
    Sum(*hero);
    for (int i = 0; i < HeroUpstepModel::kSlots; ++i) {
        GrowupVO& slot = Model(*hero).GetGrowupVO(i);
        EXPECT_TRUE(slot.open());
        EXPECT_TRUE(slot.isEnd);
        ASSERT_NE(slot.config(), nullptr);
        // No slots follow step 3, so the ones of level 2 stay on show: 6 x 2 + 0 + 1 = 13 for slot
        // 0, up to 18 for slot 5, open although the hero's bits are 0.
        EXPECT_EQ(slot.config()->level(), 13 + i);
        EXPECT_EQ(slot.GetGrowupState(), HeroGrowState::ACTIVED_OR_WAIT);
    }
}

TEST_F(UpstepModelTest, TheSameLevelAndEmptySlotBitsRaiseNothing) {
    auto hero = Owned(2, 7, 1, 0);
    HeroUpstepModel& model = Model(*hero);
    int upsteps = 0, growups = 0;
    model.upstepChange.AddListener([&] { ++upsteps; });
    model.growUpChange.AddListener([&] { ++growups; });
    hero->heroVO->SetUpstepLevel(1);
    hero->heroVO->SetGrowupLevel(0);
    EXPECT_EQ(upsteps, 0);
    EXPECT_EQ(growups, 0);
    // Two bits open in one call, yet that is one notice. The counts are read after both setters,
    // so they also show that stepping up raises no slot notice.
    hero->heroVO->SetGrowupLevel(3);
    hero->heroVO->SetUpstepLevel(2);
    EXPECT_EQ(growups, 1);
    EXPECT_EQ(upsteps, 1);
    // Going down takes the records above back.
    hero->heroVO->SetUpstepLevel(0);
    EXPECT_EQ(model.GetUpstepVO(1)->State(), StarState::CAN_NOT_ACTIVED);
    EXPECT_FALSE(model.GetUpstepVO(3)->isEnd());
}

TEST_F(UpstepModelTest, AllSlotsOpenMakeTheNextStepTakable) {
    // 62 is 63 without bit 0, so one slot is closed. With all six open the state turns to
    // CAN_ACTIVED although none of the step's items are held; stock is judged by
    // `CheckTotalItemNum`.
    auto hero = Owned(2, 7, 0, 62);
    EXPECT_EQ(Model(*hero).CurrentUpstepVO()->State(), StarState::CAN_NOT_ACTIVED);
    hero->heroVO->SetGrowupLevel(63);
    EXPECT_EQ(Model(*hero).CurrentUpstepVO()->State(), StarState::CAN_ACTIVED);
}

TEST_F(UpstepModelTest, AHeroWithoutStepRecordsReadsAsTheTop) {
    // Hero 3 has no rows of its own in `hero_upstep_prop`, and the shared item rows alone make no
    // records.
    auto hero = Owned(3, 8, 0, 0);
    HeroUpstepModel& model = Model(*hero);
    EXPECT_TRUE(model.upsteps().empty());
    EXPECT_EQ(model.CurrentUpstepVO(), nullptr);
    EXPECT_TRUE(model.AtTop());
    EXPECT_FALSE(model.CheckTotalItemNum());
    EXPECT_EQ(Sum(*hero), 0);
    hero->heroVO->SetUpstepLevel(1); // no crash, nothing to reach
    EXPECT_EQ(model.CurrentUpstepVO(), nullptr);
}

TEST_F(UpstepModelTest, ReadinessNeedsTheAccountTheLimitsTheItemsAndAFreeCard) {
    auto hero = Owned(2, 7, 0, 62); // slot 0 still closed: item 501 x1
    roster.AddHero(hero);
    for (int i = 0; i < 4; ++i) roster.AddHero(Owned(3, 20 + static_cast<std::uint32_t>(i), 0, 0));
    HeroUpstepModel& model = Model(*hero);
    StockStepOne();
    // Everything for step 1 is in stock, but the closed slot's cost counts too. Holding item 501
    // is enough; the slot need not be opened first.
    EXPECT_FALSE(model.CheckTotalItemNum()) << "slot 0's item is missing";
    items->Set(501, 1);
    EXPECT_TRUE(model.CheckTotalItemNum());

    struct Case {
        const char* name;
        std::function<void()> change, undo;
    };
    // Each case breaks one condition and restores it. Account level 54 passes the general limit of
    // 50 and fails only the row's 55. Uid 99 is the one spare copy of hero 2, so spoiling it
    // leaves no card; a single open slot already counts as raised.
    const Case cases[] = {
        {"account below 50", [] { HeroInfo::accountLevel = 49; }, [] { HeroInfo::accountLevel = 60; }},
        {"account below the row's 55", [] { HeroInfo::accountLevel = 54; },
         [] { HeroInfo::accountLevel = 60; }},
        {"dark destiny level - 1 below the limit",
         [&] { const_cast<PB::HeroUpstepItemConfig&>(model.CurrentUpstepVO()->itemConfig()).darkLimit(1); },
         [&] { const_cast<PB::HeroUpstepItemConfig&>(model.CurrentUpstepVO()->itemConfig()).darkLimit(0); }},
        {"carmot blood below the limit",
         [&] { const_cast<PB::HeroUpstepItemConfig&>(model.CurrentUpstepVO()->itemConfig()).carmotLimit(1); },
         [&] {
             const_cast<PB::HeroUpstepItemConfig&>(model.CurrentUpstepVO()->itemConfig()).carmotLimit(0);
         }},
        {"fewer than five heroes at the step limit",
         [&] { const_cast<PB::HeroUpstepItemConfig&>(model.CurrentUpstepVO()->itemConfig()).stepLimit(1); },
         [&] { const_cast<PB::HeroUpstepItemConfig&>(model.CurrentUpstepVO()->itemConfig()).stepLimit(0); }},
        {"step items short", [&] { items->Set(901, 1); }, [&] { items->Set(901, 2); }},
        {"the copy is raised", [&] { roster.Find(99)->heroVO->InitLevel(0, 1); },
         [&] { roster.Find(99)->heroVO->InitLevel(0, 0); }},
        {"the copy is a legend", [&] { roster.Find(99)->isLegend(true); },
         [&] { roster.Find(99)->isLegend(false); }},
        {"the copy wears a refined accessory", [&] { items->refined[99] = true; },
         [&] { items->refined.clear(); }},
    };
    // The check after the undo proves that the change alone caused the refusal and that the next
    // case starts from a ready hero.
    for (const Case& c : cases) {
        c.change();
        EXPECT_FALSE(model.CheckTotalItemNum()) << c.name;
        c.undo();
        EXPECT_TRUE(model.CheckTotalItemNum()) << c.name << " undone";
    }
}

TEST_F(UpstepModelTest, AStepWithCardsCostsTheCardAndTheFirstItemOnly) {
    PB::HeroUpstepItemConfig row;
    row.cardNum(2);
    EXPECT_EQ(HeroUpstepModel::items(row, 4), (std::vector<ItemCost>{{17004, 2}})) << "no configured item";
    row.itemsconfig.push_back(Cost(901, 3));
    row.itemsconfig.push_back(Cost(902, 1));
    // With cards asked, the card comes first and item 902 is dropped. Without cards, both
    // configured items are charged.
    EXPECT_EQ(HeroUpstepModel::items(row, 4), (std::vector<ItemCost>{{17004, 2}, {901, 3}}));
    row.cardNum(0);
    EXPECT_EQ(HeroUpstepModel::items(row, 4), (std::vector<ItemCost>{{901, 3}, {902, 1}}));
}

TEST_F(UpstepModelTest, CardPickingWarnsAboutRaisedCopiesAndSkipsTheHeroItself) {
    auto hero = Owned(2, 7, 0, 0);
    roster.AddHero(hero);
    roster.AddHero(Owned(2, 30, 0, 0));
    roster.AddHero(Owned(2, 31, 1, 0));
    // Starts true so that the false below proves the call writes the flag. Asked for one card, it
    // prefers the unraised copy 30; asked for two, it must take 31 and warns.
    bool waring = true;
    auto picked = HeroManager::GetCardHeroList(*hero->heroVO, waring, 2, 1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->uid(), 30u);
    EXPECT_FALSE(waring);
    picked = HeroManager::GetCardHeroList(*hero->heroVO, waring, 2, 2);
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_TRUE(waring) << "copy 31 has stepped up";
}

} // namespace
} // namespace Vek::Module::Hero::Testing
