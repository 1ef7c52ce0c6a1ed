// The development game server's guild clash: the status after a login and on a test's
// change, the boss attacks (answered by the boss battle until none are left, refused
// outside the boss phase) and the boss-damage ranking.

#include "tools/devserver/game/GuildClashDesk.h"

#include "proto/C_GuildClash_Rank_0x4D5.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GuildClash_BossAttack_0x4D3.h"
#include "proto/S_GuildClash_BossInfo_0x4D1.h"
#include "proto/S_GuildClash_Rank_0x4D5.h"
#include "proto/S_GuildClash_Status_0x4D0.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

class GuildClashDeskTest : public ::testing::Test {
protected:
    template <class M>
    static M As(const Reply& reply) {
        const auto message = PB::DecodeAs<M>(reply.body);
        EXPECT_TRUE(message);
        return message ? std::move(*message) : M{};
    }
    RoleBook roles;
    Role leader = *roles.Find(RoleBook::kDemoUser);
    GuildBook guilds{leader};
    BattleDesk battles;
    GuildClashDesk desk{guilds, battles};
};

TEST_F(GuildClashDeskTest, MembersHearTheStatusAfterLoginAndOnEachChange) {
    std::vector<Reply> replies = desk.LoginReplies(leader);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(As<PB::S_GuildClash_Status_0x4D0>(replies[0]).status, 0u);
    replies = desk.SetStatus(GuildBook::kDemoGuild, 1, 600);
    ASSERT_EQ(replies.size(), 2u);
    const auto status = As<PB::S_GuildClash_Status_0x4D0>(replies[0]);
    EXPECT_EQ(status.status, 1u);
    EXPECT_EQ(status.timeLeft(), 600u);
    EXPECT_EQ(replies[1].opcode, 0x4D4);
    Role outsider;
    outsider.playerId = 999999;
    EXPECT_TRUE(desk.LoginReplies(outsider).empty());
}

TEST_F(GuildClashDeskTest, AttacksAreAnsweredByTheBossBattleUntilNoneAreLeft) {
    EXPECT_EQ(As<PB::S_GuildClash_BossAttack_0x4D3>(desk.BossAttack(leader, "demo").front()).result,
              GuildClashDesk::kNotBossPhase);
    desk.SetStatus(GuildBook::kDemoGuild, 1, 600);
    for (std::uint32_t left = GuildClashDesk::kAttacksPerDay; left-- > 0;) {
        const std::vector<Reply> replies = desk.BossAttack(leader, "demo");
        ASSERT_EQ(replies.size(), 3u);
        const auto reply = As<PB::S_GuildClash_BossAttack_0x4D3>(replies[0]);
        EXPECT_EQ(reply.result, 0u);
        EXPECT_EQ(reply.count(), left);
        const auto battle = As<PB::S_Battle_Request_0x210>(replies[2]);
        EXPECT_EQ(battle.battleSys, GuildClashDesk::kBossBattle);
        EXPECT_EQ(battle.para, (std::vector<std::uint32_t>{GuildClashDesk::kBossLegion}));
    }
    const std::vector<Reply> refused = desk.BossAttack(leader, "demo");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(As<PB::S_GuildClash_BossAttack_0x4D3>(refused[0]).result, GuildClashDesk::kNoAttacks);
    const auto info = As<PB::S_GuildClash_BossInfo_0x4D1>(desk.BossInfo(leader).front());
    EXPECT_EQ(info.count, 0u);
    EXPECT_EQ(info.percent, GuildClashDesk::kAttacksPerDay * GuildClashDesk::kDamagePerAttack);
}

TEST_F(GuildClashDeskTest, TheBossRankingListsMemberAndDamagePairsHighestFirst) {
    PB::C_GuildClash_Rank_0x4D5 request;
    request.ver = 0;
    const auto rank = As<PB::S_GuildClash_Rank_0x4D5>(desk.Rank(leader, PB::Encode(request)).front());
    ASSERT_GE(rank.ranks.size(), 2u);
    EXPECT_EQ(rank.ranks.size() % 2, 0u);
    EXPECT_EQ(rank.ranks[1], 1234u);
    for (std::size_t i = 3; i < rank.ranks.size(); i += 2) EXPECT_LE(rank.ranks[i], rank.ranks[i - 2]);
    request.ver = 1;
    EXPECT_TRUE(
        As<PB::S_GuildClash_Rank_0x4D5>(desk.Rank(leader, PB::Encode(request)).front()).ranks.empty());
}

} // namespace
} // namespace Vek::DevServer
