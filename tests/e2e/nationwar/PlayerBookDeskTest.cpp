// The development server's player book: both record requests are answered with the known
// ids in the order asked (unknown ones left out), the battlefield faction in the low word
// of the second parameter word; the news it makes carry the type and parameters given.

#include "tools/devserver/game/PlayerBookDesk.h"

#include "proto/C_BField_OtherPlayerInfo_0x8B0.h"
#include "proto/C_NationWar_OtherPlayerInfo_0x830.h"
#include "proto/Codec.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

TEST(PlayerBookDeskTest, BothRequestsAnswerTheKnownIdsInTheOrderAsked) {
    PlayerBookDesk desk;
    PB::C_NationWar_OtherPlayerInfo_0x830 nationWar;
    nationWar.playerId = {91201, 5, 91101};
    PB::C_BField_OtherPlayerInfo_0x8B0 battlefield;
    battlefield.playerId = nationWar.playerId;
    const std::vector<Reply> replies[] = {desk.NationWarPlayers("demo", PB::Encode(nationWar)),
                                          desk.BattlefieldPlayers("demo", PB::Encode(battlefield))};
    for (const std::vector<Reply>& reply : replies) {
        ASSERT_EQ(reply.size(), 1u);
        EXPECT_EQ(reply[0].opcode, 0x2B);
        const auto batch = PB::DecodeAs<PB::S_Player_BatchInfo_0x2B>(reply[0].body);
        ASSERT_TRUE(batch);
        ASSERT_EQ(batch->playerInfo.size(), 2u) << "id 5 is unknown";
        EXPECT_EQ(batch->playerInfo[0].userId, 91201u);
        EXPECT_EQ(batch->playerInfo[0].name(), "Ma Dai");
        EXPECT_EQ(batch->playerInfo[0].server(), "S9");
        EXPECT_EQ(batch->playerInfo[0].info & 3u, 1u) << "the nation-war country";
        EXPECT_EQ(batch->playerInfo[0].params2() & 0xFFFFFFFFu, 2u) << "the battlefield faction";
        EXPECT_EQ(batch->playerInfo[1].userId, 91101u);
    }
    EXPECT_TRUE(desk.NationWarPlayers("demo", {0xFF, 0xFF}).empty()) << "a body that does not decode";
}

TEST(PlayerBookDeskTest, NewsCarryTheirTypeAndParameters) {
    const PB::S_BField_News_0x88F news = PlayerBookDesk::News(14, {3}, {"Liu Bei"});
    EXPECT_EQ(news.type, 14u);
    EXPECT_EQ(news.iParams, std::vector<std::uint32_t>{3});
    EXPECT_EQ(news.sParams, std::vector<std::string>{"Liu Bei"});
}

} // namespace
} // namespace Vek::DevServer
