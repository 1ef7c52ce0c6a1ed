// The squad order window's squad: squad words read and written, the choosable heroes of
// the squad keys, the squad limit, and the formations offered, over heroes 3, 5, 7 and
// 18 (formation values 4, 1, 2, 3) and formations 1 to 5 open at level 1.

#include "battle/core/data/UnitRecords.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/formation/FormationTables.h"
#include "heroes/formationview/SquadOrder.h"
#include "heroes/formationview/SquadWord.h"
#include "tests/heroes/core/HeroTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::UIFormation {
namespace {

namespace PB = Vek::Core::PB;

// A squad word keeps the formation in its low four bits and six hero ids in the bytes above, the
// first at bit 4. For 0x7052 the low digit gives formation 2; the rest, 0x705, splits into bytes
// 0x05 and 0x07, heroes 5 and 7. A formation of 0 reads as 1, and the twelve bits above the sixth
// byte are ignored.
TEST(SquadWordTest, WordsReadAsFormationAndSixHeroBytes) {
    const struct {
        std::uint64_t word;
        int formation;
        std::vector<int> heroes;
    } cases[] = {
        {0, 1, {}},
        {0x125, 5, {18}},
        {0x7052, 2, {5, 7}},
        {0x3'0200'0105ull, 5, {16, 32, 48}}, // a 0 byte between members is no hero
        {0xFFFF'FFFF'FFFF'FFFFull, 15, {255, 255, 255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SquadWord::FormationOf(c.word), c.formation) << std::hex << c.word;
        EXPECT_EQ(SquadWord::HeroIds(c.word), c.heroes) << std::hex << c.word;
    }
    EXPECT_EQ(SquadWord::Compose(2, {5, 7}), 0x7052u);
    // A seventh member would land on the formation bits; it is left out.
    EXPECT_EQ(SquadWord::Compose(1, {1, 1, 1, 1, 1, 1, 9}), SquadWord::Compose(1, {1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(SquadWord::FormationOf(SquadWord::Compose(3, {1, 2, 3, 4, 5, 6, 7, 8})), 3);
}

// Gives the heroes and formations the squad tests count on. The second number of a pair is the
// hero's formation value, by which the lists are sorted and the field is ordered.
void AddSquadTables(Core::Testing::BundleBuilder& bundle) {
    std::vector<PB::HeroConfig> heroes;
    const std::pair<int, unsigned> rows[] = {{3, 4}, {5, 1}, {7, 2}, {18, 3}};
    for (const auto& [id, formation] : rows) heroes.push_back(Hero::Testing::HeroRow(id, 100, 1, formation));
    std::vector<PB::FormationConfig> formations;
    for (int id : {1, 2, 3, 4, 5, 16}) {
        PB::FormationConfig row;
        row.id(id);
        // Formation 16 exists but never opens: its id does not fit a squad word.
        row.openLev(id < 16 ? 1 : 99);
        formations.push_back(std::move(row));
    }
    bundle.Table("hero", heroes).Table("formation", formations);
}

// Loads the tables, then readies the formation model over them. Config and layout are declared
// before the model because it keeps pointers to both, and members are destroyed in reverse order.
class SquadOrderTest : public ::testing::Test {
protected:
    SquadOrderTest() {
        Core::Testing::BundleBuilder bundle;
        AddSquadTables(bundle);
        const Engine::AssetPtr asset = bundle.Asset();
        // The callback runs inside the call and gets the same bundle for whichever table is asked
        // for, so the tables are there as soon as Initialize returns.
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        Hero::RegisterHeroTables(config);
        RegisterFormationTables(config);
        config.Initialize();
        tables.configManager = &config;
        tables.Initialize();
        // Cells that are not listed hold 9, which is none of the orders 0 to 4. The five places
        // then receive those orders one by one, so place 15 gets order 3.
        layout.grid.assign(30, 9);
        const int places[] = {0, 2, 4, 15, 17};
        for (int order = 0; order < 5; ++order) layout.grid[static_cast<std::size_t>(places[order])] = order;
        model.cm = &config;
        // One layout answers for all formation ids, so the field places in these tests do not
        // depend on the formation shown.
        model.ports.layoutOf = [this](int) -> const Battle::FormationData* { return &layout; };
        model.ports.accountLevel = [] { return 1; };
        model.Initialize();
    }
    // Lists the hero ids in slot order. The squad has a slot for each possible member, and a free
    // one is null, so those are skipped.
    std::vector<int> Squad() const {
        std::vector<int> ids;
        for (const FormHeroPtr& record : squad.currentHeroes())
            if (record) ids.push_back(static_cast<int>(record->heroInfo()->config.id()));
        return ids;
    }

    Core::ConfigManager config;
    Hero::HeroConfigManager tables;
    Battle::FormationData layout;
    FormationModel model;
    SquadOrder squad;
};

TEST_F(SquadOrderTest, FourKeysOfOneHeroGiveFourKindsAndOneRecord) {
    // The low byte of a key is the hero id and the bits above it the kind: 259 is 256 + 3, 515 is
    // 512 + 3 and 771 is 768 + 3, so all four name hero 3 as kinds 0 to 3. The word 0x35 means
    // formation 5 with hero 3.
    ASSERT_TRUE(squad.Init({.keys = "3,259,515,771", .word = 0x35, .maxNum = 5}, model));
    ASSERT_EQ(squad.heros().size(), 4u);
    const auto& kinds = squad.heros();
    EXPECT_FALSE(kinds[0]->isLegend() || kinds[0]->redFlag || kinds[0]->violetFlag);
    EXPECT_TRUE(kinds[1]->isLegend());
    EXPECT_TRUE(kinds[2]->redFlag);
    EXPECT_TRUE(kinds[3]->violetFlag);
    EXPECT_EQ(kinds[0]->rawStarColor, 4);
    EXPECT_EQ(kinds[2]->rawStarColor, 6);
    EXPECT_EQ(kinds[3]->rawStarColor, 8);
    EXPECT_EQ(squad.UpdateHeroList().size(), 1u);
    // Hero 3 is in the squad once, though two keys name it.
    EXPECT_EQ(Squad(), (std::vector<int>{3}));
    EXPECT_EQ(squad.current()->id(), 5);
}

TEST_F(SquadOrderTest, TheLimitTakesTheFirstMatchingKeysAndRefusesMore) {
    // Squad ids 5, 7, 18, 3; at most three members.
    ASSERT_TRUE(
        squad.Init({.keys = "3,18,7,5", .word = SquadWord::Compose(1, {5, 7, 18, 3}), .maxNum = 3}, model));
    // The order of the keys decides who gets in, not the order in the word. Hero 5 comes first in
    // the word but last among the keys, so the three places are gone before its turn.
    EXPECT_EQ(Squad(), (std::vector<int>{3, 18, 7}));
    EXPECT_EQ(squad.selected(), 3);
    const auto& listed = squad.UpdateHeroList();
    ASSERT_EQ(listed.size(), 4u);
    // Members first, the higher formation value first: 3 (4), 18 (3), 7 (2); then hero 5.
    EXPECT_EQ(listed.back()->heroInfo()->config.id(), 5u);
    // The list is not refreshed between these clicks, so front() stays hero 3 and back() hero 5
    // while their status changes. Freeing hero 3 empties slot 0, and hero 5 then takes that slot
    // instead of being added at the end.
    EXPECT_EQ(squad.OnClickHero(listed.back()), SquadOrder::kFullMessage);
    EXPECT_EQ(squad.OnClickHero(listed.front()), 0);
    EXPECT_EQ(listed.front()->status(), FormHeroInfo::kFree);
    EXPECT_EQ(squad.OnClickHero(listed.back()), 0);
    EXPECT_EQ(listed.back()->status(), FormHeroInfo::kSelected);
    EXPECT_EQ(Squad(), (std::vector<int>{5, 18, 7}));
}

TEST_F(SquadOrderTest, AConfirmWritesTheSquadInFieldOrder) {
    ASSERT_TRUE(squad.Init({.keys = "7,5", .word = 0x7052, .maxNum = 3}, model));
    // Confirm works from the field, so UpdateField has to run after a change to the squad and
    // before the confirm. The keys name 7 first, yet the word comes out as 5, 7, since hero 5 has
    // the lower formation value.
    squad.UpdateField(squad.currentData());
    // Starting at -1 shows that Confirm itself writes the 0 on success.
    int message = -1;
    EXPECT_EQ(squad.Confirm(message), std::optional<std::uint64_t>(0x7052));
    EXPECT_EQ(message, 0);
    // Everyone out: nothing on the field.
    for (const FormHeroPtr& record : squad.UpdateHeroList()) squad.OnClickHero(record);
    squad.UpdateField(squad.currentData());
    EXPECT_FALSE(squad.Confirm(message));
    EXPECT_EQ(message, SquadOrder::kEmptyFieldMessage);
}

TEST_F(SquadOrderTest, OfferedFormationsWinOverTheWordsFormationAndBadInputIsSafe) {
    // The word 0x53 asks for formation 3, which is not on offer, so the first offered one, 4, is
    // shown at index 0.
    ASSERT_TRUE(squad.Init({.keys = "5", .word = 0x53, .maxNum = 9, .formations = "4,2"}, model));
    ASSERT_NE(squad.current(), nullptr);
    EXPECT_EQ(squad.current()->id(), 4);
    EXPECT_EQ(squad.currentIndex(), 0);
    EXPECT_EQ(squad.opened().size(), 2u);
    // A squad larger than the word holds is cut to six.
    EXPECT_EQ(squad.maxNum(), SquadWord::kMaxMembers);
    EXPECT_FALSE(squad.Init({.keys = "", .word = 0, .maxNum = 5}, model));
    EXPECT_FALSE(squad.Init({}, model));
    // Entries that are no number and hero ids without a row are left out.
    ASSERT_TRUE(squad.Init({.keys = "x,5,,99", .word = 0, .maxNum = 5, .formations = "7,1"}, model));
    EXPECT_EQ(squad.heros().size(), 1u);
    EXPECT_EQ(squad.current(), nullptr);
    // The empty entry stands first among the offered ones: one step right shows formation 1.
    EXPECT_EQ(squad.currentIndex(), 0);
    squad.Move(squad.currentIndex() + 1, model);
    ASSERT_NE(squad.current(), nullptr);
    EXPECT_EQ(squad.current()->id(), 1);
}

// The story formation window's squad: hero words with a fixed bit, a grade and stars.
constexpr int kFixed = 1 << 9;
// Builds a request whose keys are read as story hero words; the other tests leave form at its
// default and get the squad keys.
SquadOrderRequest Story(std::string words, std::uint64_t word, int maxNum) {
    return {.form = SquadOrderRequest::KeyForm::StoryHeroWord,
            .keys = std::move(words),
            .word = word,
            .maxNum = maxNum};
}

TEST_F(SquadOrderTest, StoryWordsCarryGradeStarsAndFixedMembers) {
    // The middle word is 18 + 512 + 4096 + 114688 = 119314: hero 18 in the low byte, the fixed bit
    // 9, grade 4 from bit 10 and 7 stars from bit 14. Grade 4 sets the legend, red, gold and
    // violet flags but not carmot.
    const std::string words = "5," + std::to_string(18 | kFixed | (4 << 10) | (7 << 14)) + ",7";
    ASSERT_TRUE(squad.Init(Story(words, 0, 5), model));
    EXPECT_EQ(squad.current()->id(), 1) << "a squad word of 0 means formation 1";
    EXPECT_EQ(Squad(), (std::vector<int>{18})) << "only the fixed member";
    const auto& fixed = squad.heros()[1];
    EXPECT_TRUE(fixed->isLegend() && fixed->redFlag && fixed->goldFlag && fixed->violetFlag);
    EXPECT_FALSE(fixed->carmotFlag);
    EXPECT_EQ(fixed->rawStarLevel, 7);
    const auto& listed = squad.UpdateHeroList();
    const auto chief = std::find_if(listed.begin(), listed.end(),
                                    [](const FormHeroPtr& r) { return r->heroInfo()->config.id() == 18u; });
    ASSERT_NE(chief, listed.end());
    EXPECT_EQ(squad.OnClickHero(*chief), SquadOrder::kChiefMessage);
    EXPECT_EQ((*chief)->status(), FormHeroInfo::kSelected) << "a fixed member stays";
}

TEST_F(SquadOrderTest, StoryCandidatesGoByPriorityAndIdWhereTheSquadWindowWeighsColour) {
    const auto ids = [this] {
        std::vector<int> listed;
        for (const FormHeroPtr& record : squad.UpdateHeroList())
            listed.push_back(static_cast<int>(record->heroInfo()->config.id()));
        return listed;
    };
    // Hero 5 outshines hero 3; neither is in the squad.
    ASSERT_TRUE(squad.Init(Story("3,5", 0, 5), model));
    // The record of the second key, hero 5, is changed after Init, and UpdateHeroList sorts by the
    // values it finds when called. The second Init reads the keys anew, so the colour has to be
    // set again.
    squad.heros()[1]->rawStarColor = 5;
    EXPECT_EQ(ids(), (std::vector<int>{3, 5}));
    ASSERT_TRUE(squad.Init({.keys = "3,5", .word = 0, .maxNum = 5}, model));
    squad.heros()[1]->rawStarColor = 5;
    EXPECT_EQ(ids(), (std::vector<int>{5, 3})) << "the squad order window lists the brighter hero first";
}

TEST_F(SquadOrderTest, StoryMembersPastTheLargestSquadStayFree) {
    // Story squads fill by key order as well: 3, 18 and 7 take the three places, and hero 5 stays
    // free although the word names it.
    ASSERT_TRUE(squad.Init(Story("3,18,7,5", SquadWord::Compose(1, {3, 5, 7, 18}), 3), model));
    EXPECT_EQ(Squad(), (std::vector<int>{3, 18, 7}));
    for (const FormHeroPtr& record : squad.UpdateHeroList()) {
        if (record->heroInfo()->config.id() == 5u) {
            EXPECT_EQ(record->status(), FormHeroInfo::kFree);
        }
    }
    // The limit is held between 0 and 6. The slots follow the limit and not the members, so a
    // request for 9 gives six slots for two heroes.
    for (const auto& [given, kept] : std::vector<std::pair<int, int>>{{-2, 0}, {0, 0}, {9, 6}}) {
        ASSERT_TRUE(squad.Init(Story("3,5", SquadWord::Compose(1, {3, 5}), given), model));
        EXPECT_EQ(squad.maxNum(), kept) << given;
        EXPECT_EQ(squad.currentHeroes().size(), static_cast<std::size_t>(kept)) << given;
    }
}

TEST_F(SquadOrderTest, TheWordIsMaskedAndAFormationPastFifteenIsRefused) {
    // 3 + (12 << 4) + (7 << 12) is 3 + 192 + 28672 = 28867. In the next check 0x1FF is cut to
    // 0xFF; its ninth bit would otherwise spill into the following member's byte.
    EXPECT_EQ(SquadWord::Compose(3, {12, 7}), 28867u);
    EXPECT_EQ(SquadWord::Compose(1, {0x1FF}), 1u | (0xFFu << 4)) << "a hero id keeps to its byte";
    // Formation 16 needs five bits and the word has four. Init accepts it, and the refusal comes
    // from Confirm, which returns no word but leaves the message at 0.
    ASSERT_TRUE(squad.Init({.keys = "7,5", .word = 0x7052, .maxNum = 3, .formations = "16"}, model));
    squad.UpdateField(squad.currentData());
    int message = -1;
    EXPECT_FALSE(squad.Confirm(message));
    EXPECT_EQ(message, 0) << "no hero is missing; the formation cannot be written";
}

TEST_F(SquadOrderTest, ANewLevelOffersTheOpenFormationsAndFindsTheShownOneAmongThem) {
    ASSERT_TRUE(squad.Init({.keys = "5", .word = 0x51, .maxNum = 3, .formations = "4,2"}, model));
    squad.Move(1, model);
    ASSERT_EQ(squad.current()->id(), 2);
    // Reoffer swaps the offered list "4,2" for the formations open at account level 1. Those are 1
    // to 5, as formation 16 asks for level 99. The shown formation is kept and its index looked up
    // in the new list.
    squad.Reoffer(model);
    EXPECT_EQ(squad.opened().size(), 5u);
    ASSERT_NE(squad.current(), nullptr);
    EXPECT_EQ(squad.current()->id(), 2);
    EXPECT_EQ(squad.currentIndex(), 1) << "formation 2 among formations 1 to 5";
    // A shown formation that is not open is not among them.
    ASSERT_TRUE(squad.Init({.keys = "5", .word = 0x51, .maxNum = 3, .formations = "16"}, model));
    squad.Reoffer(model);
    EXPECT_EQ(squad.currentIndex(), -1);
}

} // namespace
} // namespace Vek::Module::UIFormation
