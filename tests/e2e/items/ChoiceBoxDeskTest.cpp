// The development server's choice box: the collapse of the demo's supply box gives the
// candidate its target names, for each box opened, and takes the boxes; a target that is
// no candidate of the box, or more boxes than held, is refused with nothing changed.

#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include "proto/C_Item_Collapse_0x55.h"
#include "proto/Codec.h"
#include "proto/S_Item_Collapse_0x55.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr const char* kBoxOpener = "opener";
constexpr std::uint32_t kSupplyBox = 702, kBoxBread = 501, kBoxWine = 502, kBoxOre = 504;

// One collapse request and the outcome expected of it. An accepted row has result 0 with a gained
// item and its count; a refused row has result 1 and 0 for both.
struct ChoiceCase {
    const char* what;
    std::uint32_t boxes, target;
    std::uint32_t result;
    std::uint32_t gained; // item id gained, 0 for none
    std::int64_t count;
};

TEST(ChoiceBoxDeskTest, TheSupplyBoxGivesTheChosenCandidateOrNothing) {
    const ChoiceCase cases[] = {
        {"five loaves", 1, kBoxBread, 0, kBoxBread, 5},
        {"two wines", 1, kBoxWine, 0, kBoxWine, 2},
        {"three lumps of ore", 1, kBoxOre, 0, kBoxOre, 3},
        {"no candidate chosen", 1, 0, 1, 0, 0},
        {"a target that is no candidate", 1, 601, 1, 0, 0},
        {"two boxes when one is held", 2, kBoxBread, 1, 0, 0},
    };
    for (const ChoiceCase& choice : cases) {
        // Each case gets a fresh book, because an accepted collapse uses up the one supply box and
        // would leave a later case none to open.
        ItemBook items;
        items.FullList(kBoxOpener,
                       Role{.playerId = 1, .name = "Opener", .level = 30, .gold = 0, .silver = 0});
        const Book before = items.Of(kBoxOpener);
        ASSERT_EQ(before.stacks.at(kSupplyBox), 1) << "the demo book holds one supply box";
        PB::C_Item_Collapse_0x55 request;
        // The box id fills the low 16 bits and the number of boxes sits above it: one box gives
        // 702 + 65536 = 66238, two give 131774.
        request.item = kSupplyBox | choice.boxes << 16;
        request.target = choice.target;
        const std::vector<Reply> replies = items.Collapse(kBoxOpener, PB::Encode(request));
        ASSERT_FALSE(replies.empty()) << choice.what;
        const auto reply = PB::DecodeAs<PB::S_Item_Collapse_0x55>(replies[0].body);
        ASSERT_TRUE(reply) << choice.what;
        EXPECT_EQ(reply->result, choice.result) << choice.what;
        const Book after = items.Of(kBoxOpener);
        if (choice.gained == 0) {
            EXPECT_EQ(replies.size(), 1u) << choice.what;
            // Comparing all the stacks also shows that a refusal left the box itself in place.
            EXPECT_EQ(after.stacks, before.stacks) << choice.what;
            continue;
        }
        ASSERT_EQ(replies.size(), 2u) << choice.what << ": the reply and the item change";
        // The emptied stack has to stay in the book at 0, since at() throws for an id that was
        // erased.
        EXPECT_EQ(after.stacks.at(kSupplyBox), 0) << choice.what;
        // An id with no stack counts as 0, so a candidate not held before the opening can still be
        // compared.
        const auto held = [](const Book& book, std::uint32_t id) {
            const auto found = book.stacks.find(id);
            return found == book.stacks.end() ? 0 : found->second;
        };
        EXPECT_EQ(held(after, choice.gained), held(before, choice.gained) + choice.count) << choice.what;
        // For five loaves, 501 + 5 * 65536 = 328181, and the shift by 4 makes it 5250896, leaving
        // the low four bits for the kind.
        EXPECT_EQ(reply->item, (std::vector<std::uint64_t>{
                                   (choice.gained | static_cast<std::uint64_t>(choice.count) << 16) << 4}))
            << choice.what << ": an item word of entry kind 0";
    }
}

} // namespace
} // namespace Vek::DevServer
