/*
 * Exercises the helpers that copy embedded records to their wire twins and back, and those that
 * turn references into ids. Null entries must keep their position as empty optionals in an array
 * of records, and become 0 in an array of ids.
 */
#include "SampleGraph.h"

#include <gtest/gtest.h>

namespace Vek::Tools::Obj2Bin {
namespace {

using namespace Sample;

// Lists no members because these tests never walk the record; its slot is copied by the read
// callback alone.
struct SlotRecord : Named<SlotRecord> {
    static constexpr std::string_view kTypeName = "Sample.SlotRecord";
    Slot slot;
    void Members(std::vector<Member>&) const override {}
};

TEST(EmbedTest, EmbeddedRecordsKeepTheirSlotsBothWays) {
    SlotRecord a;
    a.slot = {1, 2};
    SlotRecord b;
    b.slot = {3, 4};
    // The gap sits in the middle, so dropping it would shift the entry after it.
    const SlotRecord* records[] = {&a, nullptr, &b};
    ObjectIds ids;
    std::function<void(const SlotRecord&, PB::SampleSlot_&, const ObjectIds&)> read =
        [](const SlotRecord& r, PB::SampleSlot_& t, const ObjectIds&) {
            t.row(static_cast<std::uint32_t>(r.slot.row));
            t.col(static_cast<std::uint32_t>(r.slot.col));
        };
    auto twins = Utils::ReadEmbedArr<PB::SampleSlot_, SlotRecord>(records, ids, read);
    ASSERT_EQ(twins.size(), 3u);
    EXPECT_FALSE(twins[1].has_value());
    EXPECT_EQ(twins[2]->col(), 4u);

    // Stays empty: the callback takes a unit list, but a slot refers to no other unit.
    UnitList units;
    std::function<Slot(const PB::SampleSlot_&, UnitList&)> make = [](const PB::SampleSlot_& t, UnitList&) {
        return Slot{static_cast<int>(t.row()), static_cast<int>(t.col())};
    };
    auto slots = Utils::WriteEmbedArr<Slot, PB::SampleSlot_>(twins, units, make);
    EXPECT_EQ(slots, (std::vector<std::optional<Slot>>{Slot{1, 2}, std::nullopt, Slot{3, 4}}));
    EXPECT_TRUE((Utils::ReadEmbedArr<PB::SampleSlot_, SlotRecord>({}, ids, read).empty()));
}

TEST(EmbedTest, ReferencesToIds) {
    HeroData hero;
    HeroData stranger;
    // Only hero has an id. A null reference becomes 0, while an object without an id throws, so a
    // lost reference cannot pass for a null one.
    ObjectIds ids{{&hero, 4}};
    const IRecord* refs[] = {&hero, nullptr, &hero};
    EXPECT_EQ(Utils::Ref2IdArr(refs, ids), (std::vector<std::int32_t>{4, 0, 4}));
    EXPECT_EQ(Utils::Ref2Id(nullptr, ids), 0);
    EXPECT_THROW(Utils::Ref2Id(&stranger, ids), SerializerError);
}

} // namespace
} // namespace Vek::Tools::Obj2Bin
