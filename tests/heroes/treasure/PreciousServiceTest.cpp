// The treasure service over a small set of tables: treasures 1 and 3 on the first floor
// (open level 10), 2 on the second (30), 4 on the third (50); three levels each (each
// level costs 10 x level of item 2, treasure 1's third level waits for the others at
// level 2); twelve runes for treasures 1 and 2, rune r wanting level 1 + (r - 1) / 4.

#include "proto/S_Precious_ForgeRes_0x991.h"
#include "proto/S_Precious_PutRes_0x990.h"
#include "proto/S_Precious_RecastRes_0x993.h"
#include "proto/S_Precious_UpgradeRes_0x992.h"
#include "tests/heroes/treasure/PreciousFixture.h"

namespace Vek::Module::Hero::Testing {
namespace {

// Drives the treasure service without windows or a network: a test puts red heroes in the roster,
// calls a query or hands over a reply built by hand, then reads the hero's fields, the signals or
// the calls the fixture recorded. The expected numbers rest on one rule: a hero's level and rune
// belong to the last treasure in its list, while earlier ones count as complete. Replies pack
// pairs of 16-bit halves into one word, with the hero's uid above the treasure id. Roster, service
// and tables are members of the fixture, so they last for one test.
class PreciousServiceTest : public PreciousTablesFixture {};

// Both ends are included, so Range(7, 12) gives six ids; a last below the first gives an empty
// list.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// A finished group gives way at once: rune 6 already shows 7 to 12, as 6 / 6 = 1 full group lies
// behind it. Rune 12 has no group after it, so the last six stay and no next rune is found.
TEST_F(PreciousServiceTest, ThePanelShowsTheGroupOfSixHoldingTheCurrentRune) {
    const struct {
        int rune;
        std::vector<int> shown;
        int next;
    } cases[] = {{0, Range(1, 6), 1}, {6, Range(7, 12), 7}, {8, Range(7, 12), 9}, {12, Range(7, 12), 0}};
    for (const auto& c : cases) {
        // The roster is not cleared between cases, so the uid grows with the rune (10, 16, 18, 22)
        // to keep the heroes apart.
        auto hero = Red(10 + static_cast<std::uint32_t>(c.rune), {1}, 3, c.rune);
        EXPECT_EQ(RuneIds(service.GetCurrentSixRuneConfigs(hero.get(), 1).get()), c.shown)
            << "rune " << c.rune;
        const PB::PreciousRuneConfig* next = service.GetNextRuneConfig(hero.get(), 1);
        EXPECT_EQ(next ? next->runeId() : 0, c.next) << "rune " << c.rune;
    }
    // An earlier treasure counts as complete: its last six, every rune, its top level.
    auto done = Red(30, {1, 2}, 1, 0);
    // Level 1 and rune 0 describe treasure 2, the last in the list, and must not leak into the
    // answers for treasure 1.
    EXPECT_EQ(RuneIds(service.GetCurrentSixRuneConfigs(done.get(), 1).get()), Range(7, 12));
    EXPECT_EQ(service.GetPreciousLevel(done.get(), 1), 3);
    EXPECT_TRUE(service.IsPreciousFullUpgrade(done.get(), 1));
    // The quality is that of rune 12: 1 + (12 - 1) / 6 = 2.
    EXPECT_EQ(service.GetPreciousQuality(done.get(), 1), 2);
    EXPECT_EQ(service.GetCurrentSixRuneConfigs(done.get(), 3), nullptr) << "not held";
}

TEST_F(PreciousServiceTest, FloorsOpenOnlyWhenFiveRedHeroesHaveFinishedTheFloor) {
    auto first = Red(1, {}, 0, 0);
    EXPECT_EQ(service.GetHeroMaxFloor(first.get()), 1) << "no treasure yet";
    first->heroVO->preciousIds = {1};
    first->heroVO->currentPreciousLevel = 3;
    first->heroVO->currentPreciousRuneId = 12;
    ASSERT_TRUE(service.IsPreciousFullUpgrade(first.get(), 1));
    EXPECT_EQ(service.GetHeroMaxFloor(first.get()), 1) << "alone";
    // The level row 3 of treasure 1 waits for the others; with fewer than five red heroes
    // it is blocked for everyone, the rows without a limit never.
    first->heroVO->currentPreciousLevel = 2;
    // At level 2 the next row is level 3, the one that carries a limit; the check looks at the row
    // to be bought, not at the level reached.
    EXPECT_TRUE(service.isPreciousUpgradeLevelLimited(first.get(), 1));
    auto other = Red(2, {3}, 1, 0);
    EXPECT_FALSE(service.isPreciousUpgradeLevelLimited(other.get(), 3));

    first->heroVO->currentPreciousLevel = 3;
    std::vector<std::shared_ptr<HeroInfo>> team{first, other};
    // Uids 3 to 5 bring the red heroes to five with the first two, so the head count alone no
    // longer explains a refusal.
    for (std::uint32_t uid = 3; uid <= 5; ++uid) team.push_back(Red(uid, {3}, 3, 0));
    EXPECT_EQ(service.GetHeroMaxFloor(first.get()), 1) << "treasure 3 of the others is not complete";
    // With treasure 2 appended, treasure 3 is no longer the last and counts as complete, whatever
    // level the hero carries.
    for (const auto& hero : team)
        if (hero != first) hero->heroVO->preciousIds = {3, 2};
    EXPECT_EQ(service.GetHeroMaxFloor(first.get()), 2) << "five heroes, each beyond floor one";
    // Floor two opens at 30; the fixture's usual account level of 40 had met that.
    accountLevel = 20;
    EXPECT_EQ(service.GetHeroMaxFloor(first.get()), 1) << "the account level has not reached floor two";
}

TEST_F(PreciousServiceTest, APutReportsTheChangedPositions) {
    auto hero = Red(7, {1});
    // The status is a set of bits: from 3 (binary 011) to 7 (111) the one changed bit is 4, which
    // is what the signal carries.
    hero->heroVO->currentForgeStatus = 3;
    std::vector<unsigned> changed;
    const auto id = PreciousSignal::Get().putSignal.AddListener(
        [&changed](int, int, unsigned bits) { changed.push_back(bits); });
    PB::S_Precious_PutRes_0x990 reply;
    reply.result = 0;
    reply.state(7);
    reply.id(7u << 16 | 1u);
    service.OnPreciousPut(reply);
    // The listener writes to a local vector by reference, so it must be gone before the test
    // returns.
    PreciousSignal::Get().putSignal.RemoveListener(id);
    EXPECT_EQ(hero->heroVO->currentForgeStatus, 7u);
    EXPECT_EQ(changed, std::vector<unsigned>{4});
}

TEST_F(PreciousServiceTest, RepliesRecomputeTheHeroTheyNameAndTypeTwoIsALevelStep) {
    auto shown = Red(5, {3}, 1, 0);
    auto named = Red(6, {1}, 1, 0);
    // The selected hero differs from the one the reply names, which shows that the uid in the
    // reply decides who is changed.
    service.model().selectHero = shown;
    std::vector<std::string> signals;
    auto& hub = PreciousSignal::Get();
    const int upgraded =
        hub.upgradeSignal.AddListener([&signals](int, int, int) { signals.push_back("upgrade"); });
    const int runed = hub.runedSignal.AddListener([&signals](int, int, int) { signals.push_back("rune"); });
    PB::S_Precious_UpgradeRes_0x992 reply;
    reply.result = 0;
    reply.id(6u << 16 | 1u);
    for (std::uint32_t type : {2u, 1u}) {
        reply.type(type);
        // The upper half is the level and the lower half the rune: 0x00020005 is level 2 with rune
        // 5. The second pass moves the rune to 6.
        reply.level(0x00020000u | (type == 2 ? 5u : 6u));
        service.OnPreciousUpgrade(reply);
    }
    hub.upgradeSignal.RemoveListener(upgraded);
    hub.runedSignal.RemoveListener(runed);
    EXPECT_EQ(signals, (std::vector<std::string>{"upgrade", "rune"}));
    EXPECT_EQ(named->heroVO->currentPreciousLevel, 2);
    EXPECT_EQ(named->heroVO->currentPreciousRuneId, 6);
    // Level 2 gives 100 x 2 and runes 1 to 6 give their own ids, 1 + 2 + ... + 6 = 21.
    EXPECT_DOUBLE_EQ(Sum(*named), 200 + 21) << "level 2 and runes 1 to 6";
    EXPECT_DOUBLE_EQ(Sum(*shown), 0) << "the shown hero was not named";

    PB::S_Precious_ForgeRes_0x991 forged;
    forged.result = 0;
    forged.id(5u << 16 | 3u);
    forged.type(1);
    service.OnPreciousForge(forged);
    EXPECT_EQ(shown->heroVO->currentPreciousLevel, 1);
    EXPECT_DOUBLE_EQ(Sum(*shown), 100);
    // Type 0 appends the treasure and starts it at level 0, whereas type 1 above left a forged
    // treasure at level 1.
    forged.type(0);
    forged.id(5u << 16 | 2u);
    service.OnPreciousForge(forged);
    EXPECT_EQ(shown->heroVO->preciousIds, (std::vector<int>{3, 2}));
    EXPECT_EQ(shown->heroVO->currentPreciousLevel, 0) << "chosen, not forged";
}

// A word names a hero and its new treasure. Two full words swap 5 and 3; a second word with uid 0
// changes hero 7 alone; a single word changes nobody.
TEST_F(PreciousServiceTest, ARecastSwapsWithTheHeroThatHeldTheOtherTreasure) {
    const struct {
        std::vector<std::uint32_t> words;
        std::vector<int> seven, nine;
    } cases[] = {
        {{0x00070003, 0x00090005}, {3}, {5}}, {{0x00070003, 0x00000005}, {3}, {3}}, {{0x00070003}, {5}, {3}}};
    for (const auto& c : cases) {
        roster.Clear();
        auto seven = Red(7, {5}, 1, 0);
        auto nine = Red(9, {3}, 1, 0);
        PB::S_Precious_RecastRes_0x993 reply;
        reply.result = 0;
        reply.id = c.words;
        service.OnPreciousRecast(reply);
        EXPECT_EQ(seven->heroVO->preciousIds, c.seven) << c.words.size() << " words";
        EXPECT_EQ(nine->heroVO->preciousIds, c.nine) << c.words.size() << " words";
        EXPECT_EQ(seven->heroVO->currentPreciousLevel, 1) << "a recast changes only ids";
    }
}

TEST_F(PreciousServiceTest, OneKeyHoldsEachLevelsCostOnItsOwn) {
    auto hero = Red(8, {1}, 1, 4); // the next rune 5 wants level 2
    // One item 7 pays for rune 5, and 20 of item 2 pay for the level 2 it wants.
    held[7] = 1;
    held[2] = 20;
    EXPECT_TRUE(service.IsHaveOneKey(hero.get(), 1));
    held[2] = 19;
    EXPECT_FALSE(service.IsHaveOneKey(hero.get(), 1)) << "level 2 costs 20";
    // At level 2 the rune needs no further level, so the 19 of item 2 no longer matter and the
    // missing item 7 decides.
    held[7] = 0;
    hero->heroVO->currentPreciousLevel = 2;
    EXPECT_FALSE(service.IsHaveOneKey(hero.get(), 1)) << "the rune's own cost";
}

TEST_F(PreciousServiceTest, TheWindowOpensOnlyWithARedHeroFromTheFirstFloorsLevel) {
    auto hero = Red(4, {1}, 1, 0);
    accountLevel = 5;
    service.OpenPreciousView(nullptr, false, 0);
    EXPECT_EQ(messages, std::vector<int>{1305}) << "own heroes below the first floor";
    accountLevel = 10;
    service.OpenPreciousView(nullptr, false, 0);
    EXPECT_EQ(opened, std::vector<int>{400});

    messages.clear();
    const PreciousService::HeroList others{hero};
    // For another player's heroes the level passed in is tested, not the account level: 9 is
    // refused although the account stands at 10, the first floor's level.
    service.OpenPreciousView(&others, true, 9);
    const PreciousService::HeroList none;
    service.OpenPreciousView(&none, true, 20);
    EXPECT_EQ(messages, (std::vector<int>{23, 1305}));
    service.OpenPreciousView(&others, true, 20);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->menuId, 400);
    EXPECT_TRUE(requests[0]->isIgnoreLevel);
    ASSERT_EQ(requests[0]->parameters->size(), 2u);
    // The cast throws unless the second parameter holds exactly a bool, so the type is checked
    // along with the value.
    EXPECT_TRUE(std::any_cast<bool>((*requests[0]->parameters)[1]));
}

TEST_F(PreciousServiceTest, ForgedTreasuresGiveTheirEffectsInFloorOrder) {
    auto hero = Red(3, {3, 1}, 0, 0);
    auto rows = service.GetActivatedForgeConfigs(hero.get());
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 1u) << "the last treasure is chosen, not forged";
    // The fixture builds the text from the id, so "93,1" identifies treasure 3.
    EXPECT_EQ((*rows)[0]->buff(), "93,1");
    hero->heroVO->currentPreciousLevel = 1;
    EXPECT_EQ(service.GetActivatedForgeConfigs(hero.get())->size(), 2u);
    EXPECT_EQ(service.GetForgeConfigsByFloor(1)->size(), 2u);
    EXPECT_EQ(service.GetForgeConfigsByFloor(3)->size(), 1u);
    EXPECT_EQ(service.GetForgeConfigsByFloor(4), nullptr);
    EXPECT_EQ(service.RecastGoldCount(), 50);
}

} // namespace
} // namespace Vek::Module::Hero::Testing
