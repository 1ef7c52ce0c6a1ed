/*
 * Checks how a HeroInfo is filled and what its growth lines answer: packed summaries of other
 * players' heroes, the growth tests, the choice of spare copies as cards, effect texts and their
 * parsed cache, the property text reader, and avatar and audio names. Most fixtures build on
 * HeroTablesFixture, whose constructor loads the tables before a test makes its heroes.
 * CreateOwned gives a hero whose heroVO the tests raise field by field, while CreateInstance gives
 * one without growth state. Hooks such as UserHeroData::instance and HeroInfo::channelBuild are
 * static, so the code that sets them also puts them back to null.
 */
#include "heroes/core/HeroPropConfigText.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "proto/CommonOtherHeroInfo.h"
#include "proto/HeroAvatarConfig.h"
#include "tests/heroes/core/HeroTestKit.h"

using namespace Vek::Module::Hero;
using Testing::HeroTablesFixture;
namespace PB = Vek::Core::PB;

namespace {

class OtherHeroTest : public HeroTablesFixture {};

// Both arguments are packed words. In idStar the hero id sits below bit 8 and bit 26 marks a gold
// hero; minion holds three ids with their levels. The default minion of 0 still reads back as
// level 1 for all three.
PB::CommonOtherHeroInfo Other(std::uint32_t idStar, std::uint64_t minion = 0) {
    PB::CommonOtherHeroInfo entry;
    entry.idStar = idStar;
    entry.minion = minion;
    return entry;
}

TEST_F(OtherHeroTest, SummariesGiveOtherPlayersHeroesWithTheirWords) {
    std::vector<PB::CommonOtherHeroInfo> entries;
    entries.push_back(Other(0));                                   // names no hero: no uid used
    // The step 4 starts at bit 8 and comes back as upstepLevel. 2u << 26 sets bit 27 only, so the
    // hero is not gold although its line value is not zero.
    entries.push_back(Other(1 | 4u << 8 | 150u << 16 | 2u << 26)); // violet line, bit 26 clear
    // The high half is the legend step and the low half the legend level, so this reads back as
    // step 5 and level 7.
    entries.back().legend = 5u << 16 | 7u;
    entries.back().Param = {11, 12};
    // The refine step starts at bit 6, so 3u << 6 gives step 3. The 10 below it reads back as 110.
    entries.back().legendQuench(3u << 6 | 10u);
    entries.back().darkHeroStage(2u << 27);
    // Ids 9, 8 and 7 start at bits 0, 18 and 36, and their levels at bits 8, 26 and 44. Levels are
    // stored one lower than they are read: 4, 0 and 2 come back as 5, 1 and 3.
    const std::uint64_t minion = 9ull | 4ull << 8 | 8ull << 18 | 0ull << 26 | 7ull << 36 | 2ull << 44;
    entries.push_back(Other(2 | 1u << 26, minion));
    // The 30 is the level for the whole list and ends up in each hero's PropSet. Three entries go
    // in and two heroes come out, because the one with idStar 0 is skipped.
    const auto heroes = HeroInfo::ParseHeroList(entries, 30);
    ASSERT_EQ(heroes.size(), 2u);

    const HeroInfo& first = *heroes[0];
    EXPECT_EQ(first.uid(), 1u);
    EXPECT_TRUE(first.heroVO->otherPlayer);
    EXPECT_TRUE(first.isLegend());
    EXPECT_FALSE(first.isGoldHero()); // only bit 26 of the line counts here
    EXPECT_EQ(first.upstepLevel(), 4);
    EXPECT_EQ(first.heroVO->legendLvl, 7);
    EXPECT_EQ(first.heroVO->legendStep, 5);
    EXPECT_EQ(first.heroVO->legendRefineStep, 3);
    EXPECT_EQ(first.heroVO->legendQuench, 110);
    EXPECT_EQ(first.darkHeroDestiny(), 2);
    EXPECT_EQ(first.heroVO->darkDestinyLevel, 1);
    EXPECT_EQ(first.luaTransmitDatas, (std::vector<std::uint32_t>{11, 12}));
    EXPECT_EQ(std::tie(first.minionMainLv, first.minionSlave1Lv, first.minionSlave2Lv), std::tuple(1, 1, 1));

    const HeroInfo& second = *heroes[1];
    EXPECT_EQ(second.uid(), 2u);
    EXPECT_TRUE(second.isGoldHero());
    EXPECT_EQ(std::tie(second.minionMain, second.minionSlave1, second.minionSlave2), std::tuple(9, 8, 7));
    EXPECT_EQ(std::tie(second.minionMainLv, second.minionSlave1Lv, second.minionSlave2Lv),
              std::tuple(5, 1, 3));
    EXPECT_EQ(second.heroProp->PropSet()->level(), 30);
}

class DevelopedHeroTest : public HeroTablesFixture {};

TEST_F(DevelopedHeroTest, ReinforcedMeansAnyGrowthAtAll) {
    struct Case {
        const char* name;
        // No case captures anything, so each lambda converts to this plain function pointer.
        void (*raise)(HeroInfo&);
        bool reinforced;
    };
    const Case cases[] = {
        {"untouched", [](HeroInfo&) {}, false},
        {"slot opened", [](HeroInfo& h) { h.heroVO->InitLevel(0, 1); }, true},
        {"stepped up", [](HeroInfo& h) { h.heroVO->InitLevel(1, 0); }, true},
        {"legend quest", [](HeroInfo& h) { h.heroVO->legendQuestStep = 1; }, true},
        {"legend level", [](HeroInfo& h) { h.heroVO->legendLvl = 1; }, true},
        {"one bare treasure", [](HeroInfo& h) { h.heroVO->preciousIds = {4}; }, false},
        {"two treasures",
         [](HeroInfo& h) {
             // A single treasure id does not count as growth, but a second one does, so the check
             // depends on how many there are.
             h.heroVO->preciousIds = {4, 5};
         },
         true},
        {"potential 121", [](HeroInfo& h) { h.potential(121); }, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh hero; a shared one would carry the growth of earlier cases into
        // the later ones.
        auto hero = HeroInfo::CreateOwned(1, 7, false);
        c.raise(*hero);
        EXPECT_EQ(hero->isReinforce(), c.reinforced) << c.name;
    }
    EXPECT_FALSE(HeroInfo::CreateInstance(1, true)->isReinforce()); // no growth state
}

// Both limits are checked from each side. A stage equal to GOLDHEROSTAGE_FIX already makes a gold
// hero but has no training yet, which takes one stage more. Quest step 1 counts as growth in
// isReinforce, yet the legend equipment needs step 2.
TEST_F(DevelopedHeroTest, GoldTrainStartsAboveTheGoldStageAndLegendEquipmentAboveStepOne) {
    auto hero = HeroInfo::CreateOwned(1, 7, false);
    hero->heroVO->GoldheroStage = HeroInfo::GOLDHEROSTAGE_FIX;
    EXPECT_TRUE(hero->isGoldHero());
    EXPECT_FALSE(hero->hasGoldTrain());
    hero->heroVO->GoldheroStage = HeroInfo::GOLDHEROSTAGE_FIX + 1;
    EXPECT_TRUE(hero->hasGoldTrain());
    hero->heroVO->legendQuestStep = 1;
    EXPECT_FALSE(hero->LegendEqActivated());
    hero->heroVO->legendQuestStep = 2;
    EXPECT_TRUE(hero->LegendEqActivated());
}

// GetCardHeroList is not handed a roster, so the fixture publishes its own through the static
// instance. The destructor body runs before the members are destroyed, so the pointer is cleared
// while roster still exists.
class CardPickTest : public HeroTablesFixture {
protected:
    std::shared_ptr<HeroInfo> Copy(std::uint32_t uid, int step, int slots) {
        auto hero = HeroInfo::CreateOwned(1, uid, false);
        hero->heroVO->InitLevel(step, slots);
        return hero;
    }
    CardPickTest() { UserHeroData::instance = &roster; }
    ~CardPickTest() override { UserHeroData::instance = nullptr; }
    UserHeroData roster;
};

// Steps outweigh slots: uid 4 is untouched, uid 3 has five slots but no step, uid 2 has one step,
// which gives the order 4, 3, 2. The hero being raised, uid 1, is never among the picks. The flag
// starts as true to show that the call also resets it when no raised copy is taken.
TEST_F(CardPickTest, TheLeastRaisedCopiesGoFirstAndARaisedOneWarns) {
    auto self = Copy(1, 0, 0);
    roster.InitHeros({self, Copy(2, 1, 0), Copy(3, 0, 5), Copy(4, 0, 0)});
    bool waring = true;
    auto picked = HeroManager::GetCardHeroList(*self->heroVO, waring, 1, 1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->uid(), 4u);
    EXPECT_FALSE(waring);
    picked = HeroManager::GetCardHeroList(*self->heroVO, waring, 1, 3);
    std::vector<std::uint32_t> uids;
    for (const auto& hero : picked) uids.push_back(hero->uid());
    EXPECT_EQ(uids, (std::vector<std::uint32_t>{4, 3, 2}));
    EXPECT_TRUE(waring);
}

class EffectTest : public HeroTablesFixture {
protected:
    struct Text : HeroEffectEntry {
        explicit Text(std::string t) : text(std::move(t)) {}
        std::string text;
    };
    EffectTest() {
        // Replaces real parsing with one Text entry per effect text, so the number of entries
        // equals the number of texts and parsed tells how often a text was really read.
        HeroEffectParser::Plug([this](const std::string& text, HeroEffectEntries& into) {
            ++parsed;
            into.push_back(std::make_shared<Text>(text));
        });
    }
    int parsed = 0;
};

TEST_F(EffectTest, EffectTextsFollowTheHerosLines) {
    auto plain = HeroInfo::CreateInstance(3, true);
    EXPECT_EQ(plain->skillEffects(), (std::vector<std::string>{"3,1"})); // no growth state: row only

    auto hero = HeroInfo::CreateOwned(3, 7, false);
    // Step 2 matches the serial_id of the legend_step row and so adds "32,1". The refine step adds
    // the unsealing text "33,1", and the legend flag and the gold stage add "30,1" and "37,1". The
    // horse effect comes last.
    hero->heroVO->legendStep = 2;
    hero->heroVO->legendRefineStep = 1;
    hero->isLegend(true);
    hero->heroVO->GoldheroStage = HeroInfo::GOLDHEROSTAGE_FIX;
    hero->horseSkillEffect("40,1");
    EXPECT_EQ(hero->skillEffects(),
              (std::vector<std::string>{"3,1", "30,1", "32,1", "33,1", "37,1", "40,1"}));
    EXPECT_TRUE(hero->heroVO->legendIsLegend);
}

// The count shows when parsing happens. The first read parses one text and the second none.
// Setting the horse effect drops the whole cache, so the next read parses both texts again: 1 + 2
// = 3. Clone takes over the finished entries, which leaves the count at 3.
TEST_F(EffectTest, EntriesAreCachedUntilASetterDropsThem) {
    auto hero = HeroInfo::CreateOwned(3, 7, false);
    EXPECT_EQ(hero->effectEntries().size(), 1u);
    hero->effectEntries();
    EXPECT_EQ(parsed, 1);
    hero->horseSkillEffect("40,1");
    EXPECT_EQ(hero->effectEntries().size(), 2u);
    EXPECT_EQ(parsed, 3);

    auto copy = hero->Clone();
    EXPECT_EQ(copy->effectEntries().size(), 2u);
    copy->cleanEffectCache();
    EXPECT_TRUE(copy->effectEntries().empty()); // a battle copy never parses its own
    EXPECT_EQ(parsed, 3);
}

// A row whose first cell is "0" is a header and yields no record, hence the false. Only the first
// header counts, so the columns stay 3 and 1. In the data row, 101 is the id, 800 and 20 fall
// under those two columns, and 5 has no column. A first cell that is not a number is refused.
TEST(HeroPropTextTest, TheHeaderNamesTheColumnsOfEveryLaterRow) {
    HeroPropConfigText text;
    PB::HeroPropConfig row;
    EXPECT_FALSE(text.ParseCsv({"0", "3", "1"}, row));
    EXPECT_FALSE(text.ParseCsv({"0", "9"}, row)); // a second header changes nothing
    EXPECT_EQ(text.propConfigs, (std::vector<int>{3, 1}));
    ASSERT_TRUE(text.ParseCsv({"101", "800", "20", "5"}, row)); // the extra cell is logged and dropped
    EXPECT_EQ(row.id(), 101);
    EXPECT_EQ(row.props.size(), 2u);
    EXPECT_FALSE(text.ParseCsv({"x1"}, row));
}

} // namespace

namespace Vek::Module::Hero::Testing {
namespace {

// Hero 3 lists avatars 5 and 9.
class AvatarTest : public HeroTablesFixture {
protected:
    // The base constructor builds the bundle and initializes the tables, so extra tables must go
    // in through its callback; the body of this constructor would be too late.
    AvatarTest()
        : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) {
              std::vector<PB::HeroAvatarConfig> avatars(2);
              avatars[0].id(5);
              avatars[0].heroId(3);
              avatars[0].asset("dusk");
              avatars[1].id(9);
              avatars[1].heroId(3);
              avatars[1].asset("dawn");
              bundle.Table("hero_avatar", avatars);
          }) {}
};

// Avatar n is active when bit n - 1 of the mask is set: 1 << 8 stands for avatar 9 and 1 << 4 for
// avatar 5. With both set, avatar 5 wins as the first in the table. 1 << 2 stands for avatar 3,
// which hero 3 does not list, so the hero's own card is used.
TEST_F(AvatarTest, TheFirstActivatedListedAvatarGivesTheCard) {
    auto hero = HeroInfo::CreateOwned(3, 7, false);
    const HeroVO& vo = *hero->heroVO;
    EXPECT_EQ(HeroInfo::AvatarAssets(vo, 1ull << 8), "Hero_FullBody_dawn");
    EXPECT_EQ(HeroInfo::AvatarAssets(vo, 1ull << 8 | 1ull << 4), "Hero_FullBody_dusk");
    EXPECT_EQ(HeroInfo::AvatarAssets(vo, 1ull << 2), hero->AssetCard());
    EXPECT_EQ(hero->AssetCard(), "Hero_FullBody_" + hero->config.asset());
    EXPECT_EQ(hero->AssetHead(), "T_Hero_Head_" + hero->config.asset());
}

TEST_F(AvatarTest, AChannelBuildHeroSpeaksItsFirstLineOnly) {
    auto hero = HeroInfo::CreateInstance(3, true);
    hero->config.asset("H012");
    const std::string line = hero->HeroAudioClip();
    EXPECT_TRUE(line == "audio_Hero_H0121" || line == "audio_Hero_H0122") << line;
    HeroInfo::channelBuild = [] { return true; };
    // Without the hook either line is a valid answer, so a single read could match by luck; eight
    // reads make that unlikely.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(hero->HeroAudioClip(), "audio_Hero_H0121");
    HeroInfo::channelBuild = nullptr;
}

} // namespace
} // namespace Vek::Module::Hero::Testing
