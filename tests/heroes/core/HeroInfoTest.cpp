/*
 * Checks how a hero is made, from a packed key, as an owned hero or as a clone, and what is then
 * derived from it, such as its quality flags, stars, state signal and item holder. Most tests use
 * the table fixture, because creating a hero looks up its config row by id. The last one builds a
 * HeroVO straight from a row and needs no tables.
 */
#include "heroes/core/HeroEQModel.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroVO.h"
#include "tests/core/LogCapture.h"
#include "tests/heroes/core/HeroTestKit.h"

#include <algorithm>

using namespace Vek::Module::Hero;
using Testing::HeroTablesFixture;

namespace {

class HeroKeyTest : public HeroTablesFixture {};

// One packed key and what the parsed hero must report for it.
struct KeyCase {
    std::uint32_t key;
    bool legend, gold, violet, red, dark;
    int destiny, starLevel, color;
};

TEST_F(HeroKeyTest, PackedKeys) {
    // Layout of a key: id in bits 0 to 7, step from bit 8, potential from bit 16 and line from bit
    // 26. So key(1, 3, 180, 4) is 0x10B40301.
    auto key = [](unsigned id, unsigned step, unsigned potential, unsigned line) {
        return id | step << 8 | potential << 16 | line << 26;
    };
    const KeyCase cases[] = {
        {0x04960A03, true, true, false, false, false, 0, 1, 7},
        {key(1, 0, 180, 0), true, false, false, true, false, 0, 0, 6},
        {key(1, 3, 180, 4), true, true, true, true, true, 1, 3, 10},
        {key(1, 2, 180, 9), true, true, true, true, true, 0, 2, 10},
    };
    for (const KeyCase& c : cases) {
        auto hero = HeroInfo::ParseHero(c.key, 20);
        ASSERT_NE(hero, nullptr) << std::hex << c.key;
        EXPECT_EQ(hero->isLegend(), c.legend) << std::hex << c.key;
        EXPECT_EQ(hero->isGoldHero(), c.gold) << std::hex << c.key;
        EXPECT_EQ(hero->isViolethero(), c.violet) << std::hex << c.key;
        EXPECT_EQ(hero->isRedHero(), c.red) << std::hex << c.key;
        EXPECT_EQ(hero->isDarkhero(), c.dark) << std::hex << c.key;
        EXPECT_EQ(hero->darkHeroDestiny(), c.destiny) << std::hex << c.key;
        EXPECT_EQ(hero->starLevel(), c.starLevel) << std::hex << c.key;
        EXPECT_EQ(hero->color(), c.color) << std::hex << c.key;
        EXPECT_EQ(hero->heroProp->PropSet()->level(), 20);
    }
    // The first key again with its id byte set to 0: no hero has that id, so nothing is made.
    EXPECT_EQ(HeroInfo::ParseHero(0x04960A00, 1), nullptr);
}

TEST_F(HeroKeyTest, DarkStageBit19AloneIsNotDarkBit20Is) {
    auto hero = HeroInfo::CreateOwned(1, 7, false);
    // Neighbouring bits are tried one at a time, so a test of the wrong bit or of any non-zero
    // stage would fail.
    hero->heroVO->darkHeroStage = 1u << 19;
    EXPECT_FALSE(hero->isDarkhero());
    hero->heroVO->darkHeroStage = 1u << 20;
    EXPECT_TRUE(hero->isDarkhero());
}

TEST_F(HeroKeyTest, AStateSetToItsValueRaisesNothing) {
    auto hero = HeroInfo::CreateOwned(1, 7, false);
    int raised = 0;
    hero->stateSignal.AddListener([&](HeroState, HeroInfo*) { ++raised; });
    // A new hero is already Idle, so this sets the value it has and listeners hear nothing.
    hero->state(HeroState::Idle);
    EXPECT_EQ(raised, 0);
    hero->state(HeroState::Fight);
    EXPECT_EQ(raised, 1);
}

TEST_F(HeroKeyTest, ACloneKeepsTheMinionSlots) {
    auto hero = HeroInfo::CreateOwned(2, 7, false);
    hero->minionMain = 11;
    hero->minionSlave1 = 12;
    hero->minionSlave2 = 13;
    hero->minionMainLv = 1;
    hero->minionSlave1Lv = 2;
    hero->minionSlave2Lv = 3;
    auto copy = hero->Clone();
    // Six different values, so that two slots swapped in the copy would show up.
    EXPECT_EQ(std::tuple(copy->minionMain, copy->minionSlave1, copy->minionSlave2), std::tuple(11, 12, 13));
    EXPECT_EQ(std::tuple(copy->minionMainLv, copy->minionSlave1Lv, copy->minionSlave2Lv),
              std::tuple(1, 2, 3));
    EXPECT_EQ(copy->uid(), 7u);
}

TEST_F(HeroKeyTest, RangeTypeZeroGivesAHeroWithoutAttributes) {
    // The capture must exist before the hero is created, since creation is what logs the message.
    Vek::Core::Testing::LogCapture log;
    auto hero = HeroInfo::CreateOwned(9, 7, true);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroProp, nullptr);
    // With no attributes to work from, the priority falls back to 0.
    EXPECT_EQ(hero->FormationPrio(), 0);
    EXPECT_EQ(log.Count("range type 0"), 1);
}

TEST_F(HeroKeyTest, AnUnknownIdIsLoggedAndGivesNothing) {
    Vek::Core::Testing::LogCapture log;
    EXPECT_EQ(HeroInfo::CreateInstance(77), nullptr);
    EXPECT_EQ(log.Count("not find heroConfig where id =77"), 1);
}

TEST_F(HeroKeyTest, StarLevelsAndColours) {
    // Stars run from 1 to 3 and start over: 3 gives 3, 4 gives 1, 6 gives 3 and 10 gives 1. Level
    // 0 stands outside the cycle and has none.
    const std::pair<int, int> levels[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {6, 3}, {10, 1}};
    for (auto [level, stars] : levels) EXPECT_EQ(HeroManager::StarLevel(level), stars) << level;
    EXPECT_EQ(HeroManager::StarColor(2), 5);
    EXPECT_EQ(HeroManager::StarColor(40), 3);
    EXPECT_EQ(HeroManager::GetCardNeedNum(3), 3);
    EXPECT_EQ(HeroManager::GetCardNeedNum(4), 6);
}

TEST(HeroGrowthStateTest, TheFirstUidMakesTheItemHolderOnceFromTheItemListsOfThatUid) {
    Vek::Core::PB::HeroConfig row;
    row.id(3);
    HeroVO vo(row);
    EXPECT_EQ(vo.eqModel(), nullptr) << "no uid, no holder";
    vo.uid(9);
    // The pointer is kept so that the check after the second uid can tell the same holder from a
    // new one with equal contents.
    HeroEQModel* made = vo.eqModel();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->upstepProps, IHeroItems::Current().GetPropItems(9));
    // The holder is made for the first uid only, so changing the uid later does not swap its item
    // lists.
    vo.uid(10);
    EXPECT_EQ(vo.eqModel(), made) << "a second uid makes nothing";
    const auto lists = vo.GrowthLists();
    EXPECT_NE(std::find(lists.begin(), lists.end(), made->upstepProps.front()), lists.end())
        << "the attribute tree binds the holder's lists";
}

} // namespace
