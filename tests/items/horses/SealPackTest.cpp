// The seal sub-system's pack list: the seal pickers offer what its predicate passes.

#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

using SealPackTest = HorseFixture;

TEST_F(SealPackTest, APickerSeesOnlyThePackSealsOfTheNeededIdAndStars) {
    // Pack seals of 2, 3 and 3 stars, and a worn one of 3 stars.
    List(Record(kSeal, 21, {2, 0x0101, 0}), Record(kSeal, 22, {3, 0x0101, 0}), Record(kSeal, 23, {3, 0, 0}),
         Record(kSeal, 24, {3, 0x0101, 0}, 7001));
    const auto picked = seals.GetPackItem(
        [](const Seal::SealItem& seal) { return seal.ItemId() == kSeal && seal.Stars() == 3; });
    std::vector<std::uint32_t> uids;
    for (const auto& seal : picked) uids.push_back(seal->UniqueId());
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(uids, (std::vector<std::uint32_t>{22, 23}))
        << "the two-star seal and the worn one are not offered";
    EXPECT_EQ(seals.GetPackItem(nullptr).size(), 3u);
    EXPECT_TRUE(
        seals.GetPackItem([](const Seal::SealItem& seal) { return seal.ItemId() == kSeal + 1; }).empty());
}

} // namespace
} // namespace Vek::Module::Horse::Testing
