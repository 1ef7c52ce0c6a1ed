#pragma once
// The demo lord's records multiplied to a benchmark's count, as the game server sends
// them: the demo's own item, hero, guild and mail records are the patterns, copied with
// fresh ids, so that every copy is something the shipped content knows how to show.

#include "proto/S_Guild_Info_0x481.h"
#include "proto/S_Guild_PlayerOnline_0x48B.h"
#include "proto/S_Hero_Info_0x120.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_Mail_List_0x200.h"

#include <cstddef>

namespace Vek::DevServer {
class DevPeers;
}

namespace Vek::Bench {

// The full item list holding `items` items: the demo's, then copies of its unworn pieces.
Core::PB::S_Item_List_0x30 ScaledItems(DevServer::DevPeers& peers, std::size_t items);
// The hero list holding `heroes` heroes: the demo's, then unbonded copies of them.
Core::PB::S_Hero_Info_0x120 ScaledHeroes(DevServer::DevPeers& peers, std::size_t heroes);
// `mails` notices, newest first; the game server's mailbox is set to the same, so that
// a list the client asks for agrees with the one pushed.
Core::PB::S_Mail_List_0x200 ScaledMailbox(DevServer::DevPeers& peers, std::size_t mails);

// The lord's guild with `members` members, and their online times.
struct ScaledGuild {
    Core::PB::S_Guild_Info_0x481 record;
    Core::PB::S_Guild_PlayerOnline_0x48B online;
};
ScaledGuild ScaledGuildOf(DevServer::DevPeers& peers, std::size_t members);

// From now on the game server answers every leaderboard request with `rows` rows (and
// the lord's own entry after them).
void ScaleLeaderboards(DevServer::DevPeers& peers, std::size_t rows);

} // namespace Vek::Bench
