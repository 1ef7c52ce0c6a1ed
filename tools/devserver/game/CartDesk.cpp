/*
 * Plays the cart game for each user: sending an own cart, collecting its reward and robbing the
 * carts of a made-up road. Of builds a user's state on first use, and the handlers then work on it
 * under mutex_, with times kept as absolute clock seconds and sent as seconds left. A robbery
 * spans two messages: Rob charges the attempt and stores the battle number with the cart id, and
 * BattleEnded looks that number up to mark the cart and file a report, which Reports later hands
 * out.
 */
#include "tools/devserver/game/CartDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Cart_Refresh_0x1A3.h"
#include "proto/C_Cart_Reports_0x1A9.h"
#include "proto/C_Cart_Rob_0x1A5.h"
#include "proto/C_Cart_SingleInfo_0x1AD.h"
#include "proto/Codec.h"
#include "proto/S_Cart_ClearBattleCD_0x1AC.h"
#include "proto/S_Cart_Finish_0x1A4.h"
#include "proto/S_Cart_Info_0x1A0.h"
#include "proto/S_Cart_NewReport_0x1AA.h"
#include "proto/S_Cart_Panel_0x1A1.h"
#include "proto/S_Cart_Refresh_0x1A3.h"
#include "proto/S_Cart_Reports_0x1A9.h"
#include "proto/S_Cart_Rob_0x1A5.h"
#include "proto/S_Cart_SingleInfo_0x1AD.h"
#include "proto/S_Cart_Start_0x1A2.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

constexpr std::uint32_t kRobPercent = 10, kNpcId = 80;
// The lord levels at which the reward levels begin (constant 61 of the demo content).
constexpr std::uint32_t kRewardLevels[] = {1, 30, 60};
// Plain rider names; the road puts a server prefix and a percent sign before them, which the
// battle and the report cut off again.
constexpr const char* kRiders[] = {"Ashford", "Brenna", "Corvin", "Dace",
                                   "Elloway", "Fenn",   "Garrow", "Hale"};

} // namespace

// The caller must hold mutex_. The role matters only on the call that builds the road, so a later
// change of the lord's faction leaves the carts as they are.
CartDesk::State& CartDesk::Of(const std::string& user, const Role& role) {
    State& state = users_[user];
    if (state.made) return state;
    state.made = true;
    const std::uint32_t now = clock_();
    for (std::uint32_t i = 0; i < kRoadCarts; ++i) {
        RoadCart& cart = state.road.emplace_back();
        // Every third cart is an NPC, at i = 2, 5 and so on. Its id counts from kNpcId, so the
        // first is 82, while player carts count from kFirstRoadId.
        cart.npc = i % 3 == 2;
        cart.id = cart.npc ? kNpcId + i : kFirstRoadId + i;
        cart.colour = i % 5;
        cart.level = i % 3;
        // Every faction but the lord's.
        cart.faction = (role.faction + 1 + i % 2) % 3;
        cart.endTime = now + 1200 + 90 * i;
        cart.battlePoint = 8000 + 500 * i;
        cart.name = std::string("S2%") + kRiders[i % std::size(kRiders)];
    }
    return state;
}

// Four bits each for carts and robs, then the free refreshes from bit 8: 3 carts, 2 robs and 1
// refresh give 3 + 32 + 256 = 291. Carts and robs must stay below 16 or they spill into the next
// field.
std::uint32_t CartDesk::CounterWord(const State& state) {
    return state.carts | state.robs << 4 | state.freeRefreshes << 8;
}

// Colour and level take four bits each, the robbed count three, the faction two, then one bit for
// each flag. Colour 2, level 1, robbed once, faction 2 and no flags give 2 + 16 + 256 + 4096 =
// 4370.
std::uint32_t CartDesk::CartWord(const RoadCart& cart) {
    return cart.colour | cart.level << 4 | cart.robbed << 8 | cart.faction << 11 |
           static_cast<std::uint32_t>(cart.robbedByMe) << 13 | static_cast<std::uint32_t>(cart.npc) << 14;
}

// The last threshold reached wins, which needs the table in ascending order: lord level 29 gives
// 0, 30 gives 1 and 60 gives 2.
std::uint32_t CartDesk::RewardLevel(std::uint32_t lordLevel) {
    std::uint32_t level = 0;
    for (std::uint32_t i = 0; i < std::size(kRewardLevels); ++i)
        if (lordLevel >= kRewardLevels[i]) level = i;
    return level;
}

// Colour and level count from 0, hence the added ones. Colour 2 at level 1 is worth 6000 silver in
// full, and a robber's 10 percent of it is 600.
std::vector<std::uint64_t> CartDesk::Loot(std::uint32_t colour, std::uint32_t level, std::uint32_t percent) {
    const std::uint64_t reward = 1000ull * (colour + 1) * (level + 1);
    return {ItemWord(kSilverItem, reward * percent / 100)};
}

std::vector<Reply> CartDesk::Info(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    const std::uint32_t now = clock_();
    PB::S_Cart_Info_0x1A0 info;
    info.count = CounterWord(state);
    // A running cart shows its colour and level; otherwise the word is the bare colour on offer,
    // since the level is only fixed at the start.
    info.cartType = state.running ? state.colour | state.level << 4 : state.offered;
    // The times are unsigned, so the comparison before the subtraction keeps a past end from
    // wrapping round. An arrived cart that is not collected yet shows 0.
    if (state.running) info.timeEnd(state.endTime > now ? state.endTime - now : 0);
    info.hasNewReplay = false;
    info.battleCD = state.cooldownEnd > now ? state.cooldownEnd - now : 0;
    return {Reply::Of(info)};
}

std::vector<Reply> CartDesk::Road(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user, role);
    const std::uint32_t now = clock_();
    PB::S_Cart_Panel_0x1A1 panel;
    for (const RoadCart& cart : state.road) {
        // Carts past their end stay in the state and are only left out here; Rob makes the same
        // test, so a stale list cannot be used to rob them.
        if (cart.endTime <= now) continue;
        PB::CartPlayer& listed = panel.players.emplace_back();
        listed.id = cart.id;
        if (!cart.npc) listed.name(cart.name);
        listed.cartType = CartWord(cart);
        listed.timeEnd(cart.endTime - now);
        listed.battlePoint = cart.battlePoint;
    }
    return {Reply::Of(panel)};
}

std::vector<Reply> CartDesk::Start(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    const std::uint32_t now = clock_();
    PB::S_Cart_Start_0x1A2 reply;
    if (state.carts == 0 || (state.running && state.endTime > now)) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    --state.carts;
    state.running = true;
    // The cart takes over the offered colour and the lord's level of this moment; the offer then
    // falls back to colour 0 for the next cart.
    state.colour = state.offered;
    state.level = RewardLevel(role.level);
    state.endTime = now + kRunSeconds;
    state.offered = 0;
    reply.result = 0;
    reply.cartType(state.colour | state.level << 4);
    reply.timeEnd(kRunSeconds);
    reply.count(state.carts);
    return {Reply::Of(reply)};
}

std::vector<Reply> CartDesk::Refresh(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Cart_Refresh_0x1A3>(body);
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    PB::S_Cart_Refresh_0x1A3 reply;
    // Refusing at the best colour also keeps the single step below from passing kBestColour.
    if (!request || state.offered >= kBestColour) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    if (request->type == 0 && state.freeRefreshes > 0) --state.freeRefreshes;
    // Type 0 goes up one colour, using a free refresh while there is one; any other type jumps
    // straight to the best colour.
    state.offered = request->type == 0 ? state.offered + 1 : kBestColour;
    reply.result = 0;
    reply.newType(state.offered);
    reply.refreshCount(state.freeRefreshes);
    return {Reply::Of(reply)};
}

// The caller holds mutex_ and has checked that a cart is running. Clearing the flag is what stops
// the same cart from being paid twice.
Reply CartDesk::FinishNow(State& state) {
    PB::S_Cart_Finish_0x1A4 reply;
    reply.result = 0;
    reply.items = Loot(state.colour, state.level, 100);
    reply.newRefreshCount(state.freeRefreshes);
    state.running = false;
    return Reply::Of(reply);
}

std::vector<Reply> CartDesk::Finish(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    const std::uint32_t now = clock_();
    PB::S_Cart_Finish_0x1A4 reply;
    if (!state.running) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    // Not arrived yet: the time still to run, at least 4 (below 4 are result codes).
    if (state.endTime > now) {
        // With 2 seconds left the client is told 4, because a 2 would be read as a result code.
        reply.result = std::max<std::uint32_t>(4, state.endTime - now);
        return {Reply::Of(reply)};
    }
    return {FinishNow(state)};
}

// Unlike Finish this does not look at the arrival time, so a cart still on the road pays its full
// reward at once.
std::vector<Reply> CartDesk::QuickFinish(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    if (!state.running) {
        PB::S_Cart_Finish_0x1A4 reply;
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    return {FinishNow(state)};
}

std::vector<Reply> CartDesk::Rob(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Cart_Rob_0x1A5>(body);
    std::unique_lock lock(mutex_);
    State& state = Of(user, role);
    const std::uint32_t now = clock_();
    PB::S_Cart_Rob_0x1A5 reply;
    reply.id = request ? request->id : 0;
    reply.isNPC = request && request->isNPC;
    // A body that does not decode matches no cart, so target is the end and the request is refused
    // below. The NPC flag must agree with the cart as well as the id.
    const auto target = std::find_if(state.road.begin(), state.road.end(), [&](const RoadCart& cart) {
        return request && cart.id == request->id && cart.npc == request->isNPC;
    });
    // The order decides which code the client sees: no robs left comes before the cool-down, and
    // that before the state of the cart. An NPC cart can be robbed once and a player's twice, but
    // by this user only once.
    if (state.robs == 0) {
        reply.result = kRefused;
    } else if (state.cooldownEnd > now) {
        reply.result = kCoolingDown;
    } else if (target == state.road.end() || target->endTime <= now || target->robbedByMe ||
               target->robbed >= (target->npc ? 1u : 2u)) {
        reply.result = kCannotRob;
    }
    if (reply.result != 0) return {Reply::Of(reply)};
    // The attempt and the cool-down are charged before the battle, so a lost fight costs them too.
    // The cart itself is marked only once a win is reported.
    --state.robs;
    state.cooldownEnd = now + kRobCooldown;
    reply.robCount(state.robs);
    reply.items = Loot(target->colour, target->level, kRobPercent);
    reply.battleCD(kRobCooldown);
    // The copy is needed because target points into state guarded by mutex_, which is released
    // while the battle desk, with its own lock and its lord level callback, makes the request.
    const RoadCart cart = *target;
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = cart.npc ? battles_.Request(user, kNpcBattle, {kNpcLegion}, cart.id)
                                                 : battles_.Request(user, kPlayerBattle, {}, cart.id);
    if (!cart.npc) {
        // One nearly beaten hero: the demo lord wins.
        PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
        attr.heroId = 101;
        attr.heroUid = 101;
        attr.leftHP(1);
        battle.enemyLevel(10);
        battle.enemy = std::make_unique<PB::CommonPlayerInfo>();
        battle.enemy->userId = cart.id;
        // Everything up to the percent sign is cut: "S2%Brenna" becomes "Brenna". A name without
        // one stays whole, as npos + 1 is 0.
        battle.enemy->name(cart.name.substr(cart.name.find('%') + 1));
        battle.enemy->server(std::string("S2"));
        battle.enemy->info = cart.faction | std::uint64_t{10} << 10;
        battle.enemy->battlePoint = cart.battlePoint;
    }
    lock.lock();
    // The number exists only after the request is made, so it is stored here, before the replies
    // are returned; without it BattleEnded would not know the cart.
    Of(user, role).battles[battle.battleNum] = cart.id;
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> CartDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    if (found == users_.end()) return {};
    State& state = found->second;
    const auto battle = state.battles.find(end->battleNum);
    // Numbers that are not this user's robberies get no answer here, so ends of other battles can
    // be passed in. Erasing the entry below makes a repeated end count as unknown.
    if (battle == state.battles.end()) return {};
    const std::uint32_t id = battle->second;
    state.battles.erase(battle);
    const auto cart = std::find_if(state.road.begin(), state.road.end(),
                                   [id](const RoadCart& road) { return road.id == id; });
    // The demo battle reports a win as stars * 4 + 1, a loss as 0.
    const bool won = end->result % 2 == 1;
    std::fprintf(stderr, "vek-devserver: cart %u robbed by \"%s\": %s\n", id, user.c_str(),
                 won ? "won" : "lost");
    if (cart == state.road.end()) return {};
    if (won) {
        ++cart->robbed;
        cart->robbedByMe = true;
    }
    // The fight's report: kind 1 (the player robbed), the outcome, the cart's colour and level.
    const std::uint64_t word = 1 | (won ? 0u : 1u << 4) | cart->colour << 7 | cart->level << 11;
    PB::CommonPlayerInfo report;
    report.userId = cart->id;
    report.name(cart->npc ? std::string("NPC") : cart->name.substr(cart->name.find('%') + 1));
    report.server(std::string("S2"));
    report.info = cart->faction | std::uint64_t{10} << 10 | word << 20;
    report.battlePoint = cart->battlePoint;
    // The rising number per user is what Reports compares with the last report the client already
    // has.
    report.params2(++state.lastReport);
    state.reports.push_back(PB::Encode(report));
    return {Reply::Of(PB::S_Cart_NewReport_0x1AA{})};
}

std::vector<Reply> CartDesk::Reports(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Cart_Reports_0x1A9>(body);
    std::lock_guard lock(mutex_);
    const State& state = Of(user, role);
    PB::S_Cart_Reports_0x1A9 reply;
    // A request that does not decode counts as having seen none, so the list starts from the
    // beginning.
    const std::uint64_t after = request ? request->lastReplay : 0;
    for (const Bytes& encoded : state.reports) {
        PB::CommonPlayerInfo report;
        if (PB::Decode(report, encoded) && report.params2() > after)
            reply.reports.push_back(std::move(report));
    }
    return {Reply::Of(reply)};
}

std::vector<Reply> CartDesk::ClearCooldown(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    Of(user, role).cooldownEnd = 0;
    PB::S_Cart_ClearBattleCD_0x1AC reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> CartDesk::SingleInfo(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Cart_SingleInfo_0x1AD>(body);
    std::lock_guard lock(mutex_);
    const State& state = Of(user, role);
    // The asked id is echoed even when no player cart has it; the count and battle points then
    // keep their defaults.
    PB::S_Cart_SingleInfo_0x1AD reply;
    reply.playerId = request ? request->playerId : 0;
    for (const RoadCart& cart : state.road)
        if (!cart.npc && cart.id == reply.playerId) {
            reply.robbedCount = cart.robbed;
            reply.battlePoint = cart.battlePoint;
        }
    return {Reply::Of(reply)};
}

// There is no role here to build a state with, so a user who has not opened the carts gets the
// starting counts, packed in the same layout as CounterWord. Growing the list keeps its earlier
// entries.
void CartDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1);
    const auto found = users_.find(user);
    data[kDailyEntry] =
        found == users_.end() ? kCarts | kRobs << 4 | kFreeRefreshes << 8 : CounterWord(found->second);
}

// A lookup that leaves users_ unchanged: an unknown user has the full kRobs.
std::uint32_t CartDesk::RobsLeft(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? kRobs : found->second.robs;
}

// Gives 0 for an unknown user or cart as well as for one not robbed yet; only won fights count.
std::uint32_t CartDesk::TimesRobbed(const std::string& user, std::uint32_t cartId) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    if (found == users_.end()) return 0;
    for (const RoadCart& cart : found->second.road)
        if (cart.id == cartId) return cart.robbed;
    return 0;
}

} // namespace Vek::DevServer
