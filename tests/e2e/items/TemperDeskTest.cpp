// The development server's tempering: an opening gives a fresh piece its first refine
// group once; a temper keeps the ids of the locked shown rows (an empty place takes no
// bit of the mask) and leaves the result pending; a confirmation without an index throws
// the pending group away. Every success sends the item change, with the counters in its
// `reftime` word, before its reply.

#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"
#include "tools/devserver/game/TemperDesk.h"

#include "proto/C_Item_Empower_0x50.h"
#include "proto/C_Item_RefConfirm_0x3F.h"
#include "proto/C_Item_Refine_0x3E.h"
#include "proto/Codec.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_Empower_0x50.h"
#include "proto/S_Item_RefConfirm_0x3F.h"
#include "proto/S_Item_Refine_0x3E.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

class TemperDeskTest : public ::testing::Test {
protected:
    TemperDeskTest() {
        items.FullList(kUser, Role{.playerId = 1, .name = "Tester", .level = 30, .gold = 100, .silver = 0});
        Reply change;
        fresh = items.AddSeparate(kUser, {{.id = ItemBook::kIronSword, .attr = {0}}}, change).front();
    }
    template <class Request>
    static Bytes Body(const Request& request) {
        return PB::Encode(request);
    }
    std::vector<std::uint32_t> Words(std::uint32_t uid) const {
        return items.Of(kUser).separate.at(uid).attr;
    }
    // The result of the reply and the reftime of the change before it (none: 0).
    template <class ReplyMessage>
    static std::pair<std::uint32_t, std::uint32_t> Outcome(const std::vector<Reply>& replies) {
        EXPECT_FALSE(replies.empty());
        const auto reply = PB::DecodeAs<ReplyMessage>(replies.back().body);
        EXPECT_TRUE(reply);
        std::uint32_t reftime = 0;
        if (replies.size() > 1)
            if (const auto change = PB::DecodeAs<PB::S_Item_Change_0x31>(replies.front().body))
                reftime = change->reftime();
        return {reply ? reply->result : 99u, reftime};
    }

    static constexpr const char* kUser = "tester";
    ItemBook items;
    TemperDesk desk{items};
    std::uint32_t fresh = 0;
};

TEST_F(TemperDeskTest, AnOpeningHappensOnceAndCountsInTheChangesWord) {
    PB::C_Item_Empower_0x50 open;
    open.uid = fresh;
    const auto first = Outcome<PB::S_Item_Empower_0x50>(desk.Open(kUser, Body(open)));
    EXPECT_EQ(first.first, TemperDesk::kSuccess);
    EXPECT_EQ(first.second, static_cast<std::uint32_t>(ItemBook::kDemoTempersUsed |
                                                       (ItemBook::kDemoOpeningsUsed + 1) << 8));
    EXPECT_EQ(Words(fresh), (std::vector<std::uint32_t>{0, 1, 0}));
    EXPECT_EQ(items.Of(kUser).stacks.at(TemperDesk::kOpeningItem), 3 - TemperDesk::kOpeningCount);
    const auto again = Outcome<PB::S_Item_Empower_0x50>(desk.Open(kUser, Body(open)));
    EXPECT_EQ(again.first, TemperDesk::kRefused) << "an opened piece is not opened again";
    EXPECT_EQ(items.Of(kUser).stacks.at(TemperDesk::kOpeningItem), 2);
}

TEST_F(TemperDeskTest, ATemperKeepsTheLockedShownRowsAndADiscardLeavesTheCurrentGroup) {
    PB::C_Item_Empower_0x50 open;
    open.uid = fresh;
    desk.Open(kUser, Body(open));
    // Places: id 1, an empty place, id 3 (shown rows 0 and 1).
    items.ReworkItem(kUser, fresh, [](SeparateItem& sword) {
        sword.attr = {0, 0x00000001, 0x0003};
        return std::optional<std::map<std::uint32_t, std::int64_t>>(std::map<std::uint32_t, std::int64_t>{});
    });
    PB::C_Item_Refine_0x3E temper;
    temper.uniqueId = fresh;
    temper.lockmask(0b10); // the second shown row: the id 3 of the third place
    const std::vector<Reply> replies = desk.Temper(kUser, Body(temper));
    EXPECT_EQ(Outcome<PB::S_Item_Refine_0x3E>(replies).first, TemperDesk::kSuccess);
    const auto words = Words(fresh);
    ASSERT_EQ(words.size(), 5u) << "a pending group follows the current one";
    EXPECT_EQ(words[1], 0x00000001u) << "the current group stays until it is replaced";
    EXPECT_EQ(words[4] & 0xFFFFu, 3u) << "the locked row keeps its id";
    EXPECT_NE(words[3], 0u);
    EXPECT_EQ(items.Of(kUser).currencies.at(ItemBook::kGold), 100 - TemperDesk::kLockGold[1]);

    PB::C_Item_RefConfirm_0x3F discard;
    discard.itemid = fresh;
    EXPECT_EQ(Outcome<PB::S_Item_RefConfirm_0x3F>(desk.Confirm(kUser, Body(discard))).first,
              TemperDesk::kSuccess);
    EXPECT_EQ(Words(fresh), (std::vector<std::uint32_t>{0, 0x00000001, 0x0003}));
    EXPECT_EQ(Outcome<PB::S_Item_RefConfirm_0x3F>(desk.Confirm(kUser, Body(discard))).first,
              TemperDesk::kRefused)
        << "nothing pending";
}

TEST_F(TemperDeskTest, ATemperTheGoldCannotPayChangesNothing) {
    PB::C_Item_Empower_0x50 open;
    open.uid = fresh;
    desk.Open(kUser, Body(open));
    PB::C_Item_Refine_0x3E temper;
    temper.uniqueId = fresh;
    temper.lockmask(0b111); // three locks: 80 gold of the 100
    desk.Temper(kUser, Body(temper));
    const auto before = Words(fresh);
    const std::vector<Reply> refused = desk.Temper(kUser, Body(temper));
    EXPECT_EQ(refused.size(), 1u) << "no change message";
    EXPECT_EQ(Outcome<PB::S_Item_Refine_0x3E>(refused).first, TemperDesk::kRefused);
    EXPECT_EQ(Words(fresh), before);
    EXPECT_EQ(items.Of(kUser).currencies.at(ItemBook::kGold), 20);
}

} // namespace
} // namespace Vek::DevServer
