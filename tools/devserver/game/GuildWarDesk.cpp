/*
 * Answers the guild war requests in one pattern: decode the body, take the guild, job and phase
 * from the guild book, pick the first refusal that applies, and otherwise change the guild's
 * pairing and return the answer followed by the pushes it causes. The phase lives in the guild
 * book, while camps, cards, counters and reports live in a pairing that PairingOf seeds on first
 * use. Pairings and announcements are guarded by one mutex, which the public methods take and the
 * private helpers expect to be held already. Camps reach the client as a whole through Status or
 * one position at a time through SlotChange, both of which fill in the defenders through PlayerOf.
 */
#include "tools/devserver/game/GuildWarDesk.h"

#include "proto/C_GuildWar_CampAttack_0x864.h"
#include "proto/C_GuildWar_CampSetAll_0x861.h"
#include "proto/C_GuildWar_CampSet_0x860.h"
#include "proto/C_GuildWar_CardBuy_0x868.h"
#include "proto/C_GuildWar_CardUse_0x869.h"
#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/C_GuildWar_Reports_0x85C.h"
#include "proto/C_GuildWar_Reward_0x870.h"
#include "proto/C_GuildWar_SetAnnounce_0x858.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GuildWar_Announce_0x859.h"
#include "proto/S_GuildWar_CampAttack_0x864.h"
#include "proto/S_GuildWar_CampReward_0x870.h"
#include "proto/S_GuildWar_CampSetAll_0x861.h"
#include "proto/S_GuildWar_CampSet_0x860.h"
#include "proto/S_GuildWar_CampStatusChange_0x854.h"
#include "proto/S_GuildWar_CardBuy_0x868.h"
#include "proto/S_GuildWar_CardChange_0x855.h"
#include "proto/S_GuildWar_CardUse_0x869.h"
#include "proto/S_GuildWar_Enter_0x850.h"
#include "proto/S_GuildWar_MyStatusChange_0x853.h"
#include "proto/S_GuildWar_NotifyReward_0x871.h"
#include "proto/S_GuildWar_Reports_0x85C.h"
#include "proto/S_GuildWar_SetAnnounce_0x858.h"
#include "proto/S_GuildWar_SignUp_0x862.h"
#include "proto/S_GuildWar_StatusChange_0x852.h"
#include "proto/S_GuildWar_Status_0x851.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/RoleBook.h"

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Sign-up and the announcement need at least this job; CampSet and CampSetAll accept any job but
// 0.
constexpr std::uint32_t kOfficerJob = 2;
// Sign-up refusals: no right (1), closed (2), signed up already (3).
constexpr std::uint32_t kNoRight = 1, kClosed = 2, kAlready = 3;
// Placement refusals: no right (1), the member is not in the guild (3), not the
// deployment (4).
constexpr std::uint32_t kNotMember = 3, kNotDeploying = 4;
// Attack refusals: not the battle (2), no attack left (3), nobody alive there (5).
constexpr std::uint32_t kNotBattle = 2, kNoAttack = 3, kNobodyThere = 5;
// Card refusals: unknown card (1), none left to the guild or the lord (2), no honor
// (4), none held to use (2).
constexpr std::uint32_t kNoCard = 1, kNoneLeft = 2, kNoHonor = 4;
// Card ids run from 1 to kCards and the price grows with the id: card 1 costs 100, card 3 costs
// 300.
constexpr std::uint32_t kCards = 7, kCardPrice = 100;
// Who guards what at the start: (member index, own row, slot).
struct Guard {
    // Index into the guild book's member list; Seed skips the guard when the guild has fewer
    // members.
    std::size_t member;
    std::uint32_t row, slot;
};
// A guild of three members gets the first two guards, one in a rear row and one in a front row;
// the third needs at least five members.
constexpr Guard kGuards[] = {{1, 2, 0}, {2, 12, 0}, {4, 5, 1}};
// The opponent's full camp (row 14, first searched) and the heroes every defender holds.
constexpr std::uint32_t kFullRow = 14;
// Attack puts the same ids into the battle as hero id and hero uid.
constexpr std::uint32_t kDefenderHeroes[] = {101, 103};

// The own and the enemy camp id of a row for a side.
std::uint32_t OwnCamp(std::uint32_t side, std::uint32_t row) { return row + (side == 1 ? 16 : 0); }
// Side 0 owns camps 1 to 16 and faces 17 to 32, side 1 the reverse, so row 14 is enemy camp 30 for
// side 0 and camp 14 for side 1. The row is not checked here; callers check it before they index
// the camps.
std::uint32_t EnemyCamp(std::uint32_t side, std::uint32_t row) { return row + (side == 1 ? 0 : 16); }
// Rear camps 1 to 8 of a side, front 9 to 16.
bool SameHalf(std::uint32_t a, std::uint32_t b) { return ((a - 1) % 16 < 8) == ((b - 1) % 16 < 8); }

} // namespace

// The caller must hold mutex_, which is not recursive. The reference stays valid while other
// guilds' pairings are added, because a map does not move its elements.
GuildWarDesk::Pairing& GuildWarDesk::PairingOf(std::uint32_t guildId) {
    auto [it, made] = pairings_.try_emplace(guildId);
    // Seeding happens only on the insertion, so later calls keep what placements, attacks and
    // purchases have changed.
    if (made) Seed(guildId, it->second);
    return it->second;
}

// Expects a fresh pairing: it sets only the occupied slots and appends to the reports, so a second
// run would double the two sample reports.
void GuildWarDesk::Seed(std::uint32_t guildId, Pairing& war) {
    // Seven cards: two guild and one personal purchase left, one raid card held.
    war.cards.assign(kCards, Card{});
    // Requests count cards from 1, so index 6 is the card with id 7.
    war.cards[6].held = 1;
    const std::vector<PB::CommonPlayerInfo> members = guilds_.MemberInfos(guildId);
    for (const Guard& guard : kGuards)
        if (guard.member < members.size())
            war.camps[OwnCamp(war.side, guard.row) - 1][guard.slot] = {members[guard.member].userId, true,
                                                                       false};
    // The opponent holds every camp with two known defenders; its first searched camp
    // is full, its dark positions hiding their defenders.
    for (std::uint32_t row = 1; row <= 16; ++row) {
        // With the default side 0, row 14 becomes camp 30 and its four defenders get the ids 40240
        // to 40243; the slots 2 and 3 start unexposed.
        const std::uint32_t camp = EnemyCamp(war.side, row);
        const std::uint32_t held = row == kFullRow ? kSlots : 2;
        for (std::uint32_t slot = 0; slot < held; ++slot)
            war.camps[camp - 1][slot] = {kEnemyBase + camp * 8 + slot, true, slot < 2};
    }
    // A won attack with its replay and a lost one without, on the full camp.
    const std::uint32_t full = EnemyCamp(war.side, kFullRow);
    // A report keeps the low 20 bits of the player's info and adds the outcome at bit 20 and the
    // slot from bit 22: the won attack on slot 0 adds 1 << 20, the lost one on slot 1 adds 1 <<
    // 22.
    for (const auto& [won, slot, replay] : {std::tuple{true, 0u, 7001u}, std::tuple{false, 1u, 0u}}) {
        PB::CommonPlayerInfo report = PlayerOf(guildId, members.empty() ? 0 : members.front().userId);
        report.info = (report.info & 0xFFFFFull) | (std::uint64_t{won} << 20) | (std::uint64_t{slot} << 22);
        // A replay id of 0 stands for a report without a replay.
        report.params2(replay);
        war.reports[full].push_back(PB::Encode(report));
    }
}

// Any id not found among the guild's members is taken for an opponent and gets a made-up record,
// so the same id yields the same defender on each call.
PB::CommonPlayerInfo GuildWarDesk::PlayerOf(std::uint32_t guildId, std::uint32_t playerId) const {
    for (PB::CommonPlayerInfo& member : guilds_.MemberInfos(guildId))
        if (member.userId == playerId) {
            member.server(server_);
            // The loop variable is a reference, so without the explicit move the return would ask
            // for a copy.
            return std::move(member);
        }
    PB::CommonPlayerInfo enemy;
    enemy.userId = playerId;
    // Defender 40243, slot 3 of camp 30, is named Tide243. As kEnemyBase is a multiple of 8, the
    // remainder below is the slot, which gives him 23000 battle points.
    enemy.name("Tide" + std::to_string(playerId - kEnemyBase));
    enemy.server("S2");
    // This value fits in the low 20 bits, so it survives the masking in Status and SlotChange.
    enemy.info = std::uint64_t{30} << 10;
    enemy.battlePoint = 20000 + (playerId % 8) * 1000;
    enemy.heroes.assign(std::begin(kDefenderHeroes), std::end(kDefenderHeroes));
    return enemy;
}

// The caller holds mutex_. The reply has one word for each of the 32 camps, empty ones included,
// since a word is matched to its camp by position; player records follow only for occupied slots.
Reply GuildWarDesk::Status(std::uint32_t guildId, const Pairing& war) const {
    PB::S_GuildWar_Status_0x851 status;
    for (std::uint32_t camp = 1; camp <= kCamps; ++camp) {
        std::uint32_t word = 0;
        for (std::uint32_t slot = 0; slot < kSlots; ++slot) {
            const Slot& at = war.camps[camp - 1][slot];
            // Living defenders take bits 0 to 3 and exposed ones bits 8 to 11. The full enemy
            // camp, four alive and two exposed, starts as 0x30F, the others as 0x303.
            word |= (at.alive ? 1u : 0u) << slot | (at.exposed ? 1u : 0u) << (8 + slot);
            if (at.playerId == 0) continue;
            PB::CommonPlayerInfo player = PlayerOf(guildId, at.playerId);
            // The record carries its own position above the kept bits: slot 1 of camp 30 is 1 |
            // 240 = 241, shifted to bit 20.
            player.info = (player.info & 0xFFFFFull) | (std::uint64_t{slot | (camp << 3)} << 20);
            status.players.push_back(std::move(player));
        }
        status.alive.push_back(word);
    }
    return Reply::Of(status);
}

// Describes the slot as it stands now, so callers change the slot first and call this afterwards.
// The caller holds mutex_ and the pairing must exist, as at() throws otherwise.
Reply GuildWarDesk::SlotChange(std::uint32_t guildId, std::uint32_t campId, std::uint32_t slot,
                               bool takenOff) const {
    const Slot& at = pairings_.at(guildId).camps[campId - 1][slot];
    PB::S_GuildWar_StatusChange_0x852 change;
    // Bit 0 is alive, the slot starts at bit 1, the camp at bit 4, bit 11 marks a removal and bit
    // 12 an exposed defender. A living, unexposed defender on slot 0 of camp 12 gives 1 | 192 =
    // 193.
    change.alive = (at.alive ? 1u : 0u) | slot << 1 | campId << 4 | (takenOff ? 1u << 11 : 0u) |
                   (at.exposed ? 1u << 12 : 0u);
    if (!takenOff && at.playerId != 0) {
        change.player = std::make_unique<PB::CommonPlayerInfo>(PlayerOf(guildId, at.playerId));
        // The position is already in the word above, so the record's position bits are cleared.
        change.player->info &= 0xFFFFFull;
    }
    return Reply::Of(change);
}

// Works in any phase and seeds the pairing if the guild has none yet; positions out of range
// answer 0 before that happens.
std::uint32_t GuildWarDesk::DefenderOf(std::uint32_t guildId, std::uint32_t campId, std::uint32_t slot) {
    std::lock_guard lock(mutex_);
    if (campId < 1 || campId > kCamps || slot >= kSlots) return 0;
    return PairingOf(guildId).camps[campId - 1][slot].playerId;
}

std::vector<Reply> GuildWarDesk::Enter(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_Enter_0x850>(body);
    PB::S_GuildWar_Enter_0x850 reply;
    reply.type = request ? request->type : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    // Type 2 and above end here with result 0 and no header; a player without a guild gets result
    // 2 whatever the type.
    if (reply.type > 1 || guildId == 0) {
        reply.result = guildId == 0 ? 2 : 0;
        return {Reply::Of(reply)};
    }
    const std::uint32_t phase = guilds_.WarPhase(guildId);
    std::lock_guard lock(mutex_);
    // Before the deployment the answer carries no war header, and no pairing is made on this path.
    if (phase < kDeploying) {
        reply.result = 1;
        reply.honor = 0;
        return {Reply::Of(reply)};
    }
    Pairing& war = PairingOf(guildId);
    reply.result = 0;
    reply.side(war.side);
    reply.opponent(std::string(kOpponent));
    reply.level(war.level);
    // Attacks sit in the low four bits and kills above them: the starting 5 and 3 give 5 | 48 =
    // 53.
    reply.count(war.attacks | (war.kills << 4));
    reply.rewards(war.rewards);
    reply.honor = war.honor;
    reply.buff(0);
    // Only type 1 asks for the cards. Each word holds the guild's remaining purchases from bit 0,
    // the personal ones from bit 4 and the held count from bit 8: an untouched card is 2 | 16 =
    // 18, the seventh with one held 274.
    if (reply.type == 1)
        for (const Card& card : war.cards)
            reply.cards.push_back(card.guildLeft | card.personalLeft << 4 | card.held << 8);
    if (const auto it = announces_.find(guildId); it != announces_.end()) reply.announce(it->second);
    return {Reply::Of(reply), Status(guildId, war)};
}

// Needs no lock, since it touches neither pairings nor announcements; phase and job both belong to
// the guild book. The signed-up test must come before the test for an open sign-up, or a second
// sign-up would be answered as closed.
std::vector<Reply> GuildWarDesk::SignUp(const Role& role) {
    PB::S_GuildWar_SignUp_0x862 reply;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    const std::uint32_t phase = guilds_.WarPhase(guildId);
    if (guildId == 0 || guilds_.JobOf(role.playerId) < kOfficerJob)
        reply.result = kNoRight;
    else if (phase == kSignedUp)
        reply.result = kAlready;
    else if (phase != kSignUpOpen)
        reply.result = kClosed;
    else
        reply.result = 0;
    std::vector<Reply> replies{Reply::Of(reply)};
    // The phase moves only after a granted sign-up, and the guild book's pushes follow the answer.
    if (reply.result == 0)
        for (Reply& change : guilds_.SetWarPhase(guildId, kSignedUp)) replies.push_back(std::move(change));
    return replies;
}

// Works in every phase, since announcements are kept apart from the pairings.
std::vector<Reply> GuildWarDesk::SetAnnounce(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_SetAnnounce_0x858>(body);
    PB::S_GuildWar_SetAnnounce_0x858 reply;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    if (!request || guildId == 0 || guilds_.JobOf(role.playerId) < kOfficerJob) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    PB::S_GuildWar_Announce_0x859 announce;
    // A request without text stores an empty announcement, which Enter then sends as present but
    // empty.
    announce.text = request->text.value_or("");
    {
        std::lock_guard lock(mutex_);
        announces_[guildId] = announce.text.value_or("");
    }
    return {Reply::Of(reply), Reply::Of(announce)};
}

std::vector<Reply> GuildWarDesk::Reward(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_Reward_0x870>(body);
    PB::S_GuildWar_CampReward_0x870 reply;
    reply.campId = request ? request->campId : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    const bool ended = guildId != 0 && guilds_.WarPhase(guildId) == kEnded;
    std::lock_guard lock(mutex_);
    // Camp 32 has no bit of its own in the rewards word.
    if (!ended || reply.campId >= kCamps) {
        reply.result = 2;
        return {Reply::Of(reply)};
    }
    Pairing& war = PairingOf(guildId);
    // The check above keeps the shift below 32, where it would be undefined. Camp 5 uses bit 5,
    // and bit 0 is the war's result reward.
    const std::uint32_t bit = 1u << reply.campId;
    // The word is part of the pairing, so it is shared by all members of the guild.
    if (war.rewards & bit) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    war.rewards |= bit;
    reply.result = 0;
    reply.items = {kRewardItems};
    return {Reply::Of(reply)};
}

std::vector<Reply> GuildWarDesk::CampSet(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_CampSet_0x860>(body);
    PB::S_GuildWar_CampSet_0x860 reply;
    reply.pos = request ? request->pos : 0;
    reply.playerId = request ? request->playerId : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    // The position packs the slot in the low three bits and the own row above them: 98 is row 12,
    // slot 2. Three bits can hold up to 7, so the slot still needs its check against kSlots.
    const std::uint32_t slot = reply.pos & 0x7, row = reply.pos >> 3;
    if (guildId == 0 || guilds_.JobOf(role.playerId) == 0)
        reply.result = kNoRight;
    else if (guilds_.WarPhase(guildId) != kDeploying)
        reply.result = kNotDeploying;
    else if (row < 1 || row > 16 || slot >= kSlots ||
             (reply.playerId != 0 && guilds_.GuildOf(reply.playerId) != guildId))
        reply.result = kNotMember;
    else
        reply.result = 0;
    // The answer always comes first; a refusal returns it alone and leaves the camps as they were.
    std::vector<Reply> replies{Reply::Of(reply)};
    if (reply.result != 0) return replies;
    std::lock_guard lock(mutex_);
    Pairing& war = PairingOf(guildId);
    const std::uint32_t camp = OwnCamp(war.side, row);
    if (reply.playerId == 0) {
        // The slot is emptied before its change is built, so the push reports nobody alive there.
        war.camps[camp - 1][slot] = {};
        replies.push_back(SlotChange(guildId, camp, slot, true));
        return replies;
    }
    // A member stands on one camp of each half: a former place of this half is left.
    for (std::uint32_t other = OwnCamp(war.side, 1); other <= OwnCamp(war.side, 16); ++other)
        for (std::uint32_t at = 0; at < kSlots; ++at)
            if (war.camps[other - 1][at].playerId == reply.playerId && SameHalf(other, camp)) {
                // Old places must be cleared before the new one is filled, or this loop would find
                // and erase the new one. A member going from row 2 to row 5 leaves row 2, as both
                // are rear rows; going to row 12 he keeps it. Placed again where he already
                // stands, he is taken off and put back, with a push for each.
                war.camps[other - 1][at] = {};
                replies.push_back(SlotChange(guildId, other, at, true));
            }
    // Whoever held the slot is replaced without a removal push of his own; the change below names
    // the new defender.
    war.camps[camp - 1][slot] = {reply.playerId, true, false};
    replies.push_back(SlotChange(guildId, camp, slot, false));
    return replies;
}

std::vector<Reply> GuildWarDesk::CampSetAll(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_CampSetAll_0x861>(body);
    PB::S_GuildWar_CampSetAll_0x861 reply;
    // Actions other than 0 and 1 change nothing and are still answered with the current camps.
    reply.action = request ? request->action : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    if (guildId == 0 || guilds_.JobOf(role.playerId) == 0) {
        reply.result = kNoRight;
        return {Reply::Of(reply)};
    }
    if (guilds_.WarPhase(guildId) != kDeploying) {
        reply.result = 2;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    const std::vector<PB::CommonPlayerInfo> members = guilds_.MemberInfos(guildId);
    std::lock_guard lock(mutex_);
    Pairing& war = PairingOf(guildId);
    const std::uint32_t first = OwnCamp(war.side, 1), last = OwnCamp(war.side, 16);
    for (std::uint32_t camp = first; camp <= last; ++camp)
        for (Slot& slot : war.camps[camp - 1])
            if (reply.action == 1) slot = {};
    if (reply.action == 0) {
        // Each member not yet guarding fills the next free front position.
        std::uint32_t camp = OwnCamp(war.side, 9), slot = 0;
        for (const PB::CommonPlayerInfo& member : members) {
            bool placed = false;
            // All 16 own rows are searched, so a member guarding only a rear camp counts as placed
            // and gets no front position.
            for (std::uint32_t c = first; c <= last; ++c)
                for (const Slot& at : war.camps[c - 1]) placed = placed || at.playerId == member.userId;
            // Ends at the first free slot or past the last own camp; with the 32 front positions
            // taken, the remaining members stay undeployed.
            while (!placed && camp <= last) {
                Slot& at = war.camps[camp - 1][slot];
                if (at.playerId == 0) {
                    at = {member.userId, true, false};
                    placed = true;
                }
                // Steps on after a placement too, so the next member starts one slot further, and
                // slot 3 is followed by slot 0 of the next camp.
                if (++slot == kSlots) {
                    slot = 0;
                    ++camp;
                }
            }
        }
    }
    // Many slots may have changed, so the whole camp status is sent in place of single slot
    // changes.
    return {Reply::Of(reply), Status(guildId, war)};
}

std::vector<Reply> GuildWarDesk::Attack(const Role& role, const std::string& user, const Bytes& body,
                                        BattleDesk& battles) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_CampAttack_0x864>(body);
    PB::S_GuildWar_CampAttack_0x864 reply;
    reply.pos = request ? request->pos : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    const std::uint32_t slot = reply.pos & 0x7, row = reply.pos >> 3;
    std::lock_guard lock(mutex_);
    if (guildId == 0 || guilds_.WarPhase(guildId) != kBattle) {
        reply.result = kNotBattle;
        return {Reply::Of(reply)};
    }
    Pairing& war = PairingOf(guildId);
    // Computed before the row is known to be valid and used as an index only after the check
    // below. That check must test the row, not the camp: on side 0 row 0 would give camp 16, which
    // exists but is the guild's own.
    const std::uint32_t camp = EnemyCamp(war.side, row);
    if (war.attacks == 0) {
        reply.result = kNoAttack;
        return {Reply::Of(reply)};
    }
    if (row < 1 || row > 16 || slot >= kSlots || !war.camps[camp - 1][slot].alive) {
        reply.result = kNobodyThere;
        return {Reply::Of(reply)};
    }
    // Spent only once all refusals are ruled out, and when the battle is handed out, not when it
    // ends. The counter belongs to the pairing, so the guild's members draw on the same five.
    --war.attacks;
    reply.result = 0;
    // The battle desk makes the request for this user; the lines below add the defender's heroes
    // and record to it.
    PB::S_Battle_Request_0x210 battle = battles.Request(user, kWarBattle, {}, 22);
    for (const std::uint32_t hero : kDefenderHeroes) {
        PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
        attr.heroId = hero;
        attr.heroUid = hero;
    }
    battle.enemyLevel(30);
    battle.enemy =
        std::make_unique<PB::CommonPlayerInfo>(PlayerOf(guildId, war.camps[camp - 1][slot].playerId));
    // The attack is reported on the camp; its outcome is the battle's.
    PB::CommonPlayerInfo report = PlayerOf(guildId, role.playerId);
    // Only the slot is added to the attacker's record, so bit 20, which marks a won attack in the
    // seeded reports, stays 0.
    report.info = (report.info & 0xFFFFFull) | (std::uint64_t{slot} << 22);
    war.reports[camp].push_back(PB::Encode(report));
    return {Reply::Of(reply), Reply::Of(battle)};
}

// There is no refusal: without a guild, before the deployment or for a camp nobody attacked, the
// list is simply empty.
std::vector<Reply> GuildWarDesk::Reports(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_Reports_0x85C>(body);
    PB::S_GuildWar_Reports_0x85C reply;
    reply.campId = request ? request->campId : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    std::lock_guard lock(mutex_);
    // The phase is tested first, so an early request does not seed a pairing. The repeated
    // PairingOf calls return the same pairing under the held lock, which makes the iterator and
    // end() comparable.
    if (guildId != 0 && guilds_.WarPhase(guildId) >= kDeploying)
        if (const auto it = PairingOf(guildId).reports.find(reply.campId);
            it != PairingOf(guildId).reports.end())
            for (const Bytes& stored : it->second)
                if (auto report = PB::DecodeAs<PB::CommonPlayerInfo>(stored))
                    reply.reports.push_back(std::move(*report));
    return {Reply::Of(reply)};
}

std::vector<Reply> GuildWarDesk::CardBuy(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_CardBuy_0x868>(body);
    PB::S_GuildWar_CardBuy_0x868 reply;
    reply.id = request ? request->id : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    std::lock_guard lock(mutex_);
    if (guildId == 0 || reply.id < 1 || reply.id > kCards) {
        reply.result = kNoCard;
        return {Reply::Of(reply)};
    }
    Pairing& war = PairingOf(guildId);
    Card& card = war.cards[reply.id - 1];
    // Card 7 costs 700, so the starting 1200 honor pays for it once and leaves 500.
    const std::uint32_t price = kCardPrice * reply.id;
    // Either limit alone blocks the purchase. With the starting counts the personal one, 1, runs
    // out before the guild's 2.
    if (card.guildLeft == 0 || card.personalLeft == 0)
        reply.result = kNoneLeft;
    else if (war.honor < price)
        reply.result = kNoHonor;
    else
        reply.result = 0;
    // Refusals return before any count or the honor changes.
    if (reply.result != 0) return {Reply::Of(reply)};
    war.honor -= price;
    --card.guildLeft;
    --card.personalLeft;
    ++card.held;
    // Uses the counts after the purchase: the first one of a card leaves 1 for the guild and 0
    // personal, which gives 1.
    reply.buyCount((card.guildLeft & 0xF) | card.personalLeft << 4);
    reply.newCount(card.held);
    PB::S_GuildWar_CardChange_0x855 change;
    // The card id is in the low four bits and the guild's remaining count above: card 7 after one
    // purchase is 7 | 16 = 23.
    change.count = reply.id | card.guildLeft << 4;
    // The counters' push is there for the reduced honor; attacks and kills are sent along
    // unchanged.
    return {Reply::Of(reply), MyStatus(war.attacks, war.kills, war.honor), Reply::Of(change)};
}

std::vector<Reply> GuildWarDesk::CardUse(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_CardUse_0x869>(body);
    PB::S_GuildWar_CardUse_0x869 reply;
    reply.id = request ? request->id : 0;
    reply.target = request ? request->target : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    std::lock_guard lock(mutex_);
    if (guildId == 0 || reply.id < 1 || reply.id > kCards) {
        reply.result = kNoCard;
        return {Reply::Of(reply)};
    }
    Pairing& war = PairingOf(guildId);
    Card& card = war.cards[reply.id - 1];
    // Checked before the decrement, as the unsigned count would wrap from 0 to a huge number.
    if (card.held == 0) {
        reply.result = kNoneLeft;
        return {Reply::Of(reply)};
    }
    --card.held;
    reply.result = 0;
    reply.newCount(card.held);
    // The scouting card shows the hidden defender of its target.
    const std::uint32_t slot = reply.target & 0x7, row = reply.target >> 3;
    // The target is packed like an attack position: 114 is row 14, slot 2, one of the unexposed
    // defenders of the full camp. A target out of range marks nothing, though the card is spent.
    if (row >= 1 && row <= 16 && slot < kSlots) war.camps[EnemyCamp(war.side, row) - 1][slot].exposed = true;
    PB::S_GuildWar_CardChange_0x855 change;
    // Using a card does not change the guild's remaining purchases, so the push repeats the
    // current count.
    change.count = reply.id | card.guildLeft << 4;
    return {Reply::Of(reply), Reply::Of(change)};
}

// An existing pairing is left untouched, so moving a guild back to an earlier phase keeps its
// camps, counters and collected rewards. No lock is needed for the same reason.
std::vector<Reply> GuildWarDesk::SetPhase(std::uint32_t guildId, std::uint32_t phase) {
    std::vector<Reply> pushes = guilds_.SetWarPhase(guildId, phase);
    if (phase == kEnded) pushes.push_back(Reply::Of(PB::S_GuildWar_NotifyReward_0x871{}));
    return pushes;
}

Reply GuildWarDesk::MyStatus(std::uint32_t attacks, std::uint32_t kills, std::uint32_t honor) {
    PB::S_GuildWar_MyStatusChange_0x853 status;
    // The mask keeps more than 15 attacks from spilling into the kills above; 5 and 3 give 53, as
    // in Enter.
    status.count((attacks & 0xF) | (kills << 4));
    status.honor(honor);
    return Reply::Of(status);
}

Reply GuildWarDesk::CampRaided(std::uint32_t campId) {
    PB::S_GuildWar_CampStatusChange_0x854 change;
    change.campId = campId;
    // Enter always reports the buff as 0, so this push is what raises it.
    change.buff(1);
    return Reply::Of(change);
}

// Returns a copy made under the lock, so the caller may keep it while the announcement changes; a
// guild that set none gets an empty string.
std::string GuildWarDesk::Announce(std::uint32_t guildId) const {
    std::lock_guard lock(mutex_);
    const auto it = announces_.find(guildId);
    return it == announces_.end() ? std::string() : it->second;
}

} // namespace Vek::DevServer
