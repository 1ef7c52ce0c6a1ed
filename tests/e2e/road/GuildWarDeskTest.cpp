// The development game server's guild war: the enter answers by phase and type, a
// sign-up by job and phase, and a reward collected once after the war.

#include "tools/devserver/game/GuildWarDesk.h"

#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/C_GuildWar_Reward_0x870.h"
#include "proto/Codec.h"
#include "proto/S_GuildWar_CampReward_0x870.h"
#include "proto/S_GuildWar_Enter_0x850.h"
#include "proto/S_GuildWar_SignUp_0x862.h"
#include "proto/S_GuildWar_Status_0x851.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

class GuildWarDeskTest : public ::testing::Test {
protected:
    std::vector<Reply> Enter(std::uint32_t type) {
        PB::C_GuildWar_Enter_0x850 request;
        request.type = type;
        return desk.Enter(leader, PB::Encode(request));
    }
    template <class M>
    static M As(const Reply& reply) {
        const auto message = PB::DecodeAs<M>(reply.body);
        EXPECT_TRUE(message);
        return message ? std::move(*message) : M{};
    }
    RoleBook roles;
    Role leader = *roles.Find(RoleBook::kDemoUser);
    GuildBook guilds{leader};
    GuildWarDesk desk{guilds};
};

TEST_F(GuildWarDeskTest, EnterAnswersNoWarBeforeTheDeploymentThenTheWarAndItsCamps) {
    std::vector<Reply> replies = Enter(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(As<PB::S_GuildWar_Enter_0x850>(replies[0]).result, 1u) << "the demo guild signs up in phase 1";
    EXPECT_EQ(As<PB::S_GuildWar_Enter_0x850>(Enter(2)[0]).result, 0u);
    desk.SetPhase(GuildBook::kDemoGuild, 3);
    replies = Enter(1);
    ASSERT_EQ(replies.size(), 2u);
    const auto header = As<PB::S_GuildWar_Enter_0x850>(replies[0]);
    EXPECT_EQ(header.result, 0u);
    EXPECT_EQ(header.opponent(), GuildWarDesk::kOpponent);
    EXPECT_EQ(header.cards.size(), 7u);
    EXPECT_TRUE(As<PB::S_GuildWar_Enter_0x850>(Enter(0)[0]).cards.empty()) << "cards come with a full entry";
    const auto status = As<PB::S_GuildWar_Status_0x851>(replies[1]);
    EXPECT_EQ(status.alive.size(), GuildWarDesk::kCamps);
    ASSERT_FALSE(status.players.empty());
    // The first member stands on slot 0 of camp 1.
    EXPECT_EQ(status.players[0].info >> 20, 1u << 3);
}

TEST_F(GuildWarDeskTest, OnlyAnOfficerSignsUpAndOnlyWhileSignUpIsOpen) {
    EXPECT_EQ(As<PB::S_GuildWar_SignUp_0x862>(desk.SignUp(leader)[0]).result, 0u);
    EXPECT_EQ(guilds.WarPhase(GuildBook::kDemoGuild), 2u);
    EXPECT_EQ(As<PB::S_GuildWar_SignUp_0x862>(desk.SignUp(leader)[0]).result, 3u) << "signed up already";
    desk.SetPhase(GuildBook::kDemoGuild, 0);
    EXPECT_EQ(As<PB::S_GuildWar_SignUp_0x862>(desk.SignUp(leader)[0]).result, 2u) << "closed";
}

TEST_F(GuildWarDeskTest, TheResultRewardIsCollectedOnceAfterTheWar) {
    PB::C_GuildWar_Reward_0x870 request;
    request.campId = 0;
    EXPECT_EQ(As<PB::S_GuildWar_CampReward_0x870>(desk.Reward(leader, PB::Encode(request))[0]).result, 2u);
    const std::vector<Reply> ended = desk.SetPhase(GuildBook::kDemoGuild, 5);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1].opcode, 0x871);
    const auto reward = As<PB::S_GuildWar_CampReward_0x870>(desk.Reward(leader, PB::Encode(request))[0]);
    EXPECT_EQ(reward.result, 0u);
    EXPECT_EQ(reward.items, (std::vector<std::uint64_t>{GuildWarDesk::kRewardItems}));
    EXPECT_EQ(As<PB::S_GuildWar_CampReward_0x870>(desk.Reward(leader, PB::Encode(request))[0]).result, 3u);
    request.campId = 32;
    EXPECT_EQ(As<PB::S_GuildWar_CampReward_0x870>(desk.Reward(leader, PB::Encode(request))[0]).result, 2u);
}

} // namespace
} // namespace Vek::DevServer
