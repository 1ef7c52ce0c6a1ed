/*
 * Drives the red-hero tables, model and manager through small tables whose totals reveal which
 * stars and gifts were counted. The fixture loads the rows, gives them attribute handles and
 * shares one roster between the manager and the global instance. A test then adds a hero, puts
 * packed words or server replies into its model, and reads back sums, texts and events. Setup
 * order matters: tables load first, then the attribute rows are installed, then the handles are
 * made. The gift tree test does without the fixture and builds its own rows.
 */
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/redhero/RedHeroGiftLine.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "proto/PropConfig.h"
#include "proto/S_RedHero_Evolve_0x240.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/player/props/PropTestTable.h"
#include "ui/text/Localized.h"

#include <cmath>

namespace Vek::Module::Hero::Testing {
namespace {

// Hero 3's red lines: training line 1 of modules 1 to 4 with two stars each (Hp 1, 2,
// 10, 20, 100, 200, ...), growth line 1 of modules 1 and 2 with three stars (Atk 1 to
// 3 and 10 to 30), gift tree 1 with gifts 1 and 2 of two levels each; four spells.
class RedHeroTest : public HeroTablesFixture {
protected:
    // The base class receives AddLines before this class's own members exist, so the rows come
    // from a static function that touches neither roster nor manager.
    RedHeroTest() : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) { AddLines(bundle); }) {
        RedHeroModel::Plug();
        // The global pointer and the manager share this one roster, so a hero added by Red is the
        // one the manager finds when a reply carries its uid.
        UserHeroData::instance = &roster;
        manager.userHeroData = &roster;
        // The attributes' rows come before their handles, which take them when made.
        Props::Testing::InstallNamedRows({{Props::PropId::Hp, "Hp"}, {Props::PropId::Atk, "Atk"}});
        // Attribute handles are made once the tables are loaded (loading replaces them).
        for (const auto& row : tables.redHeroGrowupConfigs()->Values()) {
            // The last digit of the uuid is the star's place in its module, counted from 0.
            // Training row 10021 is module 2, index 1, so its Hp is 10 * 2 = 20.
            const int module = StarRowModule(row), index = row.uuid() % 10;
            const bool training = row.type() == 1;
            const float value = training ? static_cast<float>(std::pow(10, module - 1) * (index + 1))
                                         : static_cast<float>((index + 1) * (module == 1 ? 1 : 10));
            // The table hands out const rows, and the cast lets the new handle go into the loaded
            // row itself, where later readers find it. Assigning the list replaces what loading
            // left there; appending would count each star twice.
            const_cast<PB::RedHeroGrowupConfig&>(row).props = {
                Props::PropStatic::Register(training ? Props::PropId::Hp : Props::PropId::Atk, value, 0)};
        }
        // AddLines gives gift rows no attributes, so they get them here: 1000 at level 1 and 2000
        // at level 2, far above the growth sums they are added to.
        for (const auto& row : tables.redHeroGiftConfigs()->Values())
            const_cast<PB::RedHeroGiftConfig&>(row).props = {Props::PropStatic::Register(
                Props::PropId::PhyDef, 1000.0f * static_cast<float>(row.level()), 0)};
    }
    // The global pointer leads to a member that dies with the fixture, so it must be reset here or
    // it would dangle into the next test.
    ~RedHeroTest() override {
        roster.Clear();
        UserHeroData::instance = nullptr;
        HeroGrowthLines::makeRedHero = nullptr;
    }
    static void AddLines(Core::Testing::BundleBuilder& bundle) {
        PB::RedHeroConfig red;
        red.heroId(3);
        red.trainLine(1);
        red.growLine(1);
        red.giftLine(1);
        red.effet("70,1");
        std::vector<PB::RedHeroGrowupConfig> stars;
        // Both kinds of row use the same uuid scheme: module 1, index 0 is 10010 in training and
        // in growth, and the type, 1 or 2, keeps them apart. The index has to stay below 10, or it
        // would spill into the module's digit.
        auto star = [&stars](unsigned type, int module, int index, int id, float value) {
            PB::RedHeroGrowupConfig row;
            row.type(type);
            row.uuid(10000 + module * 10 + index);
            row.props.push_back(Props::PropStatic::Register(id, value, 0));
            stars.push_back(std::move(row));
        };
        float value = 1;
        // The two stars of a module add up to 3, 30, 300 or 3000, so a sum over whole training
        // modules shows in its digits which modules it holds.
        for (int module = 1; module <= 4; ++module, value *= 10)
            for (int index = 0; index < 2; ++index)
                star(1, module, index, Props::PropId::Hp, value * (index + 1));
        for (int module = 1; module <= 2; ++module)
            for (int index = 0; index < 3; ++index)
                star(2, module, index, Props::PropId::Atk,
                     static_cast<float>((index + 1) * (module == 1 ? 1 : 10)));
        std::vector<PB::RedHeroGiftConfig> gifts;
        for (int uuid = 1; uuid <= 2; ++uuid)
            for (unsigned level = 1; level <= 2; ++level) {
                PB::RedHeroGiftConfig row;
                row.line(1);
                row.uuid(uuid);
                row.moduleId(1);
                row.level(level);
                row.xy = {uuid - 1, 0};
                if (uuid == 2) row.puuid = {1};
                // The text names both the gift and the level, so gift 2 at level 2 reads "82,2"
                // and a test can tell which row an effect came from.
                row.effect("8" + std::to_string(uuid) + "," + std::to_string(level));
                gifts.push_back(std::move(row));
            }
        std::vector<PB::RedHeroSpellConfig> spells(4);
        for (unsigned id = 1; id <= 4; ++id) spells[id - 1].id(id);
        bundle.Table("redhero", OneRow(std::move(red)))
            .Table("redhero_growup", stars)
            .Table("redhero_gift", gifts)
            .Table("redhero_spell", spells);
    }
    // Id 3 matches the heroId of the one red row, which is what ties the hero to the lines built
    // above.
    std::shared_ptr<HeroInfo> Red(std::uint32_t uid) {
        auto hero = HeroInfo::CreateOwned(3, uid, false);
        roster.AddHero(hero);
        return hero;
    }
    static RedHeroModel& Model(HeroInfo& hero) { return *RedHeroModel::Of(*hero.heroVO); }
    // Adds the values of different attributes into one number, so Hp, Atk and PhyDef are not told
    // apart; the expected totals rely on the values being distinct enough.
    static double Sum(HeroInfo& hero) {
        double sum = 0;
        for (const auto& prop : hero.heroVO->redHeroModelProps->props()) sum += prop->pvalue();
        return sum;
    }

    UserHeroData roster;
    RedHeroManager manager;
};

TEST_F(RedHeroTest, TrainingAndGrowthWordsUnpackWithTheirFloor) {
    auto hero = Red(30);
    RedHeroModel& model = Model(*hero);
    // Starting from 2 proves that the parse itself writes the 1: an empty word gives the lowest
    // state, 1, and does not keep the old one.
    model.trainState = 2;
    EXPECT_TRUE(model.parseTrain(0, true));
    EXPECT_EQ(model.trainState, 1);
    struct Case {
        std::uint32_t word;
        std::uint16_t state, progress;
    };
    // The low four bits are the state and the rest is the progress: 0x3F3 splits into 3 and 0x3F =
    // 63, and 0x10004 into 4 and 0x1000, so progress may need more than eight bits.
    for (const Case& c : {Case{0x3F3, 3, 63}, Case{0x10004, 4, 0x1000}}) {
        model.parseTrain(c.word, true);
        EXPECT_EQ(model.trainState, c.state) << std::hex << c.word;
        EXPECT_EQ(model.trainProgress, c.progress) << std::hex << c.word;
    }
    EXPECT_TRUE(hero->isRedHero());
    // Growth words split at bit 16 instead: progress 4 in the upper half, state 2 in the lower.
    model.parseGrow(4u * 65536u + 2u, true);
    EXPECT_EQ(model.growState, 2);
    EXPECT_EQ(model.growProgress, 4);
}

TEST_F(RedHeroTest, BegunTrainingMakesTheHeroDeveloped) {
    struct Case {
        std::uint16_t state, progress;
        bool reinforced;
    };
    // State 1 without progress is the untouched start. Either some progress in module 1 or a later
    // state is enough to count as begun.
    for (const Case& c : {Case{1, 0, false}, Case{1, 2, true}, Case{2, 0, true}}) {
        auto hero = Red(31);
        hero->potential(100); // below the potential that counts as developed by itself
        Model(*hero).trainState = c.state;
        Model(*hero).trainProgress = c.progress;
        EXPECT_EQ(hero->isReinforce(), c.reinforced) << c.state << "/" << c.progress;
        // The next round adds a hero with the same uid, so this one has to leave the roster first.
        roster.Clear();
    }
}

TEST_F(RedHeroTest, ABattleCopyOfARedHeroIsRed) {
    auto hero = Red(31);
    Model(*hero).trainState = 4; // past the training modules
    ASSERT_TRUE(hero->isRedHero());
    // The clone is made after the state was set, so it has to carry the training state over to be
    // red and show the same colour.
    const auto copy = hero->Clone();
    EXPECT_TRUE(copy->isRedHero());
    EXPECT_EQ(copy->color(), hero->color());
    roster.Clear();
}

TEST_F(RedHeroTest, GiftWordsHoldTwentyOneLevelsOfThreeBits) {
    auto hero = Red(30);
    RedHeroModel& model = Model(*hero);
    // Three bits per gift fill 63 of the 64 bits, which makes 21 levels per word. The 2 sits at
    // bit 3, hence index 1, and the 7 at bit 60, hence index 20.
    model.parseGiftLevel({2ull << 3 | 7ull << 60});
    ASSERT_EQ(model.giftLevel.size(), 21u);
    EXPECT_EQ(model.giftLevel[1], 2);
    EXPECT_EQ(model.giftLevel[20], 7);
    // Parsing replaces the earlier levels: two words give 42 entries, where appending to the first
    // 21 would give 63.
    model.parseGiftLevel({0, 0});
    EXPECT_EQ(model.giftLevel.size(), 42u);
    model.giftLevel.clear();
    // Positions count from 1 while the vector counts from 0, so position 3 lands at index 2. The
    // empty vector grows to position + 1 entries, filled with zeros.
    model.setLevelOnPos(3, 1);
    EXPECT_EQ(model.giftLevel, (std::vector<std::uint8_t>{0, 0, 1, 0}));
    // Position 0 belongs to no gift, and the vector must not grow for it.
    model.setLevelOnPos(0, 5);
    EXPECT_EQ(model.giftLevel.size(), 4u);
}

TEST_F(RedHeroTest, ATrainingReplyOfAllStarsAddsTheCurrentModule) {
    auto hero = Red(30);
    Model(*hero).trainState = 2;
    int evolved = 0, states = 0;
    // Counts a call only if it names hero 30 and reports no change of state, so one number checks
    // both arguments.
    manager.evolveChange.AddListener([&](int uid, bool changed) { evolved += uid == 30 && !changed; });
    manager.StateChange.AddListener([&](int) { ++states; });
    PB::S_RedHero_Evolve_0x240 reply;
    reply.res = 1;
    reply.uid = 30;
    // Splits like a training word: state 2, which the hero already has, and progress 0x3F.
    // StateChange therefore stays silent, while the sum holds module 1 (3) and the full module 2
    // (30), 33 in all.
    reply.pos = 0x3F2;
    manager.redHeroEvolve(reply);
    EXPECT_EQ(evolved, 1);
    EXPECT_EQ(states, 0);
    EXPECT_DOUBLE_EQ(Sum(*hero), 1 + 2 + 10 + 20);

    // State 4 with no progress moves the hero on from state 2, which raises StateChange and makes
    // the hero red.
    reply.pos = 0x004;
    manager.redHeroEvolve(reply);
    EXPECT_EQ(states, 1);
    EXPECT_TRUE(hero->isRedHero());
    // A result other than the 1 used above is passed on as the id of a system message.
    reply.res = 5;
    std::vector<int> shown;
    manager.ports.showSystemMessage = [&](int id) { shown.push_back(id); };
    manager.redHeroEvolve(reply);
    EXPECT_EQ(shown, std::vector<int>{5});
}

TEST_F(RedHeroTest, TheListSumsGrowthStarsAndGiftLevelsAndAnEmptyHeroClearsItsGiftEffects) {
    auto hero = Red(30);
    RedHeroModel& model = Model(*hero);
    model.parseGrow(2u << 16 | 2u, true); // module 1 whole, two stars of module 2
    model.setLevelOnPos(2, 2);
    // The attribute list and the gift effects are derived from the model, so a change in the model
    // shows in them after this call. Gift 2 adds the 2000 of its level 2 row alone, not 1000 +
    // 2000.
    manager.PropCalculator(*hero);
    // Growth 1 + 2 + 3 and 10 + 20, gift 2 at level 2 (2000).
    EXPECT_DOUBLE_EQ(Sum(*hero), 1 + 2 + 3 + 10 + 20 + 2000);
    EXPECT_EQ(hero->redHeroGiftEffect(), std::vector<std::string>{"82,2"});

    RedHeroModel fresh(*hero->heroVO);
    // Overwriting the model with a fresh one leaves the hero without stars or gifts. The
    // recalculation must then empty the earlier results, not merely add nothing to them.
    model = fresh;
    manager.PropCalculator(*hero);
    EXPECT_TRUE(hero->heroVO->redHeroModelProps->props().empty());
    EXPECT_TRUE(hero->redHeroGiftEffect().empty());
}

TEST_F(RedHeroTest, GrowthSumsAndTrainingGainsAddTheirModulesStars) {
    // Entry 224 is loaded as a colon, which the gain text below has between the attribute's name
    // and its value.
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("224;:\n"));
    auto hero = Red(30);
    Model(*hero).parseGrow(2u << 16 | 2u, true);
    const auto sums = manager.GrowupPropSet(*hero);
    EXPECT_DOUBLE_EQ(sums->fullValues()[Props::PropId::Atk], 1 + 2 + 3 + 10 + 20)
        << "module 1 whole and the first two stars of module 2";
    // Modules 2 and 3 of the training line: Hp 10 + 20 + 100 + 200.
    EXPECT_EQ(manager.GetTrainProgressPropStr(*hero, 2, 4),
              std::vector<std::string>{"[d7bd70]Hp:[-][11d311]330[-]"});
    // The range includes its first module and excludes its last, so 2 to 4 covers modules 2 and 3,
    // and 3 to 3 covers none.
    EXPECT_TRUE(manager.GetTrainProgressPropStr(*hero, 3, 3).empty());
}

TEST_F(RedHeroTest, AGrowthLineAnswersPastItsLastModuleWithItAndATrainingLineWithNothing) {
    const RedHeroGrowUpLine* growth = manager.getGrowUpLine(1);
    ASSERT_NE(growth, nullptr);
    EXPECT_EQ(growth->max(), 2);
    // Growth has two modules, so asking for the fifth gives the second one again, the very same
    // object. Callers of a training line have to expect null instead.
    EXPECT_EQ(growth->getModule(5), growth->getModule(2));
    ASSERT_NE(manager.getGrowUpModule(1, 2), nullptr);
    EXPECT_EQ(manager.getGrowUpModule(1, 2)->growUpVOs.size(), 3u);
    EXPECT_EQ(manager.getTrainModule(1, 5), nullptr) << "no training module past the fourth";
    const RedHeroTrainModule* first = manager.getTrainModule(1, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->trainVOs.size(), 2u);
    // Uuid 10011 is module 1, index 1, so the stars stand in the order of their index.
    EXPECT_EQ(first->trainVOs[1].config->uuid(), 10011);
    const IConstellationAsset& asset = *first;
    EXPECT_EQ(asset.assetId().size(), first->trainVOs.size()) << "one colour per star";
}

TEST(RedHeroGiftTreeTest, AGiftTakesItsParentsFromItsLastRowAndWaitsForThemToComplete) {
    auto row = [](int uuid, unsigned level, int y, std::vector<int> parents) {
        PB::RedHeroGiftConfig made;
        made.line(1);
        made.uuid(uuid);
        made.moduleId(1);
        made.level(level);
        made.xy = {0, y};
        made.puuid = std::move(parents);
        return made;
    };
    // Gift 2 stands below gift 1; only its second row names gift 1 as its parent.
    std::vector<PB::RedHeroGiftConfig> rows;
    rows.push_back(row(1, 1, 0, {}));
    rows.push_back(row(2, 1, 1, {}));
    rows.push_back(row(2, 2, 1, {1}));
    // The gifts point at the rows they were given, as the check on config shows, so the vector
    // must be complete before this and must outlive the tree.
    RedHeroGiftLine tree;
    for (const auto& each : rows) tree.initVOs(each);
    // Parents are resolved after all rows are in, because a later row of the same gift can still
    // change them: gift 2 has none in its first row and gift 1 in its second.
    tree.ResetParentVOs();
    RedHeroGiftVO& parent = *tree.gift(1);
    RedHeroGiftVO& child = *tree.gift(2);
    EXPECT_EQ(child.config, &rows[1]) << "at level 0 the gift shows its first row";
    EXPECT_FALSE(child.canUp());
    EXPECT_EQ(child.direction(), 1) << "its parent is drawn above it";
    int repaints = 0;
    child.change.AddListener([&repaints] { ++repaints; });
    // Gift 1 has a single row, so level 1 completes it. That unlocks the child and notifies the
    // child's own listeners once, though the child's level did not change.
    parent.level(1);
    EXPECT_TRUE(child.canUp());
    EXPECT_EQ(repaints, 1);
}

TEST_F(RedHeroTest, TheSpellChainFollowsItsWords) {
    struct Case {
        std::vector<int> states;
        int current;
        std::vector<int> after;
    };
    // State 2 means released. Every spell before the last released or opened one is raised to 2 as
    // well: words 0, 2, 0 become 2, 2, 0, with spell 3 current.
    const Case cases[] = {
        {{2, 2, 0, 0}, 3, {2, 2, 0, 0}},
        {{0, 2, 0}, 3, {2, 2, 0}},
        {{2, 2, 2}, 4, {2, 2, 2}}, // the spell after the last released one (4 stays closed)
        {{0, 0, 1, 0}, 3, {2, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        manager.Clean();
        RedHeroSpellLine& line = manager.spellLine();
        // A word holds the state above bit 8 and the spell id, counted from 1, below it: spell 2
        // in state 2 is 0x0202.
        for (std::size_t i = 0; i < c.states.size(); ++i)
            line.resetSpellIndex(static_cast<std::uint32_t>(c.states[i]) << 8 |
                                 static_cast<std::uint32_t>(i + 1));
        if (c.states.size() < 4) line.resetSpellIndex(4); // spell 4 stays closed
        ASSERT_NE(line.current(), nullptr);
        EXPECT_EQ(line.current()->id(), c.current);
        for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(line.list()[i]->state(), c.after[i]) << i;
    }
    manager.Clean();
    RedHeroSpellLine& line = manager.spellLine();
    line.resetSpellIndex(0x0201);
    line.resetSpellIndex(0x0202);
    std::vector<int> shown;
    for (const RedHeroSpellVO* vo : line.displayList()) shown.push_back(vo->id());
    // The display runs from the current spell down to the first. With 1 and 2 released, 3 is
    // current and leads, and spell 4 is left out.
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(line.hasRedPoint());
    // Id 6 has no row in the four-spell table, yet the word must not disturb the chain. Spell 3 in
    // state 1 then gives the red point.
    line.resetSpellIndex(0x0106);
    line.resetSpellIndex(0x0103);
    EXPECT_TRUE(line.hasRedPoint());
}

} // namespace
} // namespace Vek::Module::Hero::Testing
