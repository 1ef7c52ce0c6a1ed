// Effect entries: the packed word both ways and the text form, whose malformed items are
// dropped without harm.

#include "battle/ai/effects/EffectEntries.h"
#include "battle/core/data/BundleData.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/world/BattleUtility.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Checks that effect entries survive being packed into one number and unpacked again, and that the
// text form drops malformed items while keeping the rest in order. The fixture builds a two-row
// table and publishes it through BattleUtility, because the text parser takes no table argument,
// while the packet parsers are handed the same table directly. The destructor withdraws the
// bundle, which holds a plain pointer to a table that dies with the fixture.
class EffectEntriesTest : public ::testing::Test {
protected:
    EffectEntriesTest() {
        for (int id : {877, 1203}) {
            auto& row = rows.emplace_back(std::make_unique<Row>());
            row->id = id;
            // Pointers to the two record types share no type the conditional could pick, so one is
            // cast to the base and the other converts to it.
            row->effect = id == 877 ? static_cast<EffectData*>(&skill) : &buff;
            table.rows.push_back(row.get());
        }
        auto bundle = std::make_shared<BundleData>();
        bundle->effectTable = &table;
        auto provider = std::make_shared<BundleProvider>();
        provider->Init(bundle);
        BattleUtility::InitializeBundleData(provider);
    }
    ~EffectEntriesTest() override { BattleUtility::InitializeBundleData(nullptr); }

    DamageData skill;
    BuffData buff;
    std::vector<std::unique_ptr<Row>> rows;
    EffectTable table;
};

TEST_F(EffectEntriesTest, Record877AsASkillEntryPacksTo14034AndBack) {
    // The low four bits carry the target and the bits above them the id: 877 * 16 + 2 = 14034.
    const EffectEntry entry = EffectEntries::ParsePkt(14034u, &table);
    EXPECT_EQ(entry.entryId, 877);
    EXPECT_EQ(entry.effectTarget, EntryTarget::Skill);
    EXPECT_EQ(entry.effectData, &skill);
    EXPECT_EQ(EffectEntries::ToPacket(entry), 14034u);
    const auto list = EffectEntries::ParseListPkt({14034u, (5u << 4) | 1u}, &table);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].effectData, nullptr) << "a missing record still makes its entry";
}

TEST_F(EffectEntriesTest, TheTextFormKeepsItsWellFormedItemsInOrder) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    // Items fall out for having one field or three, an id too large, a target of 4 or -1, or an id
    // without a row, such as 5, which the packed form does keep.
    const Case cases[] = {
        {"1203,0|877,2", {1203, 877}},
        {"", {}},
        {"877", {}},
        {"877,2,1|1203,0", {1203}},
        {"877,x|abc,1|877,2", {877}},
        {"877,4|877,-1|877,2", {877}},
        {"99999999999999,0|877, 2|877,2 |+877,2", {877}},
        {"5,1|877,3", {877}},
        {"|||", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<EffectEntry> entries;
        EffectEntries::Parse(c.text, entries);
        std::vector<int> ids;
        for (const EffectEntry& entry : entries) ids.push_back(entry.entryId);
        EXPECT_EQ(ids, c.ids);
    }
}

} // namespace
} // namespace Vek::Module::Battle
