/*
 * Keeps each user's place in the tower and turns fight and purchase requests into changes of it.
 * Battle checks the wanted level, gets a battle from the battle desk and files its number with the
 * difficulty; BattleEnded takes that entry out, moves the climb on after a win and answers with
 * the new level info. Public methods lock mutex_, while Of and LevelInfoOf rely on the caller's
 * lock.
 */
#include "tools/devserver/game/TowerDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Tower_Battle_0x972.h"
#include "proto/C_Tower_BuySkillCard_0x974.h"
#include "proto/Codec.h"
#include "proto/S_Tower_Battle_0x972.h"
#include "proto/S_Tower_BuySkillCard_0x974.h"
#include "proto/S_Tower_LevelInfo_0x971.h"
#include "proto/S_Tower_LevelReward_0x973.h"
#include "proto/S_Tower_LoginInfo_0x970.h"
#include "proto/S_Tower_RankList_0x975.h"
#include "tools/devserver/game/ItemBook.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

constexpr std::uint32_t kLastDifficulty = 3;
// The demo's card prices in kit points, by position (tower_card.json).
constexpr std::uint32_t kCardPrices[] = {20, 40, 60};
constexpr std::uint32_t kRivalId = 90001;

// The difficulty fills the low four bits and the floor starts at bit 4, so floor 2 at difficulty 3
// is 35. Battle splits the requested level the same way; both sides must change together.
std::uint32_t LevelWord(std::uint32_t floor, std::uint32_t difficulty) { return difficulty | (floor << 4); }

} // namespace

std::uint32_t TowerDesk::BossOf(std::uint32_t floor) { return 200 + floor; }

Reply TowerDesk::LevelInfoOf(const State& state) const {
    PB::S_Tower_LevelInfo_0x971 info;
    info.currentLevel = LevelWord(state.floor, state.difficulty);
    info.bossId = BossOf(state.floor);
    info.kit = state.kit;
    // Bought cards are bits 0 to 7 and the card in use starts at bit 8. After buying card 2 the
    // word is 2 | 2 << 8 = 514.
    info.skillCard = state.cardBits | (state.cardIdx << 8);
    return Reply::Of(info);
}

Reply TowerDesk::LoginInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Tower_LoginInfo_0x970 info;
    info.type = kType;
    info.kit(state.kit);
    info.leftTime(kOpenSeconds);
    info.currentLevel(LevelWord(state.floor, state.difficulty));
    return Reply::Of(info);
}

std::vector<Reply> TowerDesk::LevelInfo(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    return {LevelInfoOf(Of(user))};
}

// Difficulties may be skipped: on a fresh floor 1, level 0x13 goes straight to difficulty 3. What
// is refused is another floor, a difficulty already recorded, or one above the floor's highest.
std::vector<Reply> TowerDesk::Battle(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Tower_Battle_0x972>(body);
    if (!request) return {};
    const std::uint32_t difficulty = request->level & 0xF, floor = request->level >> 4;
    std::unique_lock lock(mutex_);
    const State& state = Of(user);
    // The top floor has one difficulty. Once it is won, 1 is no longer above the recorded value
    // and 2 exceeds the limit, so every further fight is refused.
    const std::uint32_t highest = floor == kFloors ? 1 : kLastDifficulty;
    PB::S_Tower_Battle_0x972 reply;
    if (floor != state.floor || difficulty <= state.difficulty || difficulty > highest) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    // The battle desk is called without this mutex held. The lock is taken again to file the
    // number before the battle goes out, so that its end can be matched.
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {BossOf(floor), 1}, floor);
    lock.lock();
    Of(user).battles[battle.battleNum] = difficulty;
    return {Reply::Of(reply), Reply::Of(battle)};
}

// Ends of battles not filed here give no reply. The entry is erased before the result is judged,
// so each battle counts once, won or lost.
std::vector<Reply> TowerDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    const auto found = state.battles.find(end->battleNum);
    if (found == state.battles.end()) return {};
    const std::uint32_t difficulty = found->second;
    state.battles.erase(found);
    // The demo battle reports a win as stars * 4 + 1, a loss as 0.
    const bool won = end->result % 2 == 1;
    std::fprintf(stderr, "vek-devserver: tower floor %u at difficulty %u for \"%s\": %s\n", state.floor,
                 difficulty, user.c_str(), won ? "won" : "lost");
    // A loss changes neither floor, difficulty nor cards; the client just gets its unchanged level
    // info.
    if (!won) return {LevelInfoOf(state)};
    PB::S_Tower_LevelReward_0x973 reward;
    // Silver grows with the difficulty fought: a win at difficulty 2 brings 200 of it and one
    // sword.
    reward.items = {ItemWord(kSilverItem, 100 * difficulty), ItemWord(kSwordItem, 1)};
    const bool top = state.floor == kFloors;
    // Only a win at the last difficulty leads upwards. The new floor starts with no difficulty
    // recorded and no cards, but spent kit points do not come back. Any other win just records its
    // difficulty, including the one on the top floor.
    if (difficulty == kLastDifficulty && !top) {
        ++state.floor;
        state.difficulty = 0;
        state.cardIdx = 0;
        state.cardBits = 0;
    } else {
        state.difficulty = difficulty;
    }
    return {LevelInfoOf(state), Reply::Of(reward)};
}

std::vector<Reply> TowerDesk::BuyCard(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Tower_BuySkillCard_0x974>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    const std::uint32_t position = request->skillCard;
    PB::S_Tower_BuySkillCard_0x974 reply;
    // Positions count from 1. This test must stay first in the condition below, because the shift
    // and the price lookup both use position - 1.
    const bool known = position >= 1 && position <= std::size(kCardPrices);
    if (!known || state.cardIdx != 0 || (state.cardBits >> (position - 1) & 1) != 0 ||
        state.kit < kCardPrices[position - 1]) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    state.kit -= kCardPrices[position - 1];
    state.cardBits |= 1u << (position - 1);
    // A card in use blocks further purchases until the next floor clears it, which means one card
    // per floor. From 100 points, card 3 leaves 40; on the next floor card 2 then leaves 0.
    state.cardIdx = position;
    reply.result = 0;
    reply.skillCard(position);
    return {Reply::Of(reply)};
}

std::vector<Reply> TowerDesk::RankList(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Tower_RankList_0x975 reply;
    PB::CommonPlayerInfo rival;
    rival.userId = kRivalId;
    rival.name("Rival");
    rival.info = 0;
    rival.battlePoint = 0;
    // The rival stands at the highest level word there is, 3 << 4 | 1 = 49. He is listed first
    // whatever the user has reached; a new user follows with 16.
    rival.params2(LevelWord(kFloors, 1));
    reply.players.push_back(std::move(rival));
    PB::CommonPlayerInfo own;
    own.userId = 0;
    own.name(user);
    own.info = 0;
    own.battlePoint = 0;
    own.params2(LevelWord(state.floor, state.difficulty));
    reply.players.push_back(std::move(own));
    return {Reply::Of(reply)};
}

void TowerDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    // Grows a short list to 28 entries filled with zeros, and leaves longer lists and all other
    // entries as they are.
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1, 0);
    data[kDailyEntry] = Of(user).kit;
}

// A const lookup cannot create the state, so an unknown user gets the floor a new climb starts on.
std::uint32_t TowerDesk::Floor(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 1 : found->second.floor;
}

std::uint32_t TowerDesk::Difficulty(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.difficulty;
}

} // namespace Vek::DevServer
