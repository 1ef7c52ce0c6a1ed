/*
 * Answers requests for other players' records from a fixed in-memory book. Both request handlers
 * decode their own message type and hand its ids to BatchOf, so the nation war and the battlefield
 * get records built the same way. The book does not change once built, which is why there is no
 * lock.
 */
#include "tools/devserver/game/PlayerBookDesk.h"

#include "proto/C_BField_OtherPlayerInfo_0x8B0.h"
#include "proto/C_NationWar_OtherPlayerInfo_0x830.h"
#include "proto/Codec.h"

#include <algorithm>

namespace Vek::DevServer {

namespace PB = Core::PB;

const std::vector<PlayerBookDesk::Entry>& PlayerBookDesk::Book() {
    // Built once, on the first call; the language makes that initialisation thread-safe.
    static const std::vector<Entry> book = {
        {91101, "Guan Ping", "", 0, 0, 42, 1},
        {91102, "Zhou Cang", "", 0, 0, 38, 1},
        {91200, "Lady Sun", "", 2, 1, 51, 0},
        {91201, "Ma Dai", "S9", 1, 0, 47, 2},
    };
    return book;
}

PB::S_Player_BatchInfo_0x2B PlayerBookDesk::BatchOf(const std::vector<std::uint32_t>& ids) {
    PB::S_Player_BatchInfo_0x2B batch;
    for (const std::uint32_t id : ids) {
        const auto& book = Book();
        // Searched anew for each asked id, so an id asked twice gets two records.
        const auto found =
            std::find_if(book.begin(), book.end(), [id](const Entry& entry) { return entry.id == id; });
        if (found == book.end()) continue;
        // Lady Sun's info word, for example, is 2 | 1 << 2 | 51 << 10 = 52230.
        PB::CommonPlayerInfo info;
        info.userId = found->id;
        info.name(found->name);
        if (!found->server.empty()) info.server(found->server);
        // Faction in bits 0-1, sex in bit 2, level from bit 10.
        info.info = found->faction | (found->sex << 2) | (static_cast<std::uint64_t>(found->level) << 10);
        info.battlePoint = 1000ull * found->level;
        info.params2(found->battlefieldFaction);
        batch.playerInfo.push_back(std::move(info));
    }
    return batch;
}

std::vector<Reply> PlayerBookDesk::NationWarPlayers(const std::string&, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_OtherPlayerInfo_0x830>(body);
    // A body that does not decode gets no reply, while one asking only for unknown ids still gets
    // an empty batch.
    if (!request) return {};
    return {Reply::Of(BatchOf(request->playerId))};
}

std::vector<Reply> PlayerBookDesk::BattlefieldPlayers(const std::string&, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_BField_OtherPlayerInfo_0x8B0>(body);
    if (!request) return {};
    return {Reply::Of(BatchOf(request->playerId))};
}

PB::S_BField_News_0x88F PlayerBookDesk::News(std::uint32_t type, std::vector<std::uint32_t> iParams,
                                             std::vector<std::string> sParams) {
    PB::S_BField_News_0x88F news;
    news.type = type;
    news.iParams = std::move(iParams);
    news.sParams = std::move(sParams);
    return news;
}

} // namespace Vek::DevServer
