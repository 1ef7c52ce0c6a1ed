#include "tools/devserver/game/NationWarDesk.h"

#include "proto/C_NationWar_GeneralRank_0x836.h"
#include "proto/Codec.h"
#include "proto/S_NationWar_ApplyRes_0x834.h"
#include "proto/S_NationWar_CheerRes_0x835.h"
#include "proto/S_NationWar_Cities_0x833.h"
#include "proto/S_NationWar_GeneralRankRes_0x836.h"
#include "proto/S_NationWar_Info_0x801.h"
#include "proto/S_NationWar_Lords_0x80B.h"
#include "proto/S_NationWar_MoraleInfoRes_0x837.h"
#include "proto/S_NationWar_Over_0x842.h"
#include "proto/S_NationWar_Status_0x800.h"

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// Owner codes are country bits: 1 Wei, 2 Shu, 4 Wu, 0 Neutral.
struct DemoCity {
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

// The barbarian king walks from Luoyang to Xiangyang, half of his 60 seconds done.
constexpr std::uint64_t kKingCity = 9, kKingNext = 4, kKingHealth = 80, kKingSeconds = 30;

std::uint64_t LordWord(std::uint32_t playerId, std::uint32_t sex, std::uint32_t faction, std::uint32_t kind,
                       std::uint32_t city) {
    return playerId | (std::uint64_t{sex} << 32) | (std::uint64_t{faction} << 33) |
           (std::uint64_t{kind} << 35) | (std::uint64_t{city} << 38);
}

} // namespace

std::vector<std::uint32_t> NationWarDesk::CityWords() {
    std::vector<std::uint32_t> words;
    for (const DemoCity& city : kWorld) {
        words.push_back(city.id | (city.owner << 7));
        words.push_back(city.wei);
        words.push_back(city.shu);
        words.push_back(city.wu);
        words.push_back(city.npc | (city.barbarians << 7));
    }
    return words;
}

std::vector<Reply> NationWarDesk::Info(const Role& role) {
    bool endEarly = false;
    {
        std::lock_guard lock(mutex_);
        ++infoRequests_;
        endEarly = endBeforeCities_;
    }
    PB::S_NationWar_Status_0x800 status;
    // The ordinary war is open; no union target (3); the thousand-people stage stays.
    {
        std::lock_guard lock(mutex_);
        status.status = kOpened | (3u << 3) | (status_ & ~31u);
    }
    status.spawns(kCapitals[0] | (kCapitals[1] << 7) | (kCapitals[2] << 14));
    PB::S_NationWar_Info_0x801 info;
    info.cityId = kCapitals[role.faction < 3 ? role.faction : 0];
    info.count = 2;
    info.groupCount = 1;
    info.food = kFood;
    info.honor = kHonor;
    info.freeCallCount = kFreeCalls;
    info.chains = 3;
    info.treasure = {3u | (600u << 7)};
    info.barTimeLeft(900);
    for (const DemoCart& cart : kCarts)
        info.envoy.push_back(cart.pathId | (std::uint32_t{cart.paused} << 4) | (cart.city << 5) |
                             (cart.walked << 12));
    info.bkingInfo(kKingCity | (kKingNext << 7) | (kKingHealth << 14) | (kKingSeconds << 21));
    if (endEarly) {
        PB::S_NationWar_Over_0x842 over;
        over.win = false;
        return {Reply::Of(status), Reply::Of(info), Reply::Of(over)};
    }
    PB::S_NationWar_Cities_0x833 cities;
    cities.cities = CityWords();
    PB::S_NationWar_Lords_0x80B lords;
    lords.lordsInfo = {LordWord(role.playerId, role.sex, role.faction, 1, info.cityId),
                       LordWord(91001, 0, 1, 0, 5), LordWord(91002, 1, 2, 1, 8)};
    lords.lordsName = {"%" + role.name, "S2%Liu Ye", "S3%Sun Qiao"};
    return {Reply::Of(status), Reply::Of(info), Reply::Of(cities), Reply::Of(lords)};
}

Reply NationWarDesk::Status() const {
    PB::S_NationWar_Status_0x800 status;
    {
        std::lock_guard lock(mutex_);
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
    reply.result = account.warGroup != 0 ? kAlreadyApplied : 0;
    account.warGroup = kAppliedGroup;
    return Reply::Of(reply);
}

Reply NationWarDesk::Cheer(const std::string& user, std::uint32_t faction) {
    std::lock_guard lock(mutex_);
    Account& account = accounts_[user];
    PB::S_NationWar_CheerRes_0x835 reply;
    if (account.cheerMark != 0) {
        reply.result = kAlreadyCheered;
        return Reply::Of(reply);
    }
    account.cheerMark = 1;
    morale_[faction < morale_.size() ? faction : 0] += kCheerMorale;
    reply.result = 0;
    reply.morale.assign(morale_.begin(), morale_.end());
    reply.items = {kCheerReward};
    return Reply::Of(reply);
}

Reply NationWarDesk::GeneralRank(const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_NationWar_GeneralRank_0x836>(body);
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
    account.cheerMark = 0;
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1);
    data[kDailyEntry] = WordOf(account);
}

void NationWarDesk::SetStatus(std::uint32_t word) {
    std::lock_guard lock(mutex_);
    status_ = word;
}

std::uint32_t NationWarDesk::ApplicationWord(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = accounts_.find(user);
    return found == accounts_.end() ? 0 : WordOf(found->second);
}

void NationWarDesk::EndBeforeCities(bool end) {
    std::lock_guard lock(mutex_);
    endBeforeCities_ = end;
}

int NationWarDesk::InfoRequests() const {
    std::lock_guard lock(mutex_);
    return infoRequests_;
}

} // namespace Vek::DevServer
