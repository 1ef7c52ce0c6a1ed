/*
 * Plays the nation war for a client from a constant twelve-city world plus a small account per
 * user. Info places the lord in his capital and sends the opening picture; Move, Rush, Retreat and
 * AcceptCall then change the account's city, and Match hands out a battle whose number BattleEnded
 * later recognises. Head counts, morale, the marching lord, Wu's cart and the king are shared by
 * all users, so one user's move shows in another's next messages. One mutex_ guards all this
 * state: HeadsOf, PlayerNums, WarCityPushes and DefeatBoard do not lock and are called with it
 * held, while CityWords locks for itself.
 */
#include "tools/devserver/game/NationWarDesk.h"

#include "tools/devserver/game/ItemBook.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_NationWar_AccCall_0x811.h"
#include "proto/C_NationWar_ArriveCity_0x812.h"
#include "proto/C_NationWar_BarAttack_0x818.h"
#include "proto/C_NationWar_BuyFood_0x81C.h"
#include "proto/C_NationWar_Call_0x810.h"
#include "proto/C_NationWar_GeneralRank_0x836.h"
#include "proto/C_NationWar_Move_0x813.h"
#include "proto/C_NationWar_Retreat_0x815.h"
#include "proto/C_NationWar_Rush_0x814.h"
#include "proto/C_NationWar_SCardUse_0x824.h"
#include "proto/Codec.h"
#include "proto/S_NationWar_AccCall_0x811.h"
#include "proto/S_NationWar_ApplyRes_0x834.h"
#include "proto/S_NationWar_ArriveCity_0x812.h"
#include "proto/S_NationWar_BKingChange_0x80E.h"
#include "proto/S_NationWar_BarAttack_0x818.h"
#include "proto/S_NationWar_BuyFood_0x81C.h"
#include "proto/S_NationWar_Call_0x810.h"
#include "proto/S_NationWar_CheerRes_0x835.h"
#include "proto/S_NationWar_Cities_0x833.h"
#include "proto/S_NationWar_CityChange_0x802.h"
#include "proto/S_NationWar_CityPlayerBattle_0x806.h"
#include "proto/S_NationWar_DefeatBoard_0x840.h"
#include "proto/S_NationWar_EnvoyChange_0x80D.h"
#include "proto/S_NationWar_GeneralRankRes_0x836.h"
#include "proto/S_NationWar_Info_0x801.h"
#include "proto/S_NationWar_InstantRevive_0x81B.h"
#include "proto/S_NationWar_Lords_0x80B.h"
#include "proto/S_NationWar_MatchBattle_0x817.h"
#include "proto/S_NationWar_Match_0x816.h"
#include "proto/S_NationWar_MoraleInfoRes_0x837.h"
#include "proto/S_NationWar_Move_0x813.h"
#include "proto/S_NationWar_MyInfoChange_0x807.h"
#include "proto/S_NationWar_NewCalls_0x804.h"
#include "proto/S_NationWar_News_0x80F.h"
#include "proto/S_NationWar_Over_0x842.h"
#include "proto/S_NationWar_PlayerMove_0x809.h"
#include "proto/S_NationWar_PlayerNum_0x803.h"
#include "proto/S_NationWar_ResetCondition_0x81A.h"
#include "proto/S_NationWar_Retreat_0x815.h"
#include "proto/S_NationWar_Rush_0x814.h"
#include "proto/S_NationWar_SCardUse_0x824.h"
#include "proto/S_NationWar_Status_0x800.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// Owner codes are country bits: 1 Wei, 2 Shu, 4 Wu, 0 Neutral.
struct DemoCity {
    // wei, shu and wu are the starting head counts, which HeadsOf copies before they change; the
    // other fields are read straight from the table and stay constant.
    std::uint32_t id, owner, wei, shu, wu, npc, barbarians;
};
constexpr DemoCity kWorld[] = {
    {1, 1, 3, 0, 0, 0, 0}, {2, 0, 6, 0, 0, 12, 0}, {3, 0, 0, 0, 0, 8, 0},  {4, 0, 0, 0, 0, 5, 9},
    {5, 2, 0, 4, 0, 0, 0}, {6, 2, 0, 1, 0, 0, 0},  {7, 4, 0, 0, 2, 0, 0},  {8, 4, 0, 0, 5, 0, 0},
    {9, 0, 0, 0, 0, 6, 0}, {10, 0, 0, 0, 0, 4, 0}, {11, 0, 0, 0, 0, 7, 0}, {12, 1, 2, 0, 0, 0, 0},
};

// One cart per country on its route of the demo's cart table (path id, city left, seconds
// walked of its 120, paused), as the envoy words carry them.
struct DemoCart {
    std::uint32_t pathId, city, walked;
    bool paused;
};
constexpr DemoCart kCarts[] = {{0, 1, 30, false}, {3, 5, 60, false}, {4, 8, 10, true}};
// Wu's cart, waiting in Jianye until the lord's moves set it off and stop it in turn.
constexpr std::size_t kWuCart = 2;

std::uint32_t EnvoyWord(const DemoCart& cart, bool paused) {
    // The path takes bits 0-3, so an id above 15 would spill into the pause bit; the city has bits
    // 5-11 and the seconds start at bit 12. Wu's cart as listed gives 4 + 16 + 256 + 40960 =
    // 41236, and 41220 once it rolls.
    return cart.pathId | (std::uint32_t{paused} << 4) | (cart.city << 5) | (cart.walked << 12);
}

// The barbarian king walks from Luoyang to Xiangyang, half of his 60 seconds done.
constexpr std::uint64_t kKingCity = 9, kKingNext = 4, kKingHealth = 80, kKingSeconds = 30;

// The demo world's roads, as the world window's map lays them.
constexpr std::pair<std::uint32_t, std::uint32_t> kRoads[] = {
    {1, 2}, {1, 12}, {2, 3},  {2, 4}, {2, 9}, {3, 4},  {3, 6}, {3, 11}, {4, 6},
    {4, 7}, {4, 9},  {4, 10}, {5, 6}, {6, 7}, {6, 11}, {7, 8}, {7, 10}, {9, 12}};
// The war city's fights as the city battle list carries them (attacker, defender, flags:
// bit 0 the defender won, bit 1 the defender is an NPC); the lord's own fight is added.
constexpr std::uint32_t kOtherFights[] = {91101, 91201, 2, 91102, 91202, 3};
// The one row of kWorld with barbarians; BarAttack goes by this constant and not by the table, so
// the two must be changed together.
constexpr std::uint32_t kBarbarianCity = 4;

// A faction above 2 falls back to the first capital instead of reading past the array.
std::uint32_t CapitalOf(std::uint32_t faction) { return NationWarDesk::kCapitals[faction < 3 ? faction : 0]; }

// The id fills the low 32 bits, sex is bit 32, faction bits 33-34, kind bits 35-37 and the city
// starts at bit 38. Each part is widened before its shift, since shifting a 32-bit value by 32 or
// more is undefined. Faction 2 in city 8 thus sets bits 34 and 41.
std::uint64_t LordWord(std::uint32_t playerId, std::uint32_t sex, std::uint32_t faction, std::uint32_t kind,
                       std::uint32_t city) {
    return playerId | (std::uint64_t{sex} << 32) | (std::uint64_t{faction} << 33) |
           (std::uint64_t{kind} << 35) | (std::uint64_t{city} << 38);
}

// Gives null for an id outside the twelve cities, which clients can send, so callers have to
// check.
const DemoCity* FindCity(std::uint32_t id) {
    for (const DemoCity& city : kWorld)
        if (city.id == id) return &city;
    return nullptr;
}

} // namespace

// The first access to a city copies its head counts from kWorld; later ones return the live
// counts. An unknown city starts at three zeros. The result is a reference into shared state, to
// be used only while mutex_ is held.
std::array<std::uint32_t, 3>& NationWarDesk::HeadsOf(std::uint32_t city) {
    const auto [found, added] = heads_.try_emplace(city);
    if (added)
        if (const DemoCity* demo = FindCity(city)) found->second = {demo->wei, demo->shu, demo->wu};
    return found->second;
}

std::vector<std::uint32_t> NationWarDesk::CityWords() const {
    std::lock_guard lock(mutex_);
    std::vector<std::uint32_t> words;
    for (const DemoCity& city : kWorld) {
        // Looked up with find, as this const method may not seed an entry; a city nobody has moved
        // through still reads from the table.
        const auto moved = heads_.find(city.id);
        const std::array<std::uint32_t, 3> heads =
            moved != heads_.end() ? moved->second : std::array<std::uint32_t, 3>{city.wei, city.shu, city.wu};
        // Five words a city: id and owner, three head counts, then NPCs and barbarians. City 1
        // gives 129, 3, 0, 0, 0, and the last word of city 4 is 5 + 9 * 128 = 1157.
        words.push_back(city.id | (city.owner << 7));
        words.insert(words.end(), heads.begin(), heads.end());
        words.push_back(city.npc | (city.barbarians << 7));
    }
    return words;
}

Reply NationWarDesk::PlayerNums(std::initializer_list<std::uint32_t> cities) {
    PB::S_NationWar_PlayerNum_0x803 nums;
    for (const std::uint32_t id : cities) {
        const DemoCity* city = FindCity(id);
        if (!city) continue;
        // Four words a city, packed differently from CityWords: no owner, and the NPCs and
        // barbarians share the first word with the id. City 4 gives 4 + 640 + 147456 = 148100.
        nums.num.push_back(city->id | (city->npc << 7) | (city->barbarians << 14));
        const std::array<std::uint32_t, 3>& heads = HeadsOf(id);
        nums.num.insert(nums.num.end(), heads.begin(), heads.end());
    }
    return Reply::Of(nums);
}

std::vector<Reply> NationWarDesk::Info(const std::string& user, const Role& role) {
    bool endEarly = false, fellowCall = false, wuCartToggled = false;
    std::uint32_t city = 0, food = 0, foodBuys = 0;
    {
        // Everything needed from the shared state is copied out in this block, so that the lock is
        // free again when CityWords takes it further down.
        std::lock_guard lock(mutex_);
        ++infoRequests_;
        endEarly = endBeforeCities_;
        fellowCall = fellowCall_;
        wuCartToggled = wuCartToggled_;
        Account& account = accounts_[user];
        // City 0 means not placed yet, as no city has that id. A lord who already has a city keeps
        // it when the client asks again.
        if (account.city == 0) account.city = CapitalOf(role.faction);
        // Remembered because Move and BattleEnded get no Role and need the faction for the head
        // counts and the new owner.
        account.faction = role.faction;
        city = account.city;
        food = account.food;
        foodBuys = account.foodBuys;
    }
    PB::S_NationWar_Status_0x800 status;
    // The ordinary war is open; no union target (3); the thousand-people stage stays.
    {
        std::lock_guard lock(mutex_);
        // Clears the low five bits of the stored word and puts the open state and the 3 in their
        // place; the higher bits go out as SetStatus left them.
        status.status = kOpened | (3u << 3) | (status_ & ~31u);
    }
    // Three capitals in seven bits each, in faction order.
    status.spawns(kCapitals[0] | (kCapitals[1] << 7) | (kCapitals[2] << 14));
    PB::S_NationWar_Info_0x801 info;
    info.cityId = city;
    info.count = 2;
    info.groupCount = 1;
    info.food = food;
    info.foodBuyCount = foodBuys;
    info.honor = kHonor;
    info.freeCallCount = kFreeCalls;
    info.chains = 3;
    // Treasure boxes in city 3 and in the war city.
    info.treasure = {3u | (600u << 7), kWarCity | (900u << 7)};
    info.barTimeLeft(900);
    // The carts must be walked by reference, since Wu's is recognised by its address. For it the
    // comparison flips the table's pause once the toggle is set (true != true is false, so it
    // rolls); the others compare with false and keep their own.
    for (const DemoCart& cart : kCarts)
        info.envoy.push_back(EnvoyWord(cart, cart.paused != (&cart == &kCarts[kWuCart] && wuCartToggled)));
    // City, next city, health and seconds start at bits 0, 7, 14 and 21: 9 + 512 + 1310720 +
    // 62914560 = 64225801.
    info.bkingInfo(kKingCity | (kKingNext << 7) | (kKingHealth << 14) | (kKingSeconds << 21));
    // The end of the war takes the place of the city and lord lists, so a client in this mode
    // never gets them.
    if (endEarly) {
        PB::S_NationWar_Over_0x842 over;
        over.win = false;
        return {Reply::Of(status), Reply::Of(info), Reply::Of(over)};
    }
    PB::S_NationWar_Cities_0x833 cities;
    cities.cities = CityWords();
    PB::S_NationWar_Lords_0x80B lords;
    // The words and the names are parallel lists and must keep the same order. The user's own name
    // has nothing before its %, while the other lords carry their server there.
    lords.lordsInfo = {LordWord(role.playerId, role.sex, role.faction, 1, info.cityId),
                       LordWord(91001, 0, 1, 0, 5), LordWord(91002, 1, 2, 1, 8)};
    lords.lordsName = {"%" + role.name, "S2%Liu Ye", "S3%Sun Qiao"};
    std::vector<Reply> replies{Reply::Of(status), Reply::Of(info), Reply::Of(cities), Reply::Of(lords)};
    if (fellowCall) {
        PB::S_NationWar_NewCalls_0x804 calls;
        // Same layout as in PublishCall, with the type bits 7-9 left at 0.
        calls.cities = {kWarCity | (role.faction << 10) | (kFellowCallerRank << 12)};
        calls.names = {kFellowCaller};
        calls.timeLeft = {kCallSeconds};
        replies.push_back(Reply::Of(calls));
    }
    return replies;
}

Reply NationWarDesk::Status() const {
    PB::S_NationWar_Status_0x800 status;
    {
        std::lock_guard lock(mutex_);
        // Sends the stored word whole, unlike Info, which overrides its low five bits.
        status.status = status_;
    }
    status.spawns(kCapitals[0] | (kCapitals[1] << 7) | (kCapitals[2] << 14));
    status.servers(std::string(kServerGroups));
    return Reply::Of(status);
}

Reply NationWarDesk::Morale(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_NationWar_MoraleInfoRes_0x837 reply;
    reply.morale.assign(morale_.begin(), morale_.end());
    reply.astate(WordOf(accounts_[user]));
    return Reply::Of(reply);
}

Reply NationWarDesk::Apply(const std::string& user) {
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    PB::S_NationWar_ApplyRes_0x834 reply;
    // Read before the group is set on the next line; the other way round even a first application
    // would be answered as a repeated one.
    reply.result = account.warGroup != 0 ? kAlreadyApplied : 0;
    account.warGroup = kAppliedGroup;
    return Reply::Of(reply);
}

Reply NationWarDesk::Cheer(const std::string& user, std::uint32_t faction) {
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    PB::S_NationWar_CheerRes_0x835 reply;
    // One cheer per user until FillDailyData clears the mark. A repeated one returns here, before
    // the morale or the reward is touched.
    if (account.cheerMark != 0) {
        reply.result = kAlreadyCheered;
        return Reply::Of(reply);
    }
    account.cheerMark = 1;
    // The morale is common to all users; a faction outside the table counts for the first.
    morale_[faction < morale_.size() ? faction : 0] += kCheerMorale;
    reply.result = 0;
    reply.morale.assign(morale_.begin(), morale_.end());
    reply.items = {kCheerReward};
    return Reply::Of(reply);
}

Reply NationWarDesk::GeneralRank(const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_NationWar_GeneralRank_0x836>(body);
    // A body that does not decode, like a tab above 2, shows the first faction's generals.
    const std::uint32_t tab = request ? request->fac : 0;
    static constexpr const char* kNames[3][kGenerals] = {
        {"Cao Ren", "Xiahou Dun", "Zhang Liao", "Xu Huang", "Yue Jin"},
        {"Guan Yu", "Zhang Fei", "Zhao Yun", "Ma Chao", "Huang Zhong"},
        {"Zhou Yu", "Lu Meng", "Gan Ning", "Taishi Ci", "Ling Tong"}};
    PB::S_NationWar_GeneralRankRes_0x836 reply;
    const std::uint32_t faction = tab < 3 ? tab : 0;
    // Sent weakest first: the client orders them by battle points.
    for (std::uint32_t i = kGenerals; i-- > 0;) {
        PB::CommonPlayerInfo player;
        // Ids step by 100 per faction. For faction 1 the entry with i = 0 is 92100, Guan Yu, with
        // 900000 points, and i = 4 is 92104, Huang Zhong, with 560000.
        player.userId = 92000 + faction * 100 + i;
        player.name(std::string(kNames[faction][i]));
        player.server(std::string("S") + std::to_string(faction + 1));
        player.info = faction;
        player.battlePoint = 900000 - i * 85000;
        reply.player.push_back(std::move(player));
    }
    return Reply::Of(reply);
}

void NationWarDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    // Every daily update gives the cheer back. It is cleared before WordOf packs the account, so
    // the word is made from the new state.
    account.cheerMark = 0;
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1);
    data[kDailyEntry] = WordOf(account);
}

void NationWarDesk::SetStatus(std::uint32_t word) {
    std::lock_guard lock(mutex_);
    status_ = word;
}

// Reads without creating an account; a user the desk has not met gives 0.
std::uint32_t NationWarDesk::ApplicationWord(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(user);
    return found == accounts_.end() ? 0 : WordOf(found->second);
}

bool NationWarDesk::Neighbours(std::uint32_t a, std::uint32_t b) {
    // Each road is listed once, so both directions are compared: 9 to 4 matches {4, 9}. No road
    // joins a city to itself, so a city is not its own neighbour.
    for (const auto& [from, to] : kRoads)
        if ((from == a && to == b) || (from == b && to == a)) return true;
    return false;
}

std::vector<Reply> NationWarDesk::Move(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_Move_0x813>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    PB::S_NationWar_Move_0x813 reply;
    reply.cityId = request->cityId;
    // The order decides which refusal a client sees: a dead lord in the war city is told that he
    // is reviving. An account still at city 0 has no roads and gets kCantMove.
    if (account.dead)
        reply.result = kReviving;
    else if (account.city == kWarCity)
        reply.result = kAtWar;
    else if (!Neighbours(account.city, request->cityId))
        reply.result = kCantMove;
    else
        reply.result = kMoved;
    if (reply.result != kMoved) return {Reply::Of(reply)};
    const std::uint32_t from = account.city;
    account.city = request->cityId;
    // The faction indexes an array of three, so a lord of any other faction moves without being
    // counted.
    if (account.faction < 3) {
        std::uint32_t& left = HeadsOf(from)[account.faction];
        // The count is unsigned, so it stops at 0 instead of wrapping when the table held no head
        // for the lord who leaves.
        if (left > 0) --left;
        ++HeadsOf(account.city)[account.faction];
    }
    // A path's cities, the last one marked (+ 128) and carrying the lord (x 1024).
    const std::uint32_t to = marchingLordCity_ == kMarchFrom ? kMarchTo : kMarchFrom;
    PB::S_NationWar_PlayerMove_0x809 march;
    march.moves = {marchingLordCity_, to | 128u | (std::uint64_t{kMarchingLord} << 10)};
    // Each accepted move, whoever makes it, sends the marching lord back the other way along his
    // two-city path.
    marchingLordCity_ = to;
    // PlayerNums has to come after the counts above have changed, as it reads the live values of
    // both cities.
    std::vector<Reply> replies{Reply::Of(reply), Reply::Of(march), PlayerNums({from, account.city})};
    // Flipped before the word is built, so this push and a later Info agree. The table has the
    // cart paused, so the first accepted move sets it rolling and the second stops it.
    wuCartToggled_ = !wuCartToggled_;
    PB::S_NationWar_EnvoyChange_0x80D cart;
    cart.envoy = EnvoyWord(kCarts[kWuCart], kCarts[kWuCart].paused != wuCartToggled_);
    replies.push_back(Reply::Of(cart));
    // Happens once for the whole desk, not once per user: only the first accepted move carries the
    // king.
    if (!kingArrived_) {
        kingArrived_ = true;
        // Event 0: the king stays in a city (bits 0-6), with no next city, for a time (14-20).
        PB::S_NationWar_BKingChange_0x80E king;
        king.event = 0;
        king.info = static_cast<std::uint32_t>(kKingNext) | (kKingStay << 14);
        replies.push_back(Reply::Of(king));
    }
    return replies;
}

// What the lord meets in the war city: its fights (his own against the NPC defenders among
// them), the war's news and the duel report of Shu's lord who fought him on the way in.
std::vector<Reply> NationWarDesk::WarCityPushes(const Role& role) {
    std::vector<Reply> replies;
    PB::S_NationWar_CityPlayerBattle_0x806 fights;
    // Three numbers a fight, in the layout of kOtherFights: here the lord attacks NPC 91200, and
    // flags 2 means an NPC defender who has not won. A list whose length is not a multiple of
    // three would shift the fights after it.
    fights.battles = {role.playerId, 91200, 2};
    fights.battles.insert(fights.battles.end(), std::begin(kOtherFights), std::end(kOtherFights));
    replies.push_back(Reply::Of(fights));
    // The war's news: a taken city in three lines (both rollers) and a world news.
    for (const std::uint32_t type : {kTakenCityNews, kEnvoyNews}) {
        PB::S_NationWar_News_0x80F news;
        news.type = type;
        news.iParams = {kWarCity};
        news.sParams = {"Lu Bu"};
        replies.push_back(Reply::Of(news));
    }
    PB::S_NationWar_MatchBattle_0x817 attacked;
    PB::CommonPlayerInfo attacker;
    attacker.userId = kAttackingLord;
    attacker.name(std::string("Liu Ye"));
    attacker.server(std::string("S2"));
    attacker.info = 1;
    attacked.player = std::make_unique<PB::CommonPlayerInfo>(std::move(attacker));
    replies.push_back(Reply::Of(attacked));
    return replies;
}

std::vector<Reply> NationWarDesk::Arrive(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_ArriveCity_0x812>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    const Account& account = accounts_[user];
    PB::S_NationWar_ArriveCity_0x812 reply;
    // The reply names the desk's city even when it refuses, not the one the client claimed.
    reply.cityId = account.city;
    // Fail (2) when the lord claims another city than the one the desk holds.
    reply.result = request->cityId == account.city ? 0 : 2;
    std::vector<Reply> replies{Reply::Of(reply)};
    // The war city's messages follow only a confirmed arrival, and after the reply itself.
    if (reply.result == 0 && account.city == kWarCity)
        for (Reply& push : WarCityPushes(role)) replies.push_back(std::move(push));
    return replies;
}

std::vector<Reply> NationWarDesk::Rush(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_Rush_0x814>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    PB::S_NationWar_Rush_0x814 reply;
    reply.cityId = request->cityId;
    // CityNotInWar (3) anywhere but the war city next door.
    reply.result = request->cityId == kWarCity && Neighbours(account.city, kWarCity) ? 0 : 3;
    // The result has to be settled first, because Neighbours reads the city this line overwrites.
    // A lord already in the war city gets 3, as it does not neighbour itself.
    if (reply.result == 0) account.city = kWarCity;
    return {Reply::Of(reply)};
}

std::vector<Reply> NationWarDesk::Retreat(const std::string& user, const Role& role, const Bytes& body) {
    // The request is decoded only to see that it is well formed; nothing in it is used.
    if (!PB::DecodeAs<PB::C_NationWar_Retreat_0x815>(body)) return {};
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    // Works from any city and is the way out of the war city, where Move answers kAtWar. A dead
    // lord stays dead.
    account.city = CapitalOf(role.faction);
    PB::S_NationWar_Retreat_0x815 reply;
    reply.result = 0;
    reply.cityId = account.city;
    return {Reply::Of(reply)};
}

std::vector<Reply> NationWarDesk::Revive(const std::string& user) {
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    PB::S_NationWar_InstantRevive_0x81B reply;
    // NotDie (2) for a living lord.
    reply.result = account.dead ? 0 : 2;
    account.dead = false;
    return {Reply::Of(reply)};
}

std::vector<Reply> NationWarDesk::ResetCondition() {
    PB::S_NationWar_ResetCondition_0x81A reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> NationWarDesk::UseCard(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_SCardUse_0x824>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_NationWar_SCardUse_0x824 reply;
    reply.cardType = request->cardType;
    // A count per user and card type, created at 0 on first sight. It is a reference, so the
    // increment below is what the account keeps.
    std::uint32_t& uses = accounts_[user].cardUses[request->cardType];
    if (request->cardType == 0 || uses >= kCardMostUses) {
        reply.result = kCardUsedUp;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    // Incremented before it is sent, so the first use reports 1. A refused use returns earlier and
    // carries neither count nor cooldown.
    reply.count(++uses);
    reply.cooldown(kCardCooldown);
    return {Reply::Of(reply)};
}

std::vector<Reply> NationWarDesk::BarAttack(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_BarAttack_0x818>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_NationWar_BarAttack_0x818 reply;
    reply.type = request->type;
    // No barbarians to attack (1) outside their city.
    reply.result = accounts_[user].city == kBarbarianCity ? 0 : 1;
    if (reply.result == 0) reply.attackCD(kBarAttackCd);
    return {Reply::Of(reply)};
}

// Adds the price of each purchase in turn, beginning with the row after those already bought: with
// 2 bought and 3 wanted it takes rows 2, 3 and 4. Past the end of the table the last row's price
// repeats.
std::uint64_t NationWarDesk::FoodPrice(std::uint32_t bought, std::uint32_t purchases) {
    std::uint64_t price = 0;
    for (std::uint32_t i = 0; i < purchases; ++i)
        price += kFoodPrices[std::min<std::size_t>(std::size_t{bought} + i, std::size(kFoodPrices) - 1)];
    return price;
}

std::vector<Reply> NationWarDesk::BuyFood(const std::string& user, const Bytes& body, ItemBook& items) {
    const auto request = PB::DecodeAs<PB::C_NationWar_BuyFood_0x81C>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    PB::S_NationWar_BuyFood_0x81C reply;
    reply.count = request->count;
    // Food comes in whole purchases of the demo's unit.
    const std::uint32_t purchases = request->count / kFoodUnit;
    std::optional<Reply> paid;
    // Nothing is charged unless the count is a whole number of units within the limit, which also
    // bounds the loop in FoodPrice. paid stays empty for a bad count as well as for a failed
    // purchase, and both are answered with kGoldShort.
    if (purchases > 0 && purchases <= kMostFoodPurchases && request->count % kFoodUnit == 0)
        paid = items.Purchase(user, ItemBook::kGold,
                              static_cast<std::int64_t>(FoodPrice(account.foodBuys, purchases)), 0, 0);
    reply.result = paid ? 0 : kGoldShort;
    if (paid) {
        // Food and price step move only after the payment, and before the reply is filled, so
        // foodBuyCount already includes this purchase.
        account.food += request->count;
        account.foodBuys += purchases;
    }
    reply.foodBuyCount = account.foodBuys;
    std::vector<Reply> replies{Reply::Of(reply)};
    if (paid) {
        replies.push_back(std::move(*paid));
        PB::S_NationWar_MyInfoChange_0x807 change;
        // The new total, not the amount added. It goes last, after the result and the item change.
        change.food(account.food);
        replies.push_back(Reply::Of(change));
    }
    return replies;
}

Reply NationWarDesk::Defeat(const std::string& user) {
    std::lock_guard lock(mutex_);
    accounts_[user].dead = true;
    // DefeatBoard takes no lock, so it can be called here and in BattleEnded while mutex_ is held.
    return DefeatBoard();
}

Reply NationWarDesk::DefeatBoard() {
    PB::S_NationWar_DefeatBoard_0x840 board;
    board.wins = 2;
    board.chains = 0;
    board.damage = 15400;
    board.honor = 12;
    board.name = "S2%Liu Ye";
    // The war city, won by Shu (country 1).
    board.city = kWarCity | (1u << 7);
    return Reply::Of(board);
}

Reply NationWarDesk::WarOver(bool win) {
    PB::S_NationWar_Over_0x842 over;
    over.win = win;
    return Reply::Of(over);
}

std::uint32_t NationWarDesk::FoodOf(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(user);
    // A user without an account is given the starting food, where CityOf and ApplicationWord give
    // 0.
    return found == accounts_.end() ? kFood : found->second.food;
}

std::vector<Reply> NationWarDesk::PublishCall(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_Call_0x810>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    // A call without a city is for the one the caller stands in.
    const std::uint32_t city = request->cityIdSpecified() ? request->cityId() : accounts_[user].city;
    PB::S_NationWar_Call_0x810 reply;
    reply.result = 0;
    reply.type = request->type;
    reply.freeCallCount(kFreeCalls);
    reply.callCD(kCallCooldown);
    // The call word: city, type, country and the caller's nobility rank.
    PB::S_NationWar_NewCalls_0x804 calls;
    // Seven bits of city, three of type, two of country, then the rank: city 4, type 1, faction 2
    // and rank 3 give 4 + 128 + 2048 + 12288 = 14468. A larger type would run into the country.
    calls.cities = {city | (request->type << 7) | (role.faction << 10) | (role.lord << 12)};
    calls.names = {role.name};
    calls.timeLeft = {kCallSeconds};
    return {Reply::Of(reply), Reply::Of(calls)};
}

std::vector<Reply> NationWarDesk::AcceptCall(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_AccCall_0x811>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    // The lord is put straight into the called city, with no road needed, unlike in Move.
    accounts_[user].city = request->cityId;
    PB::S_NationWar_AccCall_0x811 reply;
    reply.result = 0;
    reply.type = request->type;
    reply.cityId = request->cityId;
    std::vector<Reply> replies{Reply::Of(reply)};
    // Entering the war city by a call brings the same messages as Arrive sends.
    if (request->cityId == kWarCity)
        for (Reply& push : WarCityPushes(role)) replies.push_back(std::move(push));
    return replies;
}

std::vector<Reply> NationWarDesk::Match(const std::string& user) {
    PB::S_NationWar_Match_0x816 reply;
    reply.result = 0;
    // Asked of the battle desk before mutex_ is taken, so this desk's lock is not held during that
    // call.
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kLegionBattle, {kGuardLegion}, 13);
    battle.enemyLevel(kGuardLevel);
    std::lock_guard lock(mutex_);
    if (worn_) {
        PB::CommonBattleHeroAttr& attr = battle.selfHeroAttrs.emplace_back();
        attr.heroId = kWornHero;
        attr.heroUid = kWornHero;
        // In worn mode the one hero listed enters the fight with 1 left.
        attr.leftHP(1);
    }
    // BattleEnded reacts only to numbers kept here, so a battle left out would end without a
    // result.
    accounts_[user].matches.insert(battle.battleNum);
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> NationWarDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(user);
    // erase both tests and uses up the number: a battle not handed out by Match, or one reported a
    // second time, finds nothing and gets no messages.
    if (found == accounts_.end() || found->second.matches.erase(end->battleNum) == 0) return {};
    Account& account = found->second;
    // An odd result is a win: 1 and 3 take the city, 0 and 2 leave the lord dead until Revive or
    // SetDead changes it.
    if (end->result % 2 != 1) {
        account.dead = true;
        return {DefeatBoard()};
    }
    // Owner codes are country bits: the lord's faction's.
    PB::S_NationWar_CityChange_0x802 change;
    change.cityId = account.city;
    // Turns the faction number into its owner bit: 0 gives 1 (Wei), 1 gives 2 (Shu), 2 gives 4
    // (Wu).
    change.status = 1u << account.faction;
    return {Reply::Of(change), WarOver(true)};
}

std::uint32_t NationWarDesk::CityOf(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(user);
    return found == accounts_.end() ? 0 : found->second.city;
}

void NationWarDesk::SetDead(const std::string& user, bool dead) {
    std::lock_guard lock(mutex_);
    accounts_[user].dead = dead;
}

void NationWarDesk::EndBeforeCities(bool end) {
    std::lock_guard lock(mutex_);
    // Nothing is sent here; the switch takes effect at the next Info and holds until it is set
    // back.
    endBeforeCities_ = end;
}

void NationWarDesk::ComeWorn(bool worn) {
    std::lock_guard lock(mutex_);
    worn_ = worn;
}

void NationWarDesk::ListFellowCall(bool listed) {
    std::lock_guard lock(mutex_);
    fellowCall_ = listed;
}

int NationWarDesk::InfoRequests() const {
    std::lock_guard lock(mutex_);
    return infoRequests_;
}

} // namespace Vek::DevServer
