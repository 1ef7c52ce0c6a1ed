/*
 * Keeps each guild's trial teams in memory and takes a member from a team place to a battle and
 * its reward. Create and Join both run through Enter, which spends one of the day's entries;
 * Battle then demands a place in a team and marks the member as having fought. A guild that passed
 * before is paid at once, otherwise the battle waits in pending_ until BattleEnded matches its
 * number. The per-member marks live in the GuildBook status word, while teams, used heroes and
 * level belong to the guild's Trial under mutex_.
 */
#include "tools/devserver/game/GuildTrialDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Guild_TrialBattle_0x4CB.h"
#include "proto/C_Guild_TrialCreateTeam_0x4C9.h"
#include "proto/C_Guild_TrialJoinTeam_0x4CA.h"
#include "proto/Codec.h"
#include "proto/S_Guild_TrialBattleResult_0x4CC.h"
#include "proto/S_Guild_TrialBattle_0x4CB.h"
#include "proto/S_Guild_TrialInfo_0x4C8.h"
#include "proto/S_Guild_TrialJoinTeam_0x4C9.h"
#include "proto/S_Guild_TrialTeamInfoChange_0x4CA.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/DemoHeroes.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <algorithm>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Bit 2 of the member's status word in GuildBook, set by Battle.
constexpr std::uint32_t kFoughtBit = 1u << 2;
// The entries used sit in bits 3 and 4 of the same word, so the mask is 24. Two bits count up to
// 3, enough for the limit of 2.
constexpr std::uint32_t kEntriesShift = 3, kEntriesMask = 3u << kEntriesShift, kEntriesPerDay = 2;
// Belongs to the level field of the info message, not to the status word; the level has to stay
// below 4096 to keep clear of it.
constexpr std::uint32_t kPassedBeforeBit = 1u << 12;
constexpr std::size_t kMembers = 3;
// The join reply's and the battle reply's refusals.
constexpr std::uint32_t kNoEntries = 1, kNoTeam = 2, kNotNow = 3, kFull = 4;
constexpr std::uint32_t kFoughtToday = 1;

// The packed key of one of the demo heroes by uid (id, star step from bit 8); 0 for none.
std::uint32_t HeroKey(std::uint32_t uid) {
    for (const DemoHero& hero : DemoHeroList())
        if (hero.uid == uid) return hero.id | (hero.stepLevel << 8);
    // A valid key is not 0, and Enter relies on that to refuse a uid outside the demo list.
    return 0;
}

bool Holds(const std::vector<std::uint32_t>& players, std::uint32_t playerId) {
    return std::find(players.begin(), players.end(), playerId) != players.end();
}

} // namespace

GuildTrialDesk::GuildTrialDesk(GuildBook& guilds, BattleDesk& battles) : guilds_(guilds), battles_(battles) {
    // Two members of the demo guild stand in a team with a free place.
    Trial& demo = trials_[GuildBook::kDemoGuild];
    // Heroes are stored in pairs in the order of the players: 30001 brings the first two keys,
    // 30002 the last two. The key 106 | (1 << 8) is 362, hero 106 with step 1.
    demo.teams.push_back({demo.nextTeam++, {30001, 30002}, {106 | (1 << 8), 107, 102, 201}});
    // Plain ids without the step bits, the form in which Enter and PlaceInTeam add theirs.
    demo.usedHeroes = {106, 107, 102, 201};
}

GuildTrialDesk::Trial& GuildTrialDesk::Of(std::uint32_t guildId) { return trials_[guildId]; }

// Sends the whole team as it stands, not the difference, together with the guild's member records.
// Enter calls it after the new player has been added.
Reply GuildTrialDesk::TeamChange(const Team& team, std::uint32_t guildId) const {
    PB::S_Guild_TrialTeamInfoChange_0x4CA change;
    change.teams = std::make_unique<PB::GuildTrialTeamInfo>();
    change.teams->teamId = team.id;
    change.teams->player = team.players;
    change.teams->heroes = team.heroes;
    change.otherinf = guilds_.MemberInfos(guildId);
    return Reply::Of(change);
}

std::vector<Reply> GuildTrialDesk::Info(const Role& role) {
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    PB::S_Guild_TrialInfo_0x4C8 info;
    // A player without a guild still gets an answer, with the message's fields left at their
    // defaults.
    if (guildId == 0) return {Reply::Of(info)};
    std::lock_guard lock(mutex_);
    const Trial& trial = Of(guildId);
    info.level = trial.level | (trial.passedBefore ? kPassedBeforeBit : 0);
    for (const Team& team : trial.teams) {
        PB::GuildTrialTeamInfo& shown = info.teams.emplace_back();
        shown.teamId = team.id;
        shown.player = team.players;
        shown.heroes = team.heroes;
    }
    // The first four hero ids sent today, a byte each.
    for (std::size_t i = 0; i < trial.usedHeroes.size() && i < 4; ++i)
        info.usedHero |= (trial.usedHeroes[i] & 0xFF) << (8 * i);
    // For the seeded team the bytes are 106, 107, 102 and 201 from the lowest up, or 0xC9666B6A;
    // later heroes stay in the list but are not shown.
    info.otherinf = guilds_.MemberInfos(guildId);
    return {Reply::Of(info)};
}

// Puts the player straight into a new team, without the checks of Enter, without spending an entry
// and without a reply.
void GuildTrialDesk::PlaceInTeam(const Role& role, std::uint32_t heroUid1, std::uint32_t heroUid2) {
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    if (guildId == 0) return;
    std::lock_guard lock(mutex_);
    Trial& trial = Of(guildId);
    trial.teams.push_back({trial.nextTeam++, {role.playerId}, {HeroKey(heroUid1), HeroKey(heroUid2)}});
    for (const std::uint32_t key : trial.teams.back().heroes) trial.usedHeroes.push_back(key & 0xFF);
}

void GuildTrialDesk::SetPassedBefore(std::uint32_t guildId, bool passed) {
    std::lock_guard lock(mutex_);
    Of(guildId).passedBefore = passed;
}

// Shared by Create and Join; teamId is used only when create is false. The refusals return before
// a team, a hero list or the entry count is touched.
std::vector<Reply> GuildTrialDesk::Enter(const Role& role, std::uint32_t teamId, bool create,
                                         std::uint32_t hero1, std::uint32_t hero2) {
    PB::S_Guild_TrialJoinTeam_0x4C9 reply;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    const std::uint32_t status = guilds_.StatusOf(role.playerId);
    const std::uint32_t entries = (status & kEntriesMask) >> kEntriesShift;
    const std::uint32_t keys[] = {HeroKey(hero1), HeroKey(hero2)};
    // Both heroes must be known and must differ by uid, otherwise the answer is kNotNow.
    if (guildId == 0 || keys[0] == 0 || keys[1] == 0 || hero1 == hero2) {
        reply.reault = kNotNow;
        return {Reply::Of(reply)};
    }
    if (entries >= kEntriesPerDay) {
        reply.reault = kNoEntries;
        return {Reply::Of(reply)};
    }
    std::lock_guard lock(mutex_);
    Trial& trial = Of(guildId);
    Team* team = nullptr;
    if (create) {
        // The pointer is good until the team list changes again, and nothing below adds or removes
        // a team.
        team = &trial.teams.emplace_back(Team{trial.nextTeam++, {}, {}});
    } else {
        const auto it = std::find_if(trial.teams.begin(), trial.teams.end(),
                                     [teamId](const Team& held) { return held.id == teamId; });
        if (it == trial.teams.end()) {
            reply.reault = kNoTeam;
            return {Reply::Of(reply)};
        }
        // A player who already stands in this team gets the same refusal as one who meets a full
        // team.
        if (it->players.size() >= kMembers || Holds(it->players, role.playerId)) {
            reply.reault = kFull;
            return {Reply::Of(reply)};
        }
        team = &*it;
    }
    team->players.push_back(role.playerId);
    team->heroes.insert(team->heroes.end(), std::begin(keys), std::end(keys));
    for (const std::uint32_t key : keys) trial.usedHeroes.push_back(key & 0xFF);
    reply.reault = 0;
    // Clears the old count and writes the new one, leaving the other bits alone: a word of 12 (one
    // entry, fought) becomes 4 + 16 = 20.
    const std::uint32_t counted = (status & ~kEntriesMask) | ((entries + 1) << kEntriesShift);
    // A braced list is evaluated left to right, so the status is stored before the other two
    // replies are built.
    return {guilds_.SetStatus(role.playerId, counted), Reply::Of(reply), TeamChange(*team, guildId)};
}

std::vector<Reply> GuildTrialDesk::Create(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_TrialCreateTeam_0x4C9>(body);
    // Unlike Battle, which answers a body it can't decode with kNotNow, Create and Join send
    // nothing.
    if (!request) return {};
    return Enter(role, 0, true, request->hero1, request->hero2);
}

std::vector<Reply> GuildTrialDesk::Join(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_TrialJoinTeam_0x4CA>(body);
    if (!request) return {};
    return Enter(role, request->teamId, false, request->hero1, request->hero2);
}

// The request only has to decode; its contents are not used. The player's team is found by
// searching the guild's teams.
std::vector<Reply> GuildTrialDesk::Battle(const Role& role, const std::string& user, const Bytes& body) {
    PB::S_Guild_TrialBattle_0x4CB reply;
    const auto request = PB::DecodeAs<PB::C_Guild_TrialBattle_0x4CB>(body);
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    const std::uint32_t status = guilds_.StatusOf(role.playerId);
    if (!request || guildId == 0) {
        reply.result = kNotNow;
        return {Reply::Of(reply)};
    }
    if (status & kFoughtBit) {
        reply.result = kFoughtToday;
        return {Reply::Of(reply)};
    }
    std::lock_guard lock(mutex_);
    Trial& trial = Of(guildId);
    const bool inTeam = std::any_of(trial.teams.begin(), trial.teams.end(),
                                    [&role](const Team& team) { return Holds(team.players, role.playerId); });
    if (!inTeam) {
        reply.result = kNotNow;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    // The day's fight is marked before the battle begins, so a lost or abandoned battle uses it up
    // as well.
    std::vector<Reply> replies{guilds_.SetStatus(role.playerId, status | kFoughtBit), Reply::Of(reply)};
    // The reward is paid without a battle, and the trial level stays as it is.
    if (trial.passedBefore) {
        PB::S_Guild_TrialBattleResult_0x4CC result;
        result.isWin = 1;
        result.items = {kRewardWord};
        replies.push_back(Reply::Of(result));
        return replies;
    }
    const PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {}, 11);
    // One battle is held per user, so a new one replaces an entry left from before. The guild is
    // kept with it, and the result counts for that guild even if the member has since moved.
    pending_[user] = {guildId, battle.battleNum};
    replies.push_back(Reply::Of(battle));
    return replies;
}

std::vector<Reply> GuildTrialDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    const auto found = pending_.find(user);
    // The end of some other battle gets no reply from here and leaves the waiting entry in place.
    if (found == pending_.end() || found->second.battleNum != end->battleNum) return {};
    Trial& trial = Of(found->second.guild);
    // Erased only after the guild was read through the iterator, which this invalidates. A
    // repeated end message then finds nothing and can't earn a second reward.
    pending_.erase(found);
    PB::S_Guild_TrialBattleResult_0x4CC result;
    // An odd result is a victory.
    result.isWin = end->result % 2;
    if (result.isWin) {
        // Read when the battle ends, so a SetPassedBefore call made during the battle changes this
        // flag.
        result.isFirst(!trial.passedBefore);
        result.items = {kRewardWord};
        // A victory raises the level of the whole guild, which the next Info shows; a defeat
        // changes neither level nor items.
        ++trial.level;
    }
    return {Reply::Of(result)};
}

} // namespace Vek::DevServer
