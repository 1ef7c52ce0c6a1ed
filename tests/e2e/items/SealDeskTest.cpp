// The development server's stripe activation: a one-step stripe lights its bit of the
// seal's first word and the levelled stripe rises a level, each spending one other pack
// seal and an ink stone; a lit stripe, the seal itself as the price, a worn price or a
// missing stone is refused with nothing spent.

#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"
#include "tools/devserver/game/SealDesk.h"

#include "proto/C_Seal_ActiveStripe_0x52A.h"
#include "proto/C_Seal_Wake_0x529.h"
#include "proto/Codec.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Seal_ActiveStripe_0x52A.h"
#include "proto/S_Seal_Wake_0x529.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr const char* kSealUser = "stripes";

// GoogleTest builds a new fixture for each test, so every test starts from the same four seals,
// whatever another one spent.
class SealDeskTest : public ::testing::Test {
protected:
    SealDeskTest() {
        items.FullList(kSealUser, Role{.playerId = 1, .name = "Tester", .level = 30, .gold = 0, .silver = 0});
        Reply change;
        // The first seal's word 3 | 1 << 7 is 131: three stars in the low seven bits, and bit 7
        // for stripe 1, already lit. The other three are one-star seals offered as payment, the
        // last of them worn at position 7001.
        const auto uids =
            items.AddSeparate(kSealUser,
                              {{.id = ItemBook::kJadeSeal, .attr = {3u | 0b1u << 7, 0, 0}},
                               {.id = ItemBook::kJadeSeal, .attr = {1, 0, 0}},
                               {.id = ItemBook::kJadeSeal, .attr = {1, 0, 0}},
                               {.id = ItemBook::kJadeSeal, .attr = {1, 0, 0}, .position = 7001}},
                              change);
        // The uids are read in the order the seals were listed above, so reordering that list
        // swaps the roles of the seals.
        target = uids[0];
        spare = uids[1];
        spare2 = uids[2];
        worn = uids[3];
        items.AddStacks(kSealUser, {{SealDesk::kStripeStone, 2}});
        // The stock is read back rather than taken as 2, so the tests compare with what the user
        // really holds.
        stones = items.Of(kSealUser).stacks[SealDesk::kStripeStone];
    }
    std::vector<Reply> Activate(std::uint32_t stripe, std::uint32_t used) {
        PB::C_Seal_ActiveStripe_0x52A request;
        request.uid = target;
        request.stripe = stripe;
        request.sealUsed = used;
        return desk.ActiveStripe(kSealUser, PB::Encode(request));
    }
    // Reads the answer from the first reply only, as item changes come after it. 99 stands for no
    // reply or one that does not decode, so either fails the comparison instead of reading an
    // empty list.
    static std::uint32_t Result(const std::vector<Reply>& replies) {
        if (replies.empty()) return 99u;
        const auto reply = PB::DecodeAs<PB::S_Seal_ActiveStripe_0x52A>(replies.front().body);
        return reply ? reply->result : 99u;
    }
    // Throws if the target is no longer in the book, so a target wrongly spent fails the test.
    std::uint32_t Word() const { return items.Of(kSealUser).separate.at(target).attr.at(0); }
    bool Held(std::uint32_t uid) const { return items.Of(kSealUser).separate.count(uid) == 1; }

    // Must stay declared before desk, which is initialised from it.
    ItemBook items;
    SealDesk desk{items};
    std::uint32_t target = 0, spare = 0, spare2 = 0, worn = 0;
    std::int64_t stones = 0;
};

TEST_F(SealDeskTest, AStripeLightsItsBitOrRaisesTheLevelledStripeAndSpendsASealAndAStone) {
    const auto lit = Activate(3, spare);
    ASSERT_EQ(Result(lit), SealDesk::kStripeDone);
    // Stops the test here on a short list, since lit[1] is read below.
    ASSERT_EQ(lit.size(), 3u) << "the reply, the change paying, the change of the seal";
    EXPECT_EQ(Word(), 3u | 0b101u << 7) << "stripe 3 is bit 9 of the first word";
    EXPECT_FALSE(Held(spare));
    EXPECT_EQ(items.Of(kSealUser).stacks[SealDesk::kStripeStone], stones - 1);
    const auto paid = PB::DecodeAs<PB::S_Item_Change_0x31>(lit[1].body);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->remove, std::vector<std::uint32_t>{spare});

    // Needs the second spare, as the first is already spent. The level of stripe 7 sits in the six
    // bits from bit 13, so going from 0 to 1 adds 8192 to the word.
    ASSERT_EQ(Result(Activate(7, spare2)), SealDesk::kStripeDone);
    EXPECT_EQ(Word() >> 13 & 0x3F, 1u) << "the levelled stripe rose to level 1";
}

TEST_F(SealDeskTest, ARefusedStripeSpendsNothing) {
    const std::uint32_t before = Word();
    // Stripe 1 is lit already; then the seal itself, a worn seal, and stripes outside 1 to 7.
    const std::pair<std::uint32_t, std::uint32_t> refused[] = {
        {1, spare}, {3, target}, {3, worn}, {8, spare}, {0, spare}};
    // The same spare is offered again and again, which works only while each refusal leaves it in
    // the pack.
    for (const auto& [stripe, used] : refused)
        EXPECT_EQ(Result(Activate(stripe, used)), SealDesk::kStripeRefused) << stripe << " with " << used;
    EXPECT_EQ(Word(), before);
    EXPECT_TRUE(Held(spare));
    EXPECT_TRUE(Held(worn));
    EXPECT_EQ(items.Of(kSealUser).stacks[SealDesk::kStripeStone], stones);
    // Takes away the whole stock. The request that follows is the one that succeeds in the test
    // above, so the missing stone alone is what refuses it.
    items.AddStacks(kSealUser, {{SealDesk::kStripeStone, -stones}});
    EXPECT_EQ(Result(Activate(3, spare)), SealDesk::kStripeRefused) << "no ink stone";
    EXPECT_TRUE(Held(spare));
}

TEST_F(SealDeskTest, AFullAmberSealAwakensIntoTheAwakenedSealWithOneStarForItsMaterials) {
    Reply change;
    const std::uint32_t full =
        items
            .AddSeparate(kSealUser, {{.id = SealDesk::kWakeFrom, .attr = {5u | 0b11u << 7, 0x0A0A, 0}}},
                         change)
            .front();
    const std::uint32_t four =
        items.AddSeparate(kSealUser, {{.id = SealDesk::kWakeFrom, .attr = {4, 0x0808, 0}}}, change).front();
    const auto wake = [this](std::uint32_t uid) {
        PB::C_Seal_Wake_0x529 request;
        request.uid = uid;
        const auto replies = desk.Wake(kSealUser, PB::Encode(request));
        const auto reply =
            replies.empty() ? nullptr : PB::DecodeAs<PB::S_Seal_Wake_0x529>(replies.front().body);
        return reply ? reply->result : 99u;
    };
    EXPECT_EQ(wake(full), SealDesk::kRefused) << "too few copper seals";
    items.AddStacks(kSealUser, {{SealDesk::kCopperSeal, SealDesk::kWakeCopper}, {SealDesk::kStripeStone, 8}});
    // Read before the refused four-star attempt, so the final count also shows that this refusal
    // took no copper.
    const std::int64_t copper = items.Of(kSealUser).stacks[SealDesk::kCopperSeal];
    EXPECT_EQ(wake(four), SealDesk::kRefused) << "four stars are not full";
    EXPECT_EQ(wake(full), SealDesk::kSuccess);
    const Book book = items.Of(kSealUser);
    // Found under its old uid, since waking changes the seal in place. The reference points into
    // the local book, which must outlive it.
    const SeparateItem& woken = book.separate.at(full);
    EXPECT_EQ(woken.id, SealDesk::kWakeInto);
    // The word goes from 5 | 384 = 389 to 1 | 384 = 385: only the star bits change.
    EXPECT_EQ(woken.attr.at(0), 1u | 0b11u << 7) << "one star, the stripes kept";
    EXPECT_EQ(woken.attr.at(1), 0x0A0Au) << "the slot levels kept";
    EXPECT_EQ(book.stacks.at(SealDesk::kCopperSeal), copper - SealDesk::kWakeCopper);
}

} // namespace
} // namespace Vek::DevServer
