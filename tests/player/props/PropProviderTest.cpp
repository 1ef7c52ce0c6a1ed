/*
 * Exercises the table that turns an attribute (id, value and range) into an integer handle and
 * back. Most tests fill a local provider; one serialises it and loads the buckets into the static
 * provider, which must then answer the same handles. The fixture installs the attribute rows
 * before each test and drops the static provider afterwards, so handles registered by one test do
 * not shift the numbers another expects.
 */
#include "player/props/Prop.h"
#include "player/props/PropConfigUtils.h"
#include "player/props/PropMatcher.h"
#include "player/props/PropProvider.h"
#include "player/props/PropStatic.h"
#include "proto/Codec.h"
#include "proto/PropNumBucket.h"
#include "tests/player/props/PropTestTable.h"

#include <gtest/gtest.h>

using namespace Vek::Module::Props;

namespace {

class PropProviderTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::InstallTestTable(); }
    void TearDown() override { PropStatic::provider.reset(); }
};

// Distinct values of one attribute: registration n gets value n.
void RegisterDistinct(PropProvider& table, int count) {
    // Handles count up from 1, so value and handle coincide: Hp 700 sits at handle 700, which the
    // later lookups rely on.
    for (int i = 1; i <= count; ++i) ASSERT_EQ(table.RegProp(PropId::Hp, float(i), 0), i);
}

} // namespace

TEST_F(PropProviderTest, EqualKeysShareAHandleAndTheRangeIsPartOfTheKey) {
    PropProvider table;
    const int first = table.RegProp(PropId::AtkAdd, 12.5f, 0);
    EXPECT_EQ(table.RegProp(PropId::AtkAdd, 12.5f, 0), first);
    EXPECT_EQ(table.nReused(), 1);
    EXPECT_NE(table.RegProp(PropId::AtkAdd, 12.5f, 1), first);
    // The two zeros compare equal as floats, so different handles show that the key holds the bit
    // pattern.
    EXPECT_NE(table.RegProp(PropId::AtkAdd, -0.0f, 0), table.RegProp(PropId::AtkAdd, 0.0f, 0))
        << "value bits";
    EXPECT_EQ(table.RegProp("6,12.5"), first);
    EXPECT_EQ(table.RegProp(""), 0);
    // Real handles start at 1, which leaves 0 free to mean no attribute.
    EXPECT_EQ(table.RegProp("300,1"), 0) << "an id beyond the slots is refused";
}

TEST_F(PropProviderTest, HandlesCrossIntoASecondBucketAfter1024) {
    PropProvider table;
    // One more than a bucket holds, so 1024 and 1025 lie on either side of the boundary.
    RegisterDistinct(table, 1025);
    const PropNum* last = table.GetPropNum(1024);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->val, 1024.0f);
    EXPECT_EQ(table.GetPropNum(1025)->val, 1025.0f);
    EXPECT_EQ(table.GetPropNum(1026), nullptr) << "beyond the table: logged, nothing";
    EXPECT_EQ(table.GetProp(0), nullptr);
    EXPECT_EQ(table.GetProp(-3), nullptr);
}

TEST_F(PropProviderTest, SerialisedBucketsReadBackAsTheSameSharedReadOnlyAttributes) {
    PropProvider table;
    RegisterDistinct(table, 1499);
    ASSERT_EQ(table.RegProp(PropId::AtkAdd, 2.5f, 0b110), 1500);
    const auto buckets = table.Serialize();
    ASSERT_EQ(buckets.size(), 2u);
    Vek::Core::PB::PropNumBucket tail;
    ASSERT_TRUE(Vek::Core::PB::Decode(tail, buckets[1]));
    // 1500 handles less the 1024 in the first bucket leave 476.
    EXPECT_EQ(tail.entries.size(), 476u);

    PropStatic::Load(buckets);
    for (int handle = 1; handle <= 1500; ++handle) {
        auto prop = PropStatic::ToProp(handle);
        ASSERT_NE(prop, nullptr) << handle;
        EXPECT_EQ(prop->pvalue(), double(table.GetPropNum(handle)->val));
        EXPECT_TRUE(prop->isReadonly);
    }
    auto ranged = PropStatic::ToProp(1500);
    EXPECT_EQ(ranged.get(), PropStatic::ToProp(1500).get()) << "one shared object";
    EXPECT_EQ(ranged->id(), PropId::AtkAdd);
    ASSERT_NE(dynamic_cast<const HeroPropMatcher*>(ranged->matcher.get()), nullptr);
    EXPECT_EQ(ranged->matcher->rangeType, 0b110);
    // The write is dropped without an error; as the object is shared, it would otherwise change
    // what every holder of handle 1500 reads.
    ranged->pvalue(1.0);
    EXPECT_EQ(ranged->pvalue(), 2.5);
    EXPECT_EQ(PropStatic::ToProp(0), nullptr);
    EXPECT_EQ(PropStatic::ToProp(1501), nullptr);

    // Registering into the loaded table finds what it holds and appends after it.
    EXPECT_EQ(PropStatic::Register(PropId::Hp, 700.0f, 0), 700);
    // The loaded Hp values end at 1499, so 5000 is new and takes the next handle after 1500.
    EXPECT_EQ(PropStatic::Register(PropId::Hp, 5000.0f, 0), 1501);
    EXPECT_EQ(PropStatic::ToProp(1500)->pvalue(), 2.5) << "nothing overwritten";

    PropStatic::Load({});
    EXPECT_EQ(PropStatic::ToProp(1), nullptr);
}

TEST_F(PropProviderTest, ABucketThatDoesNotDecodeAnswersNothingForItsHandles) {
    PropProvider table;
    // Each byte has the continuation bit set, so the first key has no end.
    table.Deserialize({Vek::Core::PB::Bytes{0xFF, 0xFF, 0xFF}});
    EXPECT_EQ(table.GetProp(1), nullptr);
}

TEST_F(PropProviderTest, CompactColumnsRegisterUnderTheirHeaderIds) {
    const std::vector<std::string> header{"level", "6", "7"};
    const std::vector<int> ids = PropConfigUtils::ParsePropConfigFields(header, 1, header.size());
    const std::vector<std::string> row{"3", "125", "15"};
    // Both calls start at column 1 to skip "level": 125 pairs with id 6 and 15 with id 7.
    const std::vector<int> handles = PropConfigUtils::ParseCompactPropFields(row, ids, 1);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(PropStatic::ToPropNum(handles[0])->id, PropId::AtkAdd);
    EXPECT_EQ(PropStatic::ToPropNum(handles[1])->val, 15.0f);
    // A start column beyond the row's three gives an empty list.
    EXPECT_TRUE(PropConfigUtils::ParseCompactPropFields(row, ids, 5).empty());
}
