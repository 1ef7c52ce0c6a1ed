/*
 * Builds large server messages by decoding the demo's own replies and appending copies of their
 * records under fresh ids, while the mails are written from scratch. The item, hero and guild
 * counts are totals that include the demo's records, so a count at or below what the demo holds
 * adds nothing. ScaledMailbox and ScaleLeaderboards also change what the game server itself
 * answers; the others only read from it.
 */
#include "ScaledRecords.h"

#include "proto/Codec.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/HeroGrowthDesk.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RankDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <string>
#include <vector>

namespace Vek::Bench {
namespace {

namespace PB = Core::PB;
using DevServer::Reply;

// Ids of the copies start well above any id the demo hands out.
constexpr std::uint32_t kFirstCopy = 100000;

// Goes through the wire codec, so the copy holds what the encoding carries and shares nothing with
// the original.
template <class T>
T Copy(const T& record) {
    T copy;
    PB::Decode(copy, PB::Encode(record));
    return copy;
}

// Other opcodes are skipped; without a matching reply the result is a default message.
template <class T>
T Decoded(const std::vector<Reply>& replies, int opcode) {
    T message;
    for (const Reply& reply : replies)
        if (reply.opcode == opcode) PB::Decode(message, reply.body);
    return message;
}

DevServer::Role Demo(DevServer::DevPeers& peers) { return *peers.game.Roles().Find("demo"); }

} // namespace

PB::S_Item_List_0x30 ScaledItems(DevServer::DevPeers& peers, std::size_t items) {
    auto list = Decoded<PB::S_Item_List_0x30>({peers.game.Items().FullList("demo", Demo(peers))}, 0x30);
    // These pointers lead into list.separate, so that vector must not grow while they are in use.
    // The copies are therefore gathered aside and appended after the loop.
    std::vector<const PB::Item*> unworn;
    for (const PB::Item& item : list.separate)
        if (item.position() == 0) unworn.push_back(&item);
    const std::size_t patterns = unworn.size();
    std::vector<PB::Item> copies;
    // Stackable and separate items both count: with 40 and 60 held and 2,000 wanted, 1,900 copies
    // are made. Making any needs at least one unworn piece as a pattern.
    for (std::size_t held = list.stackable.size() + list.separate.size(); held < items; ++held) {
        PB::Item copy = Copy(*unworn[copies.size() % patterns]);
        copy.uid = kFirstCopy + static_cast<std::uint32_t>(copies.size());
        copies.push_back(std::move(copy));
    }
    for (PB::Item& copy : copies) list.separate.push_back(std::move(copy));
    return list;
}

PB::S_Hero_Info_0x120 ScaledHeroes(DevServer::DevPeers& peers, std::size_t heroes) {
    auto list = Decoded<PB::S_Hero_Info_0x120>(peers.game.HeroGrowth().LoginReplies("demo"), 0x120);
    // Fixed before the list grows, so that the copies cycle through the demo's own heroes: with 3
    // of them, copy 4 takes hero 1 and uid 100004.
    const std::size_t patterns = list.heros.size();
    for (std::size_t copied = 0; list.heros.size() < heroes; ++copied) {
        PB::HeroData copy = Copy(list.heros[copied % patterns]);
        copy.uid = kFirstCopy + static_cast<std::uint32_t>(copied);
        copy.yokeSlave.clear();
        copy.state = 0;
        list.heros.push_back(std::move(copy));
    }
    return list;
}

PB::S_Mail_List_0x200 ScaledMailbox(DevServer::DevPeers& peers, std::size_t mails) {
    // The demo's notice: a mail of the first type naming the lord, a day old.
    constexpr std::uint32_t kNow = 1700000000;
    PB::S_Mail_List_0x200 list;
    for (std::size_t i = 0; i < mails; ++i) {
        PB::MailData& mail = list.mails.emplace_back();
        mail.uid = kFirstCopy + static_cast<std::uint32_t>(i);
        mail.typeId = 1;
        // Each mail is a minute older than the one before, which keeps the list newest first: mail
        // 10 is dated 600 s before mail 0.
        mail.time = kNow - 86400 - static_cast<std::uint32_t>(i) * 60;
        mail.iparams = {7};
        mail.sparams = {"lord"};
    }
    std::vector<PB::MailData> box;
    for (const PB::MailData& mail : list.mails) box.push_back(Copy(mail));
    peers.game.SetMailbox(std::move(box));
    return list;
}

ScaledGuild ScaledGuildOf(DevServer::DevPeers& peers, std::size_t members) {
    const std::vector<Reply> replies = peers.game.Guilds().LoginReplies(Demo(peers));
    ScaledGuild guild{Decoded<PB::S_Guild_Info_0x481>(replies, 0x481),
                      Decoded<PB::S_Guild_PlayerOnline_0x48B>(replies, 0x48B)};
    // The copies are of the last member (the lord leads or sits first), one an hour
    // longer offline than the one before.
    const PB::CommonPlayerInfo pattern = Copy(guild.record.players.back());
    for (std::uint32_t i = 0; guild.record.players.size() < members; ++i) {
        PB::CommonPlayerInfo copy = Copy(pattern);
        copy.userId = kFirstCopy + i;
        copy.name("Member " + std::to_string(i + 1));
        guild.record.players.push_back(std::move(copy));
        // The low 32 bits hold the user id and the high 32 the minutes offline, so i = 2 packs
        // 100002 with 180. The value is widened before the shift, which a 32-bit type could not
        // hold.
        guild.online.players.push_back(std::uint64_t{kFirstCopy + i} | std::uint64_t{60 * (i + 1)} << 32);
    }
    // Gives the enlarged record another version than the demo's; a count of 0 leaves it unchanged.
    guild.record.ver += static_cast<std::uint32_t>(members);
    return guild;
}

void ScaleLeaderboards(DevServer::DevPeers& peers, std::size_t rows) {
    const DevServer::Role lord = Demo(peers);
    // The role and the row count are captured by value because the handler outlives this call.
    peers.game.SetHandler(0x600, [lord, rows](const DevServer::ClientFrame& frame) {
        std::vector<Reply> replies = DevServer::RankDesk().Rank(lord, frame.body);
        for (Reply& reply : replies) {
            if (reply.opcode != 0x600) continue;
            auto list = Decoded<PB::S_Leadboard_Rank_0x600>({reply}, 0x600);
            if (list.cpi.empty()) continue;
            // Copies of the last ranked player, each a little weaker than the one before.
            const PB::CommonPlayerInfo pattern = Copy(list.cpi.back());
            PB::S_Leadboard_Rank_0x600 copies;
            for (std::uint32_t i = 0; list.cpi.size() + copies.cpi.size() < rows; ++i) {
                PB::CommonPlayerInfo copy = Copy(pattern);
                copy.userId = kFirstCopy + i;
                copy.name("Player " + std::to_string(i + 1));
                // Stops at 0 instead of passing below it: from 50 points, i = 48 gives 1 and i =
                // 49 gives 0.
                copy.battlePoint = pattern.battlePoint > i + 1 ? pattern.battlePoint - i - 1 : 0;
                copies.cpi.push_back(std::move(copy));
            }
            for (PB::CommonPlayerInfo& copy : copies.cpi) list.cpi.push_back(std::move(copy));
            // The version is computed over a message that holds nothing but the rows, with all
            // copies already in it. The rows are moved out for this and must be moved back before
            // the reply is built.
            PB::S_Leadboard_Rank_0x600 versioned;
            versioned.cpi = std::move(list.cpi);
            list.ver = DevServer::RowsVersion(versioned);
            list.cpi = std::move(versioned.cpi);
            reply = Reply::Of(list);
        }
        return replies;
    });
}

} // namespace Vek::Bench
