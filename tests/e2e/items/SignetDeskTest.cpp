// The development server's signets: the demo lord's sword carries the first type at level 1,
// another lord's none; a signet request on a signeted piece raises its level in its own
// type (for a loaf and a wine a level) and changes its type at its level otherwise,
// counting the day's re-signets.

#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include "proto/C_Item_Signet_0x2F.h"
#include "proto/Codec.h"
#include "proto/S_Item_Signet_0x2F.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The type (low half) and level (high half) of the sword's signet byte.
std::uint32_t SwordSignet(const Book& book) {
    for (const auto& [uid, item] : book.separate)
        if (item.id == ItemBook::kIronSword && !item.attr.empty()) return item.attr[0] >> 16 & 0xFFu;
    return 0xFFFFu;
}

std::uint32_t SwordUid(const Book& book) {
    for (const auto& [uid, item] : book.separate)
        if (item.id == ItemBook::kIronSword) return uid;
    return 0;
}

TEST(SignetDeskTest, TheDemoLordsSwordCarriesASignetWhoseLevelRisesAndWhoseTypeChanges) {
    ItemBook items;
    const Role demo{.playerId = 10002, .name = "DemoLord", .level = 30};
    items.FullList(RoleBook::kDemoUser, demo);
    items.FullList("other", Role{.playerId = 1, .name = "Other", .level = 30});
    EXPECT_EQ(SwordSignet(items.Of(RoleBook::kDemoUser)), 0x11u) << "type 1 at level 1";
    EXPECT_EQ(SwordSignet(items.Of("other")), 0u) << "no signet";

    struct Step {
        const char* what;
        std::uint32_t type;
        std::uint32_t signet; // type and level after the step
        int resigned;
    };
    const Step steps[] = {
        {"the own type: the next level", 1, 0x21u, 0},
        {"another type: its signet at the piece's level", 2, 0x22u, 1},
    };
    const std::uint32_t sword = SwordUid(items.Of(RoleBook::kDemoUser));
    for (const Step& step : steps) {
        PB::C_Item_Signet_0x2F request;
        request.itemuid = sword;
        request.SignType = step.type;
        const std::vector<Reply> replies = items.Signet(RoleBook::kDemoUser, PB::Encode(request));
        ASSERT_EQ(replies.size(), 2u) << step.what << ": the item change, then the result";
        const auto answer = PB::DecodeAs<PB::S_Item_Signet_0x2F>(replies.back().body);
        ASSERT_TRUE(answer) << step.what;
        EXPECT_EQ(answer->result & 0xFFu, 0u) << step.what;
        EXPECT_EQ(static_cast<int>(answer->result >> 8), step.resigned) << step.what;
        const Book book = items.Of(RoleBook::kDemoUser);
        EXPECT_EQ(SwordSignet(book), step.signet) << step.what;
        EXPECT_EQ(book.resigned, step.resigned) << step.what;
    }
    EXPECT_EQ(items.Of(RoleBook::kDemoUser).stacks.at(501), 3) << "two of the five loaves for level 2";
}

} // namespace
} // namespace Vek::DevServer
