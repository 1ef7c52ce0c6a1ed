// The development game server's guild war: the enter answers by phase and type, a
// sign-up by job and phase, and a reward collected once after the war.

#include "tools/devserver/game/GuildWarDesk.h"

#include "proto/C_GuildWar_CampAttack_0x864.h"
#include "proto/C_GuildWar_CampSet_0x860.h"
#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/C_GuildWar_Reward_0x870.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GuildWar_CampAttack_0x864.h"
#include "proto/S_GuildWar_CampReward_0x870.h"
#include "proto/S_GuildWar_CampSet_0x860.h"
#include "proto/S_GuildWar_Enter_0x850.h"
#include "proto/S_GuildWar_SignUp_0x862.h"
#include "proto/S_GuildWar_StatusChange_0x852.h"
#include "proto/S_GuildWar_Status_0x851.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Calls the guild war desk directly, with no client or connection: a test encodes a request, hands
// it to the desk and decodes the replies by their place in the returned vector. The war's phase
// decides most answers, so a test first moves it with SetPhase: 3 is the deployment, 4 the battle
// and 5 the end. The phase belongs to the guild, and GoogleTest builds a new fixture for each
// test, so no phase, placement or collected reward carries over.
class GuildWarDeskTest : public ::testing::Test {
protected:
    // Type 1 is the full entry, 0 the light one and 2 the leave.
    std::vector<Reply> Enter(std::uint32_t type) {
        PB::C_GuildWar_Enter_0x850 request;
        request.type = type;
        return desk.Enter(leader, PB::Encode(request));
    }
    // A body that does not decode fails the test without stopping it; the empty message returned
    // then keeps the caller from reading an empty optional.
    template <class M>
    static M As(const Reply& reply) {
        const auto message = PB::DecodeAs<M>(reply.body);
        EXPECT_TRUE(message);
        return message ? std::move(*message) : M{};
    }
    // The order of these members matters, as they are initialised from top to bottom: the leader
    // comes out of the roles, the guilds are built from the leader, and the desk works on the
    // guilds.
    RoleBook roles;
    Role leader = *roles.Find(RoleBook::kDemoUser);
    GuildBook guilds{leader};
    GuildWarDesk desk{guilds, "Development 1"};
};

TEST_F(GuildWarDeskTest, EnterAnswersNoWarBeforeTheDeploymentThenTheWarAndItsCamps) {
    std::vector<Reply> replies = Enter(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(As<PB::S_GuildWar_Enter_0x850>(replies[0]).result, 1u) << "the demo guild signs up in phase 1";
    // A leave is answered with 0 even while an entry gets 1.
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
    // The vice leader guards slot 0 of the members' camp (2).
    EXPECT_EQ(status.players[0].userId, 30001u);
    // The position sits in info from bit 20 up, with the slot in its low three bits and the camp
    // above them: 2 << 3 is 16, camp 2 and slot 0.
    EXPECT_EQ(status.players[0].info >> 20, 2u << 3);
}

TEST_F(GuildWarDeskTest, OnlyAnOfficerSignsUpAndOnlyWhileSignUpIsOpen) {
    EXPECT_EQ(As<PB::S_GuildWar_SignUp_0x862>(desk.SignUp(leader)[0]).result, 0u);
    EXPECT_EQ(guilds.WarPhase(GuildBook::kDemoGuild), 2u);
    // The first sign-up moved the guild to phase 2, so the same call now gives 3.
    EXPECT_EQ(As<PB::S_GuildWar_SignUp_0x862>(desk.SignUp(leader)[0]).result, 3u) << "signed up already";
    desk.SetPhase(GuildBook::kDemoGuild, 0);
    EXPECT_EQ(As<PB::S_GuildWar_SignUp_0x862>(desk.SignUp(leader)[0]).result, 2u) << "closed";
}

TEST_F(GuildWarDeskTest, TheResultRewardIsCollectedOnceAfterTheWar) {
    PB::C_GuildWar_Reward_0x870 request;
    request.campId = 0;
    // Nothing has ended yet, so the claim is refused with 2 and does not count as the one
    // collection.
    EXPECT_EQ(As<PB::S_GuildWar_CampReward_0x870>(desk.Reward(leader, PB::Encode(request))[0]).result, 2u);
    const std::vector<Reply> ended = desk.SetPhase(GuildBook::kDemoGuild, 5);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1].opcode, 0x871);
    const auto reward = As<PB::S_GuildWar_CampReward_0x870>(desk.Reward(leader, PB::Encode(request))[0]);
    EXPECT_EQ(reward.result, 0u);
    EXPECT_EQ(reward.items, (std::vector<std::uint64_t>{GuildWarDesk::kRewardItems}));
    EXPECT_EQ(As<PB::S_GuildWar_CampReward_0x870>(desk.Reward(leader, PB::Encode(request))[0]).result, 3u);
    // Camp id 32 gets 2, as a claim before the end does, and not the 3 of a reward already
    // collected.
    request.campId = 32;
    EXPECT_EQ(As<PB::S_GuildWar_CampReward_0x870>(desk.Reward(leader, PB::Encode(request))[0]).result, 2u);
}

TEST_F(GuildWarDeskTest, APlacementMovesAMemberWithinItsHalfOnlyInTheDeployment) {
    PB::C_GuildWar_CampSet_0x860 request;
    request.pos = 1 | (3u << 3); // slot 1 of rear camp 3
    request.playerId = 30001;    // guards rear camp 2 already
    EXPECT_EQ(As<PB::S_GuildWar_CampSet_0x860>(desk.CampSet(leader, PB::Encode(request))[0]).result, 4u)
        << "not the deployment";
    desk.SetPhase(GuildBook::kDemoGuild, 3);
    const std::vector<Reply> replies = desk.CampSet(leader, PB::Encode(request));
    // The answer comes first, then the change that empties the old position, then the one that
    // fills the new.
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(As<PB::S_GuildWar_CampSet_0x860>(replies[0]).result, 0u);
    const auto left = As<PB::S_GuildWar_StatusChange_0x852>(replies[1]);
    // The value is 2080: bit 0 is clear as nobody stands there now, the slot starts at bit 1 and
    // the camp at bit 4. The request's pos differs, with its camp from bit 3.
    EXPECT_EQ(left.alive, (2u << 4) | (1u << 11)) << "camp 2, slot 0, taken off";
    const auto placed = As<PB::S_GuildWar_StatusChange_0x852>(replies[2]);
    // This is 51: bit 0 set for a living defender, slot 1 and camp 3, with bit 11 clear.
    EXPECT_EQ(placed.alive, 1u | (1u << 1) | (3u << 4));
    ASSERT_TRUE(placed.player);
    EXPECT_EQ(placed.player->userId, 30001u);
    EXPECT_EQ(desk.DefenderOf(GuildBook::kDemoGuild, 3, 1), 30001u);
    // An empty position reads as 0, which shows the member was moved and not doubled.
    EXPECT_EQ(desk.DefenderOf(GuildBook::kDemoGuild, 2, 0), 0u);
}

TEST_F(GuildWarDeskTest, AnAttackOnALivingDefenderIsAnsweredWithTheGuildWarBattle) {
    BattleDesk battles;
    PB::C_GuildWar_CampAttack_0x864 request;
    request.pos = 2 | (14u << 3); // the opponent's full camp, a hidden defender
    desk.SetPhase(GuildBook::kDemoGuild, 4);
    const std::vector<Reply> replies = desk.Attack(leader, RoleBook::kDemoUser, PB::Encode(request), battles);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(As<PB::S_GuildWar_CampAttack_0x864>(replies[0]).result, 0u);
    const auto battle = As<PB::S_Battle_Request_0x210>(replies[1]);
    EXPECT_EQ(battle.battleSys, GuildWarDesk::kWarBattle);
    ASSERT_TRUE(battle.enemy);
    // Enemy ids run eight to a camp, and camp 14 counts as 30, after the 16 own camps: 30 * 8 + 2
    // is 242 above the base.
    EXPECT_EQ(battle.enemy->userId, GuildWarDesk::kEnemyBase + 30 * 8 + 2);
    // Position 3 of camp 13 holds nobody.
    request.pos = 3 | (13u << 3);
    // The phase is still the battle, so the 5 comes from the empty position alone.
    EXPECT_EQ(As<PB::S_GuildWar_CampAttack_0x864>(
                  desk.Attack(leader, RoleBook::kDemoUser, PB::Encode(request), battles)[0])
                  .result,
              5u);
}

} // namespace
} // namespace Vek::DevServer
