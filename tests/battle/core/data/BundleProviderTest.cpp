// Lookups of the battle data bundle in both forms, and the binary form refused when
// it is not a sound bundle.

#include "BattleUnits.h"

#include "battle/core/data/BundleData.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "data/serial/UnitList.h"
#include "proto/MinionCardsConfig.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

namespace PB = Core::PB;
using Core::Testing::LogCapture;
using nlohmann::json;

// Each test gets a bundle from JSON sources, hand-built records or raw units and gives it to a
// BundleProvider, either as bytes or as the BundleData that Materialise makes of them. Lookups are
// then checked by value, by pointer where sharing or copying matters, and by the lines they log.
// Tests that must hold for both forms loop over kForms and build a new provider in each round. A
// LogCapture is mostly opened after loading, so that it counts the lookups' lines alone.
PB::Bytes DemoBytes() { return Testing::CompileFile("content/battle/BattleBundle.json"); }

// The demo bundle in each form the provider takes.
struct Form {
    // Goes into SCOPED_TRACE, so a failed check inside the loop says which form it belongs to.
    const char* name;
    bool binary;
};
constexpr Form kForms[] = {{"data object", false}, {"binary", true}};

// Returns nothing because ASSERT_TRUE needs a void function, hence the provider comes in by
// reference. Materialise starts from the same compiled bytes, so both forms hold the same source
// data.
void Load(BundleProvider& provider, const Form& form) {
    if (form.binary)
        ASSERT_TRUE(provider.Init(DemoBytes()));
    else
        provider.Init(BundleProvider::Materialise(DemoBytes()));
    // Only Init on bytes reports success as a bool here; IsLoaded is the check that both forms
    // share.
    ASSERT_TRUE(provider.IsLoaded());
}

TEST(BundleProviderTest, BothFormsAnswerTheSameRecords) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        BundleProvider provider;
        Load(provider, form);
        LegionData* legion = provider.GetLegionData(1001);
        ASSERT_NE(legion, nullptr);
        EXPECT_EQ(legion->troops.size(), 2u);
        // Pointer equality, not equal content: a second lookup must hand out the very same record.
        // Legions are shared this way, while GetTroopData below gives each caller an own copy.
        EXPECT_EQ(provider.GetLegionData(1001), legion) << "the shared record";
        ASSERT_NE(provider.GetFormationData(4), nullptr);
        EXPECT_EQ(provider.GetFormationData(4)->columns, 3);
        EXPECT_EQ(provider.GetNewSoldierData(2)->soldierId, 2);
        ASSERT_NE(provider.GetMasterSkill(2), nullptr);
        EXPECT_EQ(provider.GetMasterSkill(2)->iconName, "lord_skill_5002");
        // Id 2 has just been found among the master skills. The library skills are a separate
        // list, so the same id finds nothing there.
        EXPECT_EQ(provider.GetLibrarySkill(2), nullptr);
        ASSERT_NE(provider.GetReliefData(1), nullptr);
        EXPECT_EQ(provider.GetReliefData(1)->specificTime, 20.0f);
        ASSERT_NE(provider.battleData(), nullptr);
        // Side B is the enemy wave the battle currently stands at, here the legion with id 1001.
        EXPECT_EQ(provider.battleData()->legionB()->id, 1001);
        EXPECT_EQ(provider.dummyMaster()->heroId, 0);
        EXPECT_EQ(provider.pushFxData()->assetLoader.assetGUID, "fx_push");
        EXPECT_EQ(provider.refReliefFxData()->assetLoader.assetGUID, "fx_ref_relief");
        EXPECT_EQ(provider.pvpOptionalData(), nullptr);
        ASSERT_NE(provider.effectTable(), nullptr);
        EXPECT_EQ(provider.effectTable()->rows.size(), 13u)
            << "two plain rows, nine formation drills and two of the legend arms";
        // The argument is a position in the guide list, not an id: position 0 holds the guide
        // whose optional data has id 1. A negative position answers null instead of reading before
        // the list.
        ASSERT_NE(provider.GetNewBieGuide(0), nullptr);
        EXPECT_EQ(provider.GetNewBieGuide(0)->optionalData->id, 1);
        EXPECT_EQ(provider.GetNewBieGuide(-1), nullptr);
        EXPECT_EQ(provider.GetBattleMapName(12), "BattleMap_12") << "prefix and id, no separator";

        // The caller owns this troop. It is a clone of the record, which is why the last check of
        // the loop compares addresses with the troop in legion 1 and expects them to differ.
        std::unique_ptr<TroopData> troop = provider.GetTroopData(102);
        ASSERT_NE(troop, nullptr);
        EXPECT_EQ(troop->heroData->heroId, 102);
        EXPECT_EQ(troop->soldierCount, 6);
        EXPECT_EQ(troop->newSoldierData, nullptr);
        EXPECT_NE(troop.get(), provider.GetLegionData(1)->troops[1]) << "a copy";
    }
}

// Both providers start from the same bytes. The object form answers version 3 and the binary form
// answers 0, yet the map prefix comes through in the binary form, so a version of 0 does not mean
// that nothing was loaded.
TEST(BundleProviderTest, TheVersionComesFromTheDataObjectOnly) {
    BundleProvider objects;
    objects.Init(BundleProvider::Materialise(DemoBytes()));
    EXPECT_EQ(objects.BattleVersion(), 3);
    BundleProvider binary;
    ASSERT_TRUE(binary.Init(DemoBytes()));
    EXPECT_EQ(binary.BattleVersion(), 0);
    EXPECT_EQ(binary.BattleMapDataUrl(), "BattleMap_");
}

// A hand-built bundle: a troop whose hero serves the ids 7, 8 and 9.
struct SharedHero {
    // The bundle points at hero and troop inside this struct, so the struct has to stay alive and
    // in place while a provider uses the bundle. A copied SharedHero would still point at the
    // members of the one it was copied from.
    HeroData hero;
    TroopData troop;
    std::shared_ptr<BundleData> bundle = std::make_shared<BundleData>();
    SharedHero() {
        hero.heroId = 7;
        // The hero's own id is 7; 8 and 9 are further ids that must lead to the same troop.
        hero.heroIDs = {8, 9};
        troop.heroData = &hero;
        troop.soldierCount = 3;
        // The leading empty slot makes each search step over a null before it reaches the troop.
        bundle->troops = {nullptr, &troop};
    }
};

// Asking for 8 matches no heroId, since the hero has 7, but does match its heroIDs {8, 9}. The
// copy then leads a hero numbered 8, which must be a separate HeroData, because the shared one has
// to go on answering to 7.
TEST(BundleProviderTest, ATroopFoundThroughItsHeroIdsCarriesTheAskedId) {
    SharedHero shared;
    BundleProvider provider;
    provider.Init(shared.bundle);
    std::unique_ptr<TroopData> copy = provider.GetTroopData(8);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->heroData->heroId, 8);
    EXPECT_EQ(copy->soldierCount, 3);
    // The shared record keeps its own id, so it is still found by it.
    EXPECT_EQ(shared.hero.heroId, 7);
    // Asked after the lookup of 8 on purpose: had that lookup written 8 into the shared hero, 7
    // would no longer be found as its own id.
    ASSERT_NE(provider.GetTroopData(7), nullptr);
    EXPECT_EQ(provider.GetTroopData(7)->heroData->heroId, 7);
    // Clone takes over the hero pointer and does not copy the hero, so the number 8 stays with
    // every further clone.
    EXPECT_EQ(copy->Clone()->heroData, copy->heroData) << "a copy of the copy leads the same hero";
}

TEST(BundleProviderTest, MissingIdsAreLoggedAsTheReadersExpect) {
    BundleProvider provider;
    provider.Init(BundleProvider::Materialise(DemoBytes()));
    // The card's bundleId can replace the soldier id asked for. With 0 the asked id stands, so 1
    // finds soldier 1; with 2 the request for 1 finds soldier 2; with 5 nothing is found, and the
    // log names 5 instead of 1.
    PB::MinionCardsConfig keepsSoldier;
    keepsSoldier.bundleId(0);
    PB::MinionCardsConfig otherSoldier;
    otherSoldier.bundleId(5);
    PB::MinionCardsConfig archers;
    archers.bundleId(2);

    // Opened after Init, so lines written while the bundle loads cannot upset the exact counts
    // below.
    LogCapture log;
    EXPECT_EQ(provider.GetNewSoldierData(1, &keepsSoldier)->soldierId, 1);
    EXPECT_EQ(provider.GetNewSoldierData(1, &archers)->soldierId, 2);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(provider.GetNewSoldierData(1, &otherSoldier), nullptr);
    EXPECT_EQ(log.Count("Invalid NewSoldierId 5"), 1) << "the key actually searched";

    struct Case {
        const char* lookup;
        // Wraps the lookup and its null check together, as the lookups return different pointer
        // types and one of them a unique_ptr.
        std::function<bool()> answersNothing;
        // The complete set of lines the miss may log. An empty list means that the lookup fails
        // silently, as the one for lord skills does.
        std::vector<std::string> lines;
    };
    // A missing relief logs two lines, one for the optional data it is looked up through and one
    // for the relief itself. The demo bundle has one guide, so position 1 equals the count and is
    // the first position out of range.
    const Case cases[] = {
        {"relief",
         [&] { return provider.GetReliefData(99) == nullptr; },
         {"Invalid OptionalData 99", "Invalid ReliefData 99"}},
        {"guide at the count",
         [&] { return provider.GetNewBieGuide(1) == nullptr; },
         {"Invalid GetNewBieGuideID 1"}},
        {"legion",
         [&] { return provider.GetLegionData(404) == nullptr; },
         {"GetLegionData Invalid LegionId 404"}},
        {"formation", [&] { return provider.GetFormationData(404) == nullptr; }, {"Invalid FormationId 404"}},
        {"troop", [&] { return provider.GetTroopData(404) == nullptr; }, {"Invalid HeroId 404"}},
        {"lord skill", [&] { return provider.GetMasterSkill(404) == nullptr; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookup);
        // One capture serves all cases, so the lines of the case before have to go first.
        log.Clear();
        EXPECT_TRUE(c.answersNothing());
        // The total is compared as well as each line, so an extra line fails the case even when
        // all the expected ones are there.
        EXPECT_EQ(log.entries.size(), c.lines.size());
        for (const std::string& line : c.lines) EXPECT_EQ(log.Count(line), 1) << line;
    }
}

// Makes one entry of a source's "units" array. The type code and the custom id are left out,
// because the compiler works them out. In the content, a reference is written as the instance id
// of another unit, and 0 stands for no record.
json Unit(int id, const char* twin, json content) {
    return {{"instanceId", id}, {"data", twin}, {"content", std::move(content)}};
}

// References use instance ids and lookups use the records' own ids: the list {0, 2} names no
// record and then unit 2, whose legion has id 5. GetLegionData(5) therefore has to pass the empty
// slot. The misses that follow log nothing, while the object form writes a line for a missing
// legion or formation.
TEST(BundleProviderTest, TheBinaryFormSkipsEmptySlotsAndLogsNoMisses) {
    json source = {{"units",
                    {Unit(1, "BundleData_", {{"legions", {0, 2}}, {"formations", {3}}, {"battleData", 0}}),
                     Unit(2, "LegionData_", {{"id", 5}}), Unit(3, "FormationData_", {{"id", 5}})}}};
    BundleProvider provider;
    ASSERT_TRUE(provider.Init(Testing::CompileUnits(source)));
    LogCapture log;
    ASSERT_NE(provider.GetLegionData(5), nullptr);
    EXPECT_EQ(provider.GetLegionData(6), nullptr);
    EXPECT_EQ(provider.GetFormationData(6), nullptr);
    EXPECT_EQ(provider.GetNewBieGuide(0), nullptr);
    EXPECT_EQ(provider.battleData(), nullptr);
    EXPECT_TRUE(log.entries.empty());
}

TEST(BundleProviderTest, AReferenceToARecordOfAnotherClassResolvesToNothing) {
    // The bundle lists a formation where its legions go; a troop names a formation as its hero.
    json source = {
        {"units",
         {Unit(1, "BundleData_", {{"legions", {2}}, {"troops", {3}}}), Unit(2, "FormationData_", {{"id", 5}}),
          Unit(3, "TroopData_", {{"heroData", 2}, {"soldierCount", 4}})}}};
    PB::Bytes bytes = Testing::CompileUnits(source);
    BundleProvider provider;
    ASSERT_TRUE(provider.Init(bytes));
    // The formation in the legions' slot also has id 5, so the id alone would match; it is the
    // record's class that rules it out.
    EXPECT_EQ(provider.GetLegionData(5), nullptr);
    std::shared_ptr<BundleData> bundle = BundleProvider::Materialise(bytes);
    ASSERT_NE(bundle, nullptr);
    // The slot stays in the list as null and is not removed, so positions in the list keep their
    // meaning.
    EXPECT_EQ(bundle->legions.at(0), nullptr);
    EXPECT_EQ(bundle->troops.at(0)->heroData, nullptr);
    // Only the mismatched reference is dropped; the other fields of the troop still arrive.
    EXPECT_EQ(bundle->troops.at(0)->soldierCount, 4);
}

// Buff 3 lists itself and buff 4, and buff 4 lists buff 3 again, which gives the loops 3 to 3 and
// 3 to 4 to 3. Following references without remembering the records already made would never
// finish.
TEST(BundleProviderTest, ACycleOfReferencesEnds) {
    json source = {{"units",
                    {Unit(1, "BundleData_", {{"optionalDatas", {2}}}),
                     Unit(2, "OptionalData_", {{"id", 1}, {"effectEntries", {{{"effectData", 3}}}}}),
                     Unit(3, "BuffData_", {{"duration", 2.5}, {"effects", {3, 4}}}),
                     Unit(4, "BuffData_", {{"effects", {3}}, {"trigger_value", {1.0, 0.5}}})}}};
    PB::Bytes bytes = Testing::CompileUnits(source);
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        BundleProvider provider;
        if (form.binary)
            ASSERT_TRUE(provider.Init(bytes));
        else
            provider.Init(BundleProvider::Materialise(bytes));
        auto* buff = dynamic_cast<BuffData*>(provider.GetOptionalData(1)->effectEntries.at(0).effectData);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->duration, 2.5f);
        // Compares addresses: an instance id must give one single record, however many references
        // lead to it. An equal copy would not be enough.
        EXPECT_EQ(buff->effects.at(0), buff);
        auto* other = dynamic_cast<BuffData*>(buff->effects.at(1));
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->effects.at(0), buff);
        EXPECT_EQ(other->trigger_value, (std::vector<float>{1.0f, 0.5f}));
    }
}

// Each tuple is type code, instance id and content. The units go straight to UnitList::Write and
// bypass the content compiler, which throws on faulty sources, so lists can be made here that it
// would not produce.
PB::Bytes RawList(std::vector<std::tuple<int, int, PB::Bytes>> units) {
    std::vector<Tools::Obj2Bin::Unit> list;
    for (auto& [code, id, content] : units) {
        Tools::Obj2Bin::Unit& unit = list.emplace_back();
        unit.typeCode = code;
        unit.instanceId = id;
        unit.content = std::move(content);
    }
    return Tools::Obj2Bin::UnitList::Write(list);
}

TEST(BundleProviderTest, AnUnsoundBinaryBundleIsRefusedAndLeavesTheProviderEmpty) {
    // Empty content serves as a bundle without any field set, so that in the cases using it the
    // other unit is the reason for the refusal.
    const PB::Bytes bundleTwin = {};
    struct Case {
        const char* what;
        PB::Bytes bytes;
    };
    const Case cases[] = {
        {"an empty list", RawList({})},
        {"a repeated instance id", RawList({{1, 1, bundleTwin}, {2, 1, {}}})},
        {"an unknown type code", RawList({{1, 1, bundleTwin}, {999, 2, {}}})},
        {"a root that is no bundle", RawList({{2, 1, {}}})},
        {"a root whose twin does not decode", RawList({{1, 1, {0x0A, 0x05, 0x01}}})},
        {"bytes that are no unit list", {0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        BundleProvider provider;
        // A good bundle is loaded first, so the checks below prove that a refused Init also clears
        // what was there: the version falls from 3 to 0 and legion 1 is gone.
        provider.Init(BundleProvider::Materialise(DemoBytes()));
        EXPECT_FALSE(provider.Init(c.bytes));
        // Counted before Materialise gets the same bytes further down, so the single line comes
        // from Init.
        EXPECT_EQ(log.Count("BattleBundle refused"), 1);
        EXPECT_FALSE(provider.IsLoaded());
        EXPECT_EQ(provider.BattleVersion(), 0);
        EXPECT_EQ(provider.GetLegionData(1), nullptr);
        EXPECT_EQ(provider.GetTroopData(101), nullptr);
        EXPECT_EQ(provider.battleData(), nullptr);
        EXPECT_EQ(provider.BattleMapDataUrl(), "");
        // Materialise answers the same bytes with a null pointer and does not throw.
        EXPECT_EQ(BundleProvider::Materialise(c.bytes), nullptr);
    }
}

TEST(BundleProviderTest, TheCompilerComputesKeysAndKeepsTypeCodesHonest) {
    json troop = {{"units",
                   {Unit(1, "BundleData_", {{"troops", {2}}}), Unit(2, "TroopData_", {{"heroData", 3}}),
                    Unit(3, "HeroData_", {{"heroId", 77}})}}};
    PB::Bytes bytes = Testing::CompileUnits(troop);
    auto list = Tools::Obj2Bin::UnitList::Read(bytes, TypeHelper::Shared().Types());
    // The source gives no custom ids. Unit 3 takes 77 from its heroId; unit 2 has no id of its
    // own, so the compiler follows heroData to unit 3 and takes 77 from there.
    EXPECT_EQ(list->At(2).customId, 77) << "a troop answers its hero's id";
    EXPECT_EQ(list->At(3).customId, 77);
    EXPECT_EQ(list->At(2).typeCode, 3);

    // A source may state a type code, but it must agree with the class named in "data". Code 2
    // does not belong to BundleData_, so compiling throws.
    json wrongCode = {{"units", {{{"instanceId", 1}, {"typeCode", 2}, {"data", "BundleData_"}}}}};
    EXPECT_THROW(Testing::CompileUnits(wrongCode), Tools::Content::ContentError);
    // BoardRay_ is a twin that exists only inside other records, so it cannot be a unit of its
    // own.
    json embedded = {{"units", {Unit(1, "BoardRay_", json::object())}}};
    EXPECT_THROW(Testing::CompileUnits(embedded), Tools::Content::ContentError);
    // A stated custom id is compared with the computed one: 4 against the legion's id 5 throws.
    json wrongKey = {
        {"units",
         {Unit(1, "BundleData_", json::object()),
          {{"instanceId", 2}, {"customId", 4}, {"data", "LegionData_"}, {"content", {{"id", 5}}}}}}};
    EXPECT_THROW(Testing::CompileUnits(wrongKey), Tools::Content::ContentError);
}

TEST(BundleProviderTest, TheFixturesHoldTheirBattles) {
    struct Case {
        const char* file;
        std::size_t sideA;
        // One number for each enemy wave, in order: {1, 2, 3} means three waves of one, two and
        // three troops.
        std::vector<std::size_t> waves;
        std::size_t lordSkills;
    };
    const Case cases[] = {
        {"battle_1v1.json", 1, {1}, 0},
        {"battle_5v5_lord.json", 5, {5}, 1},
        {"battle_3waves.json", 2, {1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        BundleProvider provider;
        ASSERT_TRUE(
            provider.Init(Testing::CompileFile(std::string("tests/battle/core/data/fixtures/") + c.file)));
        BattleData* battle = provider.battleData();
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->legionA->troops.size(), c.sideA);
        std::vector<std::size_t> waves;
        for (const LegionData* wave : battle->enemeyLegions) waves.push_back(wave->troops.size());
        EXPECT_EQ(waves, c.waves);
        // A legion without a lord has no masterData, which counts as 0 skills here.
        EXPECT_EQ(battle->legionA->masterData ? battle->legionA->masterData->skills.size() : 0u,
                  c.lordSkills);
        // Being reachable through its wave is not enough: each enemy troop must also be found by
        // its hero id.
        for (const LegionData* wave : battle->enemeyLegions)
            for (const TroopData* troop : wave->troops)
                EXPECT_NE(provider.GetTroopData(troop->heroData->heroId), nullptr);
    }
}

} // namespace
} // namespace Vek::Module::Battle
