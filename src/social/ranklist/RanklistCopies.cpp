/*
 * Turns server replies into the contents of a list copy. The two list functions compare versions
 * first and report whether anything changed, so the caller knows when to redraw; the own entry
 * carries no version and is replaced on each call. The list is changed in place, so whoever shares
 * the same ListPtr sees the new contents.
 */
#include "social/ranklist/RanklistCopies.h"

#include "engine/log/EngineLog.h"
#include "proto/S_Leadboard_GuildRank_0x602.h"
#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "widgets/icons/CommonPlayer.h"

#include <string>

namespace Vek::Module::Ranklist {

bool TakePlayerList(RLCellPlayerinfos& list, const Core::PB::S_Leadboard_Rank_0x600& message,
                    Core::UserData* userData) {
    if (list.version == message.ver) return false;
    Engine::EngineLog::Write(
        Engine::LogType::Info,
        "RanklistView2  ver =================>>>>>>>>>>>>>>>>>>> ver = " + std::to_string(message.ver));
    // Starts from an empty vector, so rows of the previous version do not linger in front of the
    // new ones.
    list.plays.emplace();
    list.version = message.ver;
    list.userData = userData;
    for (const Core::PB::CommonPlayerInfo& info : message.cpi)
        list.plays->push_back(CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, true));
    return true;
}

RLFamilyInfo FamilyOf(const Core::PB::CommonGuildInfo& guild) {
    RLFamilyInfo family;
    family.id = static_cast<std::int32_t>(guild.id);
    family.familyName = guild.name.value_or("");
    if (guild.claimSpecified()) family.clain = guild.claim();
    if (guild.ownerNameSpecified()) family.ownerName = guild.ownerName();
    // For example, the word 15498 is 30 * 512 + 1 * 128 + 10, which unpacks to level 10, country 1
    // and 30 members.
    family.level = static_cast<std::int32_t>(guild.level & 0x7Fu);
    family.countyid = static_cast<std::int32_t>((guild.level >> 7) & 0x3u);
    family.playerNum = static_cast<std::int32_t>(guild.level >> 9);
    family.exp = static_cast<std::int32_t>(guild.exp());
    return family;
}

bool TakeGuildList(RLCellPlayerinfos& list, const Core::PB::S_Leadboard_GuildRank_0x602& message,
                   Core::UserData* userData) {
    if (list.version == message.ver) return false;
    list.version = message.ver;
    list.userData = userData;
    list.familyPlays.emplace();
    for (const Core::PB::CommonGuildInfo& guild : message.cpi) list.familyPlays->push_back(FamilyOf(guild));
    return true;
}

void TakeOwnEntry(RLCellPlayerinfos& list, const Core::PB::S_Leadboard_MyRank_0x601& message,
                  Core::UserData* userData) {
    // One of the two fields is enough to make an entry; with neither, the old entry is dropped and
    // the own row falls back to its display for a missing entry.
    if (!message.selfNumSpecified() && !message.paramSpecified()) {
        list.myPlayerInfo.reset();
        return;
    }
    // A new object is built instead of editing the old one, so a row still holding the previous
    // entry keeps consistent values until it is redrawn.
    auto own = std::make_shared<RLMyPalyerinfo>();
    own->battlePower = message.selfNum();
    own->myRank = message.selfRank;
    own->upDownRank = message.param();
    own->userData = userData;
    list.myPlayerInfo = std::move(own);
}

} // namespace Vek::Module::Ranklist
