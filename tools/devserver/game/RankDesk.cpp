#include "tools/devserver/game/RankDesk.h"

#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/C_Player_OtherInfo_0x28.h"
#include "proto/Codec.h"
#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_Player_OtherInfo_0x28.h"
#include "tools/devserver/game/RoleBook.h"

#include <string>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

struct RankedPlayer {
    std::uint32_t id;
    const char* name;
    std::uint32_t country, sex, lord, level;
    std::uint64_t battlePoint;
    std::uint32_t stage; // the peerless list's level number
};

// Best first in every list.
constexpr RankedPlayer kPlayers[] = {
    {30001, "Guan Yu", 1, 0, 31, 60, 982000, 88},      {30002, "Sun Shangxiang", 2, 1, 12, 58, 871500, 80},
    {30003, "Xiahou Dun", 0, 0, 30, 57, 760300, 77},   {30004, "Zhao Yun", 1, 0, 8, 55, 702000, 71},
    {30005, "Lu Meng", 2, 0, 5, 52, 655000, 66},       {30006, "Zhang Liao", 0, 0, 3, 50, 590100, 61},
    {30007, "Huang Yueying", 1, 1, 2, 47, 511000, 54},
};

// Another player's Tor: Metal lit in this step, Fire full, the other three at 6.
constexpr std::uint32_t kOtherTorForge = 3, kOtherTorSteps = 2;
constexpr std::uint32_t kOtherTorElements = 6u << 4 | 6u << 8 | 10u << 12 | 6u << 16 | 1u << 20;

std::uint64_t InfoWord(const RankedPlayer& player) {
    return (player.country & 0x3u) | (std::uint64_t{player.sex & 1u} << 2) |
           (std::uint64_t{player.lord & 0x7Fu} << 3) | (std::uint64_t{player.level & 0x3FFu} << 10) |
           (std::uint64_t{player.stage} << 20);
}

PB::CommonPlayerInfo Summary(const RankedPlayer& player) {
    PB::CommonPlayerInfo info;
    info.userId = player.id;
    info.name(player.name);
    info.info = InfoWord(player);
    info.battlePoint = player.battlePoint;
    info.heroes = {101, 102, 103};
    return info;
}

bool OnList(const RankedPlayer& player, std::uint32_t type) {
    if (type < 3) return player.country == type;
    if (type >= 10 && type <= 12) return player.country == (type == 10 ? 0u : type == 11 ? 1u : 2u);
    return type == 3 || type == 4;
}

const RankedPlayer* Find(std::uint32_t id) {
    for (const RankedPlayer& player : kPlayers)
        if (player.id == id) return &player;
    return nullptr;
}

// Equipment: id, first attribute word, jewel mask, refine bit.
constexpr std::uint64_t Equip(std::uint32_t id, std::uint32_t attr, unsigned jewels, bool refine) {
    return id | std::uint64_t{attr} << 16 | std::uint64_t{jewels} << 48 | (refine ? 1ull << 51 : 0);
}
constexpr std::uint64_t Pair(std::uint32_t low, std::uint32_t high) {
    return low | std::uint64_t{high} << 32;
}

// A refine word of an accessory: two attributes of id bits 0-6 and value bits 7-15.
constexpr std::uint32_t Refine(std::uint32_t id, std::uint32_t value, std::uint32_t id2 = 0,
                               std::uint32_t value2 = 0) {
    return id | value << 7 | (id2 | value2 << 7) << 16;
}

// The demo equipment on the first hero (a signeted, tempered sword with a ruby and a great
// ruby, a refined armour, a ring with a ruby in its second socket and refine words in three
// slots), a helmet on the second.
const std::vector<std::uint64_t> kGearStream = {
    Equip(2001, 12u | 2u << 16 | 3u << 20, 0b001, true),
    Pair(23, 25),
    Pair(0x00020001, 0),
    Equip(2002, 8, 0, true),
    Pair(0x00010002, 0),
    16901 | 2ull << 16 | 0b001ull << 48 | 0b011ull << 51,
    Pair(0, 23),
    Pair(Refine(3, 40, 6, 10), Refine(3, 20)),
    Pair(Refine(6, 30), 0),
    0,
    Equip(2003, 4, 0, false),
};

} // namespace

std::uint32_t RowsVersion(const PB::Message& rows) {
    std::uint32_t hash = 2166136261u;
    for (std::uint8_t byte : PB::Encode(rows)) hash = (hash ^ byte) * 16777619u;
    return hash == 0 ? 1 : hash;
}

std::vector<Reply> RankDesk::Rank(const Role& lord, const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_Leadboard_Req_0x600>(body);
    if (!request) return {};
    PB::S_Leadboard_Rank_0x600 list;
    list.type = request->type;
    for (const RankedPlayer& player : kPlayers)
        if (OnList(player, request->type)) list.cpi.push_back(Summary(player));
    // The rows alone make the version: the type's own field stays out of it.
    PB::S_Leadboard_Rank_0x600 rows;
    for (const PB::CommonPlayerInfo& info : list.cpi) rows.cpi.push_back(Summary(*Find(info.userId)));
    list.ver = RowsVersion(rows);
    PB::S_Leadboard_MyRank_0x601 own;
    own.type = request->type;
    own.selfRank = static_cast<std::uint32_t>(list.cpi.size()) + 1;
    own.selfNum(request->type == 4 ? lord.level : lord.gold / 10 + 1000);
    own.param(-2);
    std::vector<Reply> replies;
    // A held version gets the rows back all the same; the client keeps its copy.
    replies.push_back(Reply::Of(own));
    replies.push_back(Reply::Of(list));
    return replies;
}

std::vector<Reply> RankDesk::OtherInfo(const Role& lord, const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_Player_OtherInfo_0x28>(body);
    if (!request) return {};
    PB::S_Player_OtherInfo_0x28 reply;
    reply.type = request->type;
    reply.workshop = 0;
    const RankedPlayer* player = Find(request->id);
    if (player) {
        reply.playerInfo = std::make_unique<PB::CommonPlayerInfo>(Summary(*player));
    } else {
        auto own = std::make_unique<PB::CommonPlayerInfo>();
        own->userId = request->id;
        own->name(request->id == lord.playerId ? lord.name : "Wanderer");
        own->info = std::uint64_t{lord.level & 0x3FFu} << 10;
        reply.playerInfo = std::move(own);
    }
    reply.guildName("Peach Garden%");
    // His Tor has a legend's potential: his legend arms are unsealed.
    for (std::uint32_t key : {101u | 2u << 8 | 120u << 16, 102u | 1u << 8 | 110u << 16, 103u | 150u << 16}) {
        PB::CommonOtherHeroInfo& hero = reply.heros.emplace_back();
        hero.idStar = key;
    }
    // His Tor's legend arms: forged to level 3 with both steps, in refine step 1.
    PB::CommonOtherHeroInfo& tor = reply.heros.back();
    tor.legend = kOtherTorForge | kOtherTorSteps << 16;
    tor.legendQuench(1u << 6);
    tor.LegendRefine(kOtherTorElements);
    if (request->type & kGearBit) reply.separateItems = kGearStream;
    if (request->type & kHorseBit) {
        reply.horses.resize(3);
        reply.horses[0].horseId = 4001;
        reply.horses[0].propId = Pair(0x0201, 0x03);
        reply.horses[0].horseSoul = {4101 | 1u << 16 | 0u << 24};
        reply.horses[2].horseId = 4002;
    }
    if (request->type & kSealBit) {
        reply.seals.resize(2);
        reply.seals[0].id = 4201;
        reply.seals[0].level(3u | 1u << 7);
        reply.seals[0].refine(0x0102);
    }
    reply.param1 = {7, 11};
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
