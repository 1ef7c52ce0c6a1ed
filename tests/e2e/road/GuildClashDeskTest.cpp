// The development game server's guild clash: the status after a login and on a test's
// change, the boss attacks (answered by the boss battle until none are left, refused
// outside the boss phase) and the boss-damage ranking.

#include "tools/devserver/game/GuildClashDesk.h"

#include "proto/C_Battle_ReplayLoad_0x213.h"
#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/C_GuildClash_CartEnter_0x4DA.h"
#include "proto/C_GuildClash_Quest_0x4EA.h"
#include "proto/C_GuildClash_Rank_0x4D5.h"
#include "proto/C_GuildClash_Reports_0x4E8.h"
#include "proto/C_GuildClash_Rob_0x4E1.h"
#include "proto/Codec.h"
#include "proto/S_Battle_ReplayLoad_0x212.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GuildClash_BossAttack_0x4D3.h"
#include "proto/S_GuildClash_BossInfo_0x4D1.h"
#include "proto/S_GuildClash_CartEnter_0x4DA.h"
#include "proto/S_GuildClash_CartUpdate_0x4D9.h"
#include "proto/S_GuildClash_CartsPanel_0x4E0.h"
#include "proto/S_GuildClash_Carts_0x4D8.h"
#include "proto/S_GuildClash_Info_0x4DF.h"
#include "proto/S_GuildClash_Quest_0x4EA.h"
#include "proto/S_GuildClash_Rank_0x4D5.h"
#include "proto/S_GuildClash_Reports_0x4E8.h"
#include "proto/S_GuildClash_ResetCD_0x4E3.h"
#include "proto/S_GuildClash_Rob_0x4E1.h"
#include "proto/S_GuildClash_Status_0x4D0.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Calls GuildClashDesk directly, with encoded requests going in and lists of replies coming out.
// The fixture builds a guild book around the demo user's role and hands it to the desk together
// with a battle desk, which numbers the fights and keeps their replays. The phase set through
// SetStatus decides what the desk accepts, so tests set it before attacking, boarding or robbing,
// and some first show the refusal without it. Time comes from the fixture's own counter, so a
// cool-down is crossed by adding seconds and not by waiting. GoogleTest makes a new fixture for
// each test, so no rob or claim carries over.
class GuildClashDeskTest : public ::testing::Test {
protected:
    // A body that does not decode is recorded as a failure and a default message is returned,
    // since the fatal assertions cannot be used in a function that returns a value. Callers may
    // therefore read fields at once; zeros read that way cannot hide the failure already noted.
    template <class M>
    static M As(const Reply& reply) {
        const auto message = PB::DecodeAs<M>(reply.body);
        EXPECT_TRUE(message);
        return message ? std::move(*message) : M{};
    }
    // The order of these members matters, as they are initialised from top to bottom: the leader
    // is looked up in the roles, the guild book takes the leader, and the desk takes the guild
    // book and the battle desk.
    RoleBook roles;
    Role leader = *roles.Find(RoleBook::kDemoUser);
    GuildBook guilds{leader};
    BattleDesk battles;
    GuildClashDesk desk{guilds, battles};
    std::uint32_t now = 1000;

    void SetUp() override {
        // The lambda reads the counter at each call, so a test that changes it later moves the
        // desk's clock as well.
        desk.SetClock([this] { return now; });
    }

    // Packs the request into one number: the cart in bits 0 to 9, the slot in bits 10 and 11, the
    // action from bit 12. Removing the member in slot 2 of cart 1 is 1 + 2048 + 4096 = 6145.
    // Action 0 boards, action 1 removes.
    std::vector<Reply> Enter(const Role& role, std::uint32_t cart, std::uint32_t slot, std::uint32_t action) {
        PB::C_GuildClash_CartEnter_0x4DA request;
        request.cartId = cart | slot << 10 | action << 12;
        return desk.CartEnter(role, PB::Encode(request));
    }
    // The leader is always the one who robs, and the target is named by player id, which the tests
    // take from the map.
    std::vector<Reply> Rob(std::uint32_t playerId) {
        PB::C_GuildClash_Rob_0x4E1 request;
        request.playerId = playerId;
        request.isNPC = false;
        return desk.Rob(leader, "demo", PB::Encode(request));
    }
};

TEST_F(GuildClashDeskTest, MembersHearTheStatusAfterLoginAndOnEachChange) {
    std::vector<Reply> replies = desk.LoginReplies(leader);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(As<PB::S_GuildClash_Status_0x4D0>(replies[0]).status, 0u);
    // The change comes back as replies for the guild's members: the new status with its seconds
    // left, then a second message recognised by its opcode alone.
    replies = desk.SetStatus(GuildBook::kDemoGuild, 1, 600);
    ASSERT_EQ(replies.size(), 2u);
    const auto status = As<PB::S_GuildClash_Status_0x4D0>(replies[0]);
    EXPECT_EQ(status.status, 1u);
    EXPECT_EQ(status.timeLeft(), 600u);
    EXPECT_EQ(replies[1].opcode, 0x4D4);
    // A player id that belongs to no guild member gets no status at all, not a status of zero.
    Role outsider;
    outsider.playerId = 999999;
    EXPECT_TRUE(desk.LoginReplies(outsider).empty());
}

TEST_F(GuildClashDeskTest, AttacksAreAnsweredByTheBossBattleUntilNoneAreLeft) {
    // Refused because no phase has been set yet. The refusal costs no attack, as the loop below
    // still gets the full day's number.
    EXPECT_EQ(As<PB::S_GuildClash_BossAttack_0x4D3>(desk.BossAttack(leader, "demo").front()).result,
              GuildClashDesk::kNotBossPhase);
    desk.SetStatus(GuildBook::kDemoGuild, 1, 600);
    // The condition compares before it decrements, so the body sees the attacks left after the
    // current one: from 3 it would run with 2, 1 and 0, matching the count in each reply.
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
    // A refusal is a single reply, with no battle behind it.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(As<PB::S_GuildClash_BossAttack_0x4D3>(refused[0]).result, GuildClashDesk::kNoAttacks);
    const auto info = As<PB::S_GuildClash_BossInfo_0x4D1>(desk.BossInfo(leader).front());
    EXPECT_EQ(info.count, 0u);
    // The damage adds up over the accepted attacks, and the refused ones at either end contribute
    // nothing.
    EXPECT_EQ(info.percent, GuildClashDesk::kAttacksPerDay * GuildClashDesk::kDamagePerAttack);
}

TEST_F(GuildClashDeskTest, TheBossRankingListsMemberAndDamagePairsHighestFirst) {
    PB::C_GuildClash_Rank_0x4D5 request;
    // The request's ver picks the ranking: 0 for boss damage, 1 for what members robbed in
    // transport.
    request.ver = 0;
    const auto rank = As<PB::S_GuildClash_Rank_0x4D5>(desk.Rank(leader, PB::Encode(request)).front());
    ASSERT_GE(rank.ranks.size(), 2u);
    // The list is flat, with a member at each even index and that member's figure right after it,
    // so its length must be even.
    EXPECT_EQ(rank.ranks.size() % 2, 0u);
    EXPECT_EQ(rank.ranks[1], 1234u);
    // Walks the figures at the odd indices, comparing 3 with 1, then 5 with 3. Equal figures are
    // allowed.
    for (std::size_t i = 3; i < rank.ranks.size(); i += 2) EXPECT_LE(rank.ranks[i], rank.ranks[i - 2]);
}

TEST_F(GuildClashDeskTest, TheTransportRankingListsWhatMembersRobbedHighestFirstAndFollowsARob) {
    desk.SetStatus(GuildBook::kDemoGuild, GuildClashDesk::kFirstRound, 3600);
    PB::C_GuildClash_Rank_0x4D5 request;
    request.ver = 1;
    // Asks the desk again on each call, so the list taken after the rob is a new answer and not
    // the earlier one.
    const auto ranks = [&] {
        const auto rank = As<PB::S_GuildClash_Rank_0x4D5>(desk.Rank(leader, PB::Encode(request)).front());
        EXPECT_EQ(rank.ver, 1u);
        return rank.ranks;
    };
    const std::vector<std::uint32_t> before = ranks();
    ASSERT_EQ(before.size(), 4u);
    EXPECT_GT(before[1], before[3]);
    // The leader has to start in second place, otherwise the rob could not show a change of order.
    EXPECT_EQ(before[2], leader.playerId);
    // One rob of a rival crew member puts the leader's figure past the other member's.
    const auto panel = As<PB::S_GuildClash_CartsPanel_0x4E0>(desk.CartsPanel(leader).back());
    // The carts lie in one flat list with a fixed number of slots each, so this index is the first
    // slot of the fourth cart, which belongs to a rival guild.
    ASSERT_EQ(
        As<PB::S_GuildClash_Rob_0x4E1>(Rob(panel.carts[3 * GuildClashDesk::kSlots].userId).front()).result,
        0u);
    const std::vector<std::uint32_t> after = ranks();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], leader.playerId);
    // The leader's old figure stood at index 3 and has moved to index 1, larger by one rob's
    // yield.
    EXPECT_EQ(after[1], before[3] + GuildClashDesk::kRobResource);
}

TEST_F(GuildClashDeskTest, TheDeploymentListPacksElevenCartsAndBoardingIsAnsweredByTheCrewUpdate) {
    const auto list = As<PB::S_GuildClash_Carts_0x4D8>(desk.Carts(leader).front());
    std::size_t carts = 0;
    // The records differ in length, so the index advances inside the body by each record's own
    // size while the loop header counts the carts.
    for (std::size_t a = 0; a < list.carts.size(); ++carts) {
        const std::uint32_t head = list.carts[a];
        // The low ten bits of a record's first word are the cart's number, which must follow the
        // order of the list.
        EXPECT_EQ(head & 0x3FF, carts);
        // A record is four fixed words plus three counted groups, whose counts sit in bits 12 to
        // 14, bits 15 to 17 and from bit 18 up. Counts of 3, 2 and 1 would make it 4 + 6 = 10
        // words long. A wrong length would land the next step on a word that is not a head.
        a += 4 + ((head >> 12) & 7) + ((head >> 15) & 7) + (head >> 18);
    }
    EXPECT_EQ(carts, GuildClashDesk::kCarts);
    EXPECT_EQ(As<PB::S_GuildClash_CartEnter_0x4DA>(Enter(leader, 0, 1, 0).front()).result,
              GuildClashDesk::kNotDeploying);
    desk.SetStatus(GuildBook::kDemoGuild, GuildClashDesk::kDeployPhase, 600);
    std::vector<Reply> replies = Enter(leader, 0, 1, 0);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(As<PB::S_GuildClash_CartEnter_0x4DA>(replies[0]).result, 0u);
    const auto update = As<PB::S_GuildClash_CartUpdate_0x4D9>(replies[1]);
    // The update names the place with the same packing as the request, but without an action: cart
    // 0, slot 1 is 1024.
    EXPECT_EQ(update.cartId, 0u | 1u << 10);
    EXPECT_EQ(update.playerId, leader.playerId);
    EXPECT_FALSE(update.heroes.empty());
    // A second slot in a cart the leader already rides is refused even though the leader still has
    // a boarding left.
    EXPECT_EQ(As<PB::S_GuildClash_CartEnter_0x4DA>(Enter(leader, 0, 2, 0).front()).result,
              GuildClashDesk::kAlreadyAboard);
    EXPECT_EQ(As<PB::S_GuildClash_CartEnter_0x4DA>(Enter(leader, 1, 0, 0).front()).result,
              GuildClashDesk::kSlotTaken);
    // This is the second accepted boarding; the two refusals before it used none up, and the next
    // attempt goes over the limit.
    EXPECT_EQ(Enter(leader, 2, 0, 0).size(), 2u);
    EXPECT_EQ(As<PB::S_GuildClash_CartEnter_0x4DA>(Enter(leader, 3, 0, 0).front()).result,
              GuildClashDesk::kNoBoardsLeft);
    // The leader removes another member; the update empties the slot.
    replies = Enter(leader, 1, 2, 1);
    ASSERT_EQ(replies.size(), 2u);
    // A player id of 0 stands for an empty slot.
    EXPECT_EQ(As<PB::S_GuildClash_CartUpdate_0x4D9>(replies[1]).playerId, 0u);
}

TEST_F(GuildClashDeskTest, TheMapHoldsNineCartsOfThreeAndARobIsAnsweredByItsBattle) {
    desk.SetStatus(GuildBook::kDemoGuild, GuildClashDesk::kFirstRound, 600);
    std::vector<Reply> replies = desk.CartsPanel(leader);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(As<PB::S_GuildClash_Info_0x4DF>(replies[0]).count, GuildClashDesk::kRobsPerDay);
    const auto panel = As<PB::S_GuildClash_CartsPanel_0x4E0>(replies[1]);
    // Nine carts of three slots each make 27 entries, so cart c begins at index 3 * c.
    ASSERT_EQ(panel.carts.size(), 27u);
    EXPECT_EQ(panel.guildNames.size(), 9u);
    const std::uint64_t npcWord = panel.carts[6 * 3].info >> 20;
    // The low four bits of this word carry the robbery marks and are masked off, which leaves 16,
    // the flag in bit 4.
    EXPECT_EQ(npcWord & ~std::uint64_t{0xF}, 16u);
    EXPECT_NE(panel.carts[6 * 3].params2(), 0u);
    // The first cart belongs to the leader's own guild, so its crew cannot be robbed.
    EXPECT_EQ(As<PB::S_GuildClash_Rob_0x4E1>(Rob(panel.carts[0].userId).front()).result,
              GuildClashDesk::kOwnGuild);
    const std::uint32_t rival = panel.carts[3 * 3].userId;
    replies = Rob(rival);
    // The replies are read by position: the rob's result, the new counters, the battle, then two
    // more messages known by their opcodes.
    ASSERT_EQ(replies.size(), 5u);
    const auto rob = As<PB::S_GuildClash_Rob_0x4E1>(replies[0]);
    EXPECT_EQ(rob.result, 0u);
    // The refused rob of the own guild was not counted, so a single rob is missing from the day's
    // number.
    EXPECT_EQ(rob.robCount(), GuildClashDesk::kRobsPerDay - 1);
    EXPECT_EQ(rob.robbedCount(), 1u);
    EXPECT_EQ(rob.items.size(), 1u);
    // The clock does not move in this test, so the whole cool-down is left. It is still running at
    // the last rob below, which is nevertheless refused for its target and not for the time.
    EXPECT_EQ(As<PB::S_GuildClash_Info_0x4DF>(replies[1]).battleCD, GuildClashDesk::kRobCoolDown);
    EXPECT_EQ(As<PB::S_Battle_Request_0x210>(replies[2]).battleSys, GuildClashDesk::kRobBattle);
    EXPECT_EQ(replies[3].opcode, 0x4E9);
    EXPECT_EQ(replies[4].opcode, 0x4E2);
    // The robbed member is marked as robbed by the leader on the next map.
    const auto again = As<PB::S_GuildClash_CartsPanel_0x4E0>(desk.CartsPanel(leader)[1]);
    EXPECT_EQ((again.carts[3 * 3].info >> 20) & 0xF, 8u | 1u);
    // The last cart is robbed out.
    EXPECT_EQ(As<PB::S_GuildClash_Rob_0x4E1>(Rob(panel.carts[8 * 3].userId).front()).result,
              GuildClashDesk::kRobbedOut);
}

TEST_F(GuildClashDeskTest, ARobStartsACoolDownThatRefusesTheNextRobUntilItEndsOrIsCleared) {
    desk.SetStatus(GuildBook::kDemoGuild, GuildClashDesk::kFirstRound, 600);
    const auto panel = As<PB::S_GuildClash_CartsPanel_0x4E0>(desk.CartsPanel(leader)[1]);
    // Returns the whole message and not just the result, because a refusal also carries the
    // seconds left.
    const auto result = [this](std::uint32_t target) {
        return As<PB::S_GuildClash_Rob_0x4E1>(Rob(target).front());
    };
    ASSERT_EQ(result(panel.carts[3 * 3].userId).result, 0u);
    now += 30;
    // A target not robbed before is chosen, so the cool-down is what refuses this rob.
    const auto refused = result(panel.carts[4 * 3].userId);
    EXPECT_EQ(refused.result, GuildClashDesk::kCoolingDown);
    // The seconds left are an optional field, so their presence is checked before their value.
    ASSERT_TRUE(refused.battleCDSpecified());
    EXPECT_EQ(refused.battleCD(), GuildClashDesk::kRobCoolDown - 30);
    // The map's counters carry the seconds left too.
    EXPECT_EQ(As<PB::S_GuildClash_Info_0x4DF>(desk.CartsPanel(leader)[0]).battleCD,
              GuildClashDesk::kRobCoolDown - 30);
    ASSERT_EQ(As<PB::S_GuildClash_ResetCD_0x4E3>(desk.ResetCD(leader).front()).result, 0u);
    EXPECT_EQ(As<PB::S_GuildClash_Info_0x4DF>(desk.CartsPanel(leader)[0]).battleCD, 0u);
    // The same target as the refused attempt now succeeds, so the refusal left no mark on it.
    ASSERT_EQ(result(panel.carts[4 * 3].userId).result, 0u);
    // Without clearing, the cool-down ends by itself.
    now += GuildClashDesk::kRobCoolDown;
    // Exactly one cool-down has passed since the last rob, which pins the boundary: with nothing
    // left, robbing is allowed again.
    EXPECT_EQ(result(panel.carts[5 * 3].userId).result, 0u);
}

TEST_F(GuildClashDeskTest, ARobsReportNamesTheReplayTheClientSavesOfItsBattle) {
    desk.SetStatus(GuildBook::kDemoGuild, GuildClashDesk::kFirstRound, 600);
    const auto panel = As<PB::S_GuildClash_CartsPanel_0x4E0>(desk.CartsPanel(leader)[1]);
    // Another desk's battle saves a replay between the seeding and the rob.
    PB::C_Battle_ReplaySave_0x212 other;
    // This save comes in before the rob's own, so a report that assumed the next free replay id
    // ahead of time would point at the wrong battle.
    other.battleNumOrTime = battles.Request("demo", 1, {}, 0).battleNum;
    battles.SaveReplay("demo", PB::Encode(other));
    const std::vector<Reply> replies = Rob(panel.carts[3 * 3].userId);
    ASSERT_EQ(replies.size(), 5u);
    PB::C_Battle_ReplaySave_0x212 save;
    // The battle number from the rob's third reply ties the saved replay to the rob's report.
    save.battleNumOrTime = As<PB::S_Battle_Request_0x210>(replies[2]).battleNum;
    // The seed serves as a fingerprint: the other save did not set one, so loading the wrong
    // replay would show below.
    save.randSeed = 24;
    battles.SaveReplay("demo", PB::Encode(save));
    PB::C_GuildClash_Reports_0x4E8 ask;
    ask.lastReplay = 0;
    const auto reports = As<PB::S_GuildClash_Reports_0x4E8>(desk.Reports(leader, PB::Encode(ask)).front());
    // The four reports the guild starts with plus the one for this rob, which comes last.
    ASSERT_EQ(reports.reports.size(), 5u);
    // Ids grow in the order of the reports, so a later ask after the last one is complete.
    for (std::size_t k = 1; k < reports.reports.size(); ++k)
        EXPECT_GT(reports.reports[k].params2(), reports.reports[k - 1].params2()) << k;
    PB::C_Battle_ReplayLoad_0x213 load;
    load.replayId = reports.reports.back().params2();
    const std::vector<Reply> loaded = battles.LoadReplay(PB::Encode(load));
    ASSERT_EQ(loaded.size(), 1u);
    // The loaded replay is answered under opcode 0x212, although the request to load is 0x213.
    ASSERT_EQ(loaded[0].opcode, 0x212);
    EXPECT_EQ(As<PB::S_Battle_ReplayLoad_0x212>(loaded[0]).randSeed, 24u);
}

TEST_F(GuildClashDeskTest, ReplaysAfterTheOneNamedAndQuestsReachedAreAnswered) {
    PB::C_GuildClash_Reports_0x4E8 ask;
    ask.lastReplay = 0;
    const auto all = As<PB::S_GuildClash_Reports_0x4E8>(desk.Reports(leader, PB::Encode(ask)).front());
    ASSERT_EQ(all.reports.size(), 4u);
    EXPECT_EQ(all.guildNames.size(), 4u);
    // Naming the second of four reports must leave the two after it.
    ask.lastReplay = all.reports[1].params2();
    EXPECT_EQ(
        As<PB::S_GuildClash_Reports_0x4E8>(desk.Reports(leader, PB::Encode(ask)).front()).reports.size(), 2u);
    PB::C_GuildClash_Quest_0x4EA quest;
    quest.id = 2;
    // Quest 2 has not been reached, which the desk answers with result 2.
    EXPECT_EQ(As<PB::S_GuildClash_Quest_0x4EA>(desk.Quest(leader, PB::Encode(quest)).front()).result, 2u);
    // An id of 0 claims whatever is ready, which here is quest 1 alone, hence one reply.
    quest.id = 0;
    const std::vector<Reply> claimed = desk.Quest(leader, PB::Encode(quest));
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(As<PB::S_GuildClash_Quest_0x4EA>(claimed[0]).id, 1u);
    quest.id = 1;
    // Claiming a quest that was already granted gives result 3, distinct from one not yet reached.
    EXPECT_EQ(As<PB::S_GuildClash_Quest_0x4EA>(desk.Quest(leader, PB::Encode(quest)).front()).result, 3u);
    quest.id = 0;
    const std::vector<Reply> none = desk.Quest(leader, PB::Encode(quest));
    ASSERT_EQ(none.size(), 1u) << "claiming all with nothing left still answers";
    EXPECT_EQ(As<PB::S_GuildClash_Quest_0x4EA>(none[0]).id, 0u);
    EXPECT_EQ(As<PB::S_GuildClash_Quest_0x4EA>(none[0]).result, 2u);
}

} // namespace
} // namespace Vek::DevServer
