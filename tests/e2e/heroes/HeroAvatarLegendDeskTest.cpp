// The development server's hero book answers the hero window's avatar and legend
// requests: the shown-avatar word follows the requests and goes with the next hero
// list, and a legend activation consumes the heroes handed in, refusing unknown ones.

#include "proto/C_Hero_AvatarActivate_0x122.h"
#include "proto/C_Legend_Active_0x511.h"
#include "proto/Codec.h"
#include "proto/S_Hero_AvatarActivate_0x122.h"
#include "proto/S_Hero_Change_0x121.h"
#include "proto/S_Hero_Info_0x120.h"
#include "proto/S_Legend_Active_0x511.h"
#include "tools/devserver/game/HeroGrowthDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Sends one request for the demo user and returns the avatar word of the reply. A missing or
// undecodable reply yields all ones, a value none of the checks below expects, so the caller's
// comparison fails too.
std::uint64_t Shown(HeroGrowthDesk& desk, std::uint32_t avatarId, std::uint32_t activate) {
    PB::C_Hero_AvatarActivate_0x122 request;
    request.avatarId = avatarId;
    request.activate = activate;
    const auto replies = desk.AvatarActivate("demo", PB::Encode(request));
    // A fatal ASSERT needs a function returning void, so the test runs on after a wrong count and
    // the empty case is handled below.
    EXPECT_EQ(replies.size(), 1u);
    const auto reply =
        replies.empty() ? nullptr : PB::DecodeAs<PB::S_Hero_AvatarActivate_0x122>(replies[0].body);
    return reply ? reply->avatar : ~std::uint64_t{0};
}

TEST(HeroAvatarLegendDeskTest, TheShownAvatarWordFollowsTheRequestsAndTheNextHeroList) {
    HeroGrowthDesk desk;
    // Avatar n holds bit n - 1, and the desk keeps the word between calls, so the order matters: 2
    // gives 0b10, 3 adds 0b100, and clearing 2 leaves 0b100.
    EXPECT_EQ(Shown(desk, 2, 1), 0b10u);
    EXPECT_EQ(Shown(desk, 3, 1), 0b110u);
    EXPECT_EQ(Shown(desk, 2, 0), 0b100u);
    EXPECT_EQ(Shown(desk, 65, 1), 0b100u) << "only avatars 1 to 64 exist";
    const auto replies = desk.LoginReplies("demo");
    ASSERT_FALSE(replies.empty());
    // The hero list has to be the first of the login replies.
    const auto info = PB::DecodeAs<PB::S_Hero_Info_0x120>(replies.front().body);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->avatar, 0b100u);
}

TEST(HeroAvatarLegendDeskTest, ALegendActivationConsumesTheHandedInHeroesAndRefusesUnknownOnes) {
    HeroGrowthDesk desk;
    PB::C_Legend_Active_0x511 request;
    request.uid = 7001;
    // One unknown uid refuses the whole request and 7008 is not consumed: the next request still
    // succeeds with it.
    request.heroUids = {7008, 4242};
    auto replies = desk.LegendActive("demo", PB::Encode(request));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(PB::DecodeAs<PB::S_Legend_Active_0x511>(replies[0].body)->result, 0u);

    request.heroUids = {7008};
    replies = desk.LegendActive("demo", PB::Encode(request));
    // A refusal is a single reply; a success sends the result first, then the hero change.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(PB::DecodeAs<PB::S_Legend_Active_0x511>(replies[0].body)->result, 1u);
    const auto change = PB::DecodeAs<PB::S_Hero_Change_0x121>(replies[1].body);
    ASSERT_TRUE(change);
    ASSERT_EQ(change->heros.size(), 1u);
    EXPECT_EQ(change->heros[0].uid, 7008u);
    EXPECT_EQ(change->heros[0].type, 2u);
    replies = desk.LegendActive("demo", PB::Encode(request));
    EXPECT_EQ(PB::DecodeAs<PB::S_Legend_Active_0x511>(replies[0].body)->result, 0u) << "7008 was consumed";
}

} // namespace
} // namespace Vek::DevServer
