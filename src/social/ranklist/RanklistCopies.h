#pragma once
// The version rule of a list copy, shared by the leaderboard and the nation-war
// lists: a reply replaces the copy only when its version differs from the one held,
// so an unchanged list is never rebuilt; and the own entry, present only when the
// server gave a ranked value or a rank change.

#include "social/ranklist/RanklistRecords.h"

namespace Vek::Core::PB {
class S_Leadboard_GuildRank_0x602;
class S_Leadboard_MyRank_0x601;
class S_Leadboard_Rank_0x600;
class CommonGuildInfo;
} // namespace Vek::Core::PB

namespace Vek::Module::Ranklist {

// False (nothing changed) for the version already held.
bool TakePlayerList(RLCellPlayerinfos& list, const Core::PB::S_Leadboard_Rank_0x600& message,
                    Core::UserData* userData);
bool TakeGuildList(RLCellPlayerinfos& list, const Core::PB::S_Leadboard_GuildRank_0x602& message,
                   Core::UserData* userData);
void TakeOwnEntry(RLCellPlayerinfos& list, const Core::PB::S_Leadboard_MyRank_0x601& message,
                  Core::UserData* userData);
// A guild's packed level word: bits 0-6 level, 7-8 country, 9 and up members.
RLFamilyInfo FamilyOf(const Core::PB::CommonGuildInfo& guild);

} // namespace Vek::Module::Ranklist
