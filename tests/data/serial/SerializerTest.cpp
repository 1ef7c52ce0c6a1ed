/*
 * Runs the serializer over one sample battle: full round trips, the encoded units themselves, lazy
 * reading, broken input, refused graphs, comparison and the marshal log. The battle yields eight
 * units whose ids follow the order of the first visit, and several tests rely on those numbers: 3
 * and 5 are the troops of the first legion, 4 is their hero, and 6 is the second legion. A change
 * to SampleBattle or to the member order therefore shifts ids across the tests.
 */
#include "SampleGraph.h"

#include "data/serial/Serializer.h"
#include "proto/Codec.h"
#include "proto/Unit.h"
#include "proto/UnitList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace Vek::Tools::Obj2Bin {
namespace {

using namespace Sample;

// Bundle -> legions 10 and 20. Legion 10 has two troops sharing hero 7; legion 20
// one troop with hero 8. Every troop points back at its legion (a cycle).
struct SampleBattle {
    Graph graph;
    Bundle* root = graph.Make<Bundle>();

    SampleBattle() {
        // The heroes are created first, yet they become units 4 and 8, because ids come from the
        // walk and not from the order of creation.
        HeroData* shared = graph.Make<HeroData>();
        shared->heroId = 7;
        shared->level = 30;
        HeroData* other = graph.Make<HeroData>();
        other->heroId = 8;
        for (std::int64_t id : {10, 20}) {
            LegionData* legion = graph.Make<LegionData>();
            legion->id = id;
            legion->name = "legion " + std::to_string(id);
            legion->formation = std::make_unique<FormationData>();
            legion->formation->id = id + 1;
            legion->formation->slots = {{1, 2}, {3, 4}};
            root->legions.push_back(legion);
        }
        auto addTroop = [&](LegionData* legion, HeroData* hero, std::int64_t count) {
            TroopData* troop = graph.Make<TroopData>();
            troop->heroData = hero;
            troop->legion = legion;
            troop->count = count;
            // Closes the cycle: the troop already points at its legion, and now the legion lists
            // the troop.
            legion->troops.push_back(troop);
        };
        addTroop(root->legions[0], shared, 100);
        addTroop(root->legions[0], shared, 200);
        addTroop(root->legions[1], other, 300);
    }
};

class SerializerTest : public ::testing::Test {
protected:
    // The path is cleared so that the tests do not write a marshal log; the one test that wants it
    // sets its own.
    SerializerTest() : serializer(types, Cut) { serializer.marshalLogPath.clear(); }

    // Must stay above serializer: members are initialised in the order of declaration, and the
    // serializer's constructor takes this table.
    TypeTable types = Types();
    Serializer serializer;
};

TEST_F(SerializerTest, SharedReferencesAndCyclesSurviveARoundTrip) {
    SampleBattle battle;
    PB::Bytes bytes = serializer.Serialize(*battle.root);

    auto units = serializer.Deserialize(bytes);
    EXPECT_EQ(units->Count(), 8u) << "root, 2 legions, 3 troops, 2 heroes; formations inline";
    auto* root = dynamic_cast<Bundle*>(units->Root());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->legions.size(), 2u);
    LegionData* first = root->legions[0];
    ASSERT_EQ(first->troops.size(), 2u);
    // Compares addresses, not values: two equal copies of the hero would fail here.
    EXPECT_EQ(first->troops[0]->heroData, first->troops[1]->heroData) << "one shared hero object";
    EXPECT_EQ(first->troops[0]->heroData->heroId, 7);
    EXPECT_EQ(first->troops[0]->legion, first) << "the cycle closes on the rebuilt legion";
    EXPECT_EQ(root->legions[1]->troops[0]->legion, root->legions[1]);
    ASSERT_NE(first->formation, nullptr);
    EXPECT_EQ(first->formation->slots, (std::vector<Slot>{{1, 2}, {3, 4}}));
    EXPECT_EQ(serializer.CompareObject(battle.root, root), 0);
}

TEST_F(SerializerTest, UnitsCarryIdsTypesAndDomainIds) {
    SampleBattle battle;
    PB::UnitList file;
    // Decodes with the plain codec instead of the serializer, so the check sees what was really
    // written.
    ASSERT_TRUE(PB::Decode(file, serializer.Serialize(*battle.root)));
    // The walk goes from the bundle (1) to legion 10 (2), its first troop (3) and hero 7 (4). The
    // troop's legion is already known, so the second troop comes next (5); its hero is known too.
    // Legion 20 follows (6), with its troop (7) and hero 8 (8).
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> seen; // id, type, custom id
    for (const PB::Unit& unit : file.units)
        seen.emplace_back(unit.instanceId(), unit.typeCode(), unit.customId());
    // Ids follow the order of the first visit: depth first, members in order.
    EXPECT_EQ(seen,
              (std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>{
                  {1, 1, 0}, {2, 2, 10}, {3, 3, 7}, {4, 4, 7}, {5, 3, 7}, {6, 2, 20}, {7, 3, 8}, {8, 4, 8}}))
        << "a troop takes its hero's domain id";
}

TEST_F(SerializerTest, LazyReadingBuildsOnlyWhatIsReached) {
    SampleBattle battle;
    PB::Bytes bytes = serializer.Serialize(*battle.root);
    auto units = serializer.DeserializeUnit(bytes);
    // After this first step a unit knows its type but has neither a decoded twin nor a built
    // object.
    for (Unit& unit : units->Units()) {
        EXPECT_EQ(unit.target, nullptr);
        EXPECT_EQ(unit.data, nullptr);
        EXPECT_NE(unit.type, nullptr);
    }

    // A hero found by its domain id, without building anything else.
    Unit* hero = units->FindByCustomId(4, 8);
    ASSERT_NE(hero, nullptr);
    // The lookup above used type code 4 and domain id 8, while Id2Ref takes an instance id. Both
    // happen to be 8 for this hero, so do not mix them up.
    auto* heroData = Utils::Id2Ref<HeroData>(hero->instanceId, *units);
    ASSERT_NE(heroData, nullptr);
    EXPECT_EQ(heroData->heroId, 8);
    EXPECT_TRUE(hero->content.empty()) << "bytes are dropped once decoded";
    int built = 0;
    for (Unit& unit : units->Units()) built += unit.target != nullptr;
    // A hero refers to nothing, so building it pulls in no other unit.
    EXPECT_EQ(built, 1);

    // A troop reaches its legion, the legion its other troops and their hero.
    auto* troop = Utils::Id2Ref<TroopData>(3, *units);
    ASSERT_NE(troop, nullptr);
    // Asking for unit 3 built legion 2, which built troop 5 as well. Nothing in that group points
    // at the bundle, so the walk cannot get to unit 6.
    EXPECT_EQ(troop->legion->troops[0], troop);
    EXPECT_EQ(troop->legion->troops[1]->heroData, troop->heroData);
    EXPECT_EQ(units->At(6).target, nullptr) << "the second legion was not reached";
    EXPECT_EQ(Utils::Id2Ref<TroopData>(3, *units), troop) << "built once";
    EXPECT_EQ(Utils::Id2Ref<LegionData>(3, *units), nullptr) << "an object of another type gives nothing";
}

TEST_F(SerializerTest, ListsAndArraysOfIds) {
    SampleBattle battle;
    auto units = serializer.DeserializeUnit(serializer.Serialize(*battle.root));
    // The 0 in the middle separates the two helpers: the list drops it and has two entries, the
    // array keeps it as null and has three.
    const std::vector<std::uint32_t> ids = {3, 0, 5};
    std::vector<TroopData*> list = Utils::Id2RefList<TroopData>(ids, *units);
    std::vector<TroopData*> array = Utils::Id2RefArr<TroopData>(ids, *units);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(array[0], list[0]);
    EXPECT_EQ(array[1], nullptr);
    EXPECT_EQ(array[2], list[1]);
    EXPECT_TRUE(Utils::Id2RefList<TroopData>({}, *units).empty());
}

TEST_F(SerializerTest, EmptyListsAndBrokenInput) {
    // No bytes at all is a valid empty list, not an error.
    EXPECT_EQ(serializer.Deserialize({})->Root(), nullptr);

    // Encodes a list with a single unit whose type, id and content are chosen freely, so each case
    // below breaks one thing.
    auto unitBytes = [](std::uint32_t type, std::uint32_t id, PB::Bytes content) {
        PB::UnitList file;
        PB::Unit& unit = file.units.emplace_back();
        unit.typeCode(type);
        unit.instanceId(id);
        unit.content(std::move(content));
        return PB::Encode(file);
    };
    EXPECT_THROW(serializer.Deserialize(unitBytes(99, 1, {})), SerializerError) << "unknown type code";
    // The byte 0x08 announces field 1 as a varint, but its value is missing. With 0x05 after it,
    // as in the next case, a troop names hero 5.
    EXPECT_THROW(serializer.Deserialize(unitBytes(4, 1, {0x08})), SerializerError) << "twin cut short";
    EXPECT_THROW(serializer.Deserialize(unitBytes(3, 1, {0x08, 0x05})), SerializerError)
        << "hero 5 has no unit";
    EXPECT_THROW(serializer.Deserialize(unitBytes(4, 0, {})), SerializerError) << "id 0 names no unit";
    EXPECT_THROW(serializer.Deserialize(PB::Bytes{0x0a, 0x7f}), SerializerError) << "list cut short";
}

TEST_F(SerializerTest, WritingRefusesUncollectedObjectsAndInlineCycles) {
    SampleBattle battle;
    // A reference the collection cannot reach: the cutter skips troops.
    Serializer noTroops(types,
                        [](const IRecord& o) { return o.TypeName() != TroopData::kTypeName && Cut(o); });
    noTroops.marshalLogPath.clear();
    // The legions still list their troops, but those were never given an id, so turning the
    // references into ids throws.
    EXPECT_THROW(noTroops.Serialize(*battle.root), SerializerError);

    // Objects that are not cut and refer to each other.
    Serializer nothingCut(types, [](const IRecord&) { return false; });
    nothingCut.marshalLogPath.clear();
    // With nothing cut, every record would be written inside its parent. A legion contains its
    // troops and each troop its legion, so this would never end unless the serializer refuses it.
    EXPECT_THROW(nothingCut.Serialize(*battle.root), SerializerError);
}

TEST_F(SerializerTest, CompareObjectReportsDifferences) {
    SampleBattle a;
    SampleBattle b;
    EXPECT_EQ(serializer.CompareObject(a.root, b.root), 0);
    // The two changes lie in different places, one in a troop and one in a formation, and each
    // counts once. The added slot makes the slot lists differ in length, which is still one
    // difference.
    b.root->legions[0]->troops[1]->count = 999;
    b.root->legions[1]->formation->slots.push_back({5, 5});
    EXPECT_EQ(serializer.CompareObject(a.root, b.root), 2);

    SampleBattle c;
    // Only this troop referred to hero 8, so the graph shrinks from eight units to seven.
    c.root->legions[1]->troops[0]->heroData = nullptr;
    EXPECT_EQ(serializer.CompareObject(a.root, c.root), 1) << "one hero fewer: unit counts differ";
    EXPECT_EQ(serializer.CompareObject(a.root, nullptr), 1);
}

TEST_F(SerializerTest, TheMarshalLogListsEveryUnit) {
    SampleBattle battle;
    serializer.marshalLogPath = "marshal_test.log";
    serializer.Serialize(*battle.root);
    // Read directly after Serialize, so the log must be completely written by the time that call
    // returns.
    std::ifstream log("marshal_test.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 8u);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix: the type name followed by at least four spaces.
    EXPECT_EQ(lines[0].rfind("Vek.Module.Battle.BattleBundle    ", 0), 0u);
    std::remove("marshal_test.log");
}

} // namespace
} // namespace Vek::Tools::Obj2Bin
