// The development game server's firework fortress: the open state and the progress at
// login, a fortress's guards with their flags, a fight's battle whose won ends beat the
// guards and clear the fortress, a refused fight, and a reward stage granted once.

#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/FireworkDesk.h"

#include "proto/C_ActDungeon_Battle_0x962.h"
#include "proto/C_ActDungeon_GetRankAward_0x965.h"
#include "proto/C_ActDungeon_SingleCityInfo_0x960.h"
#include "proto/C_Battle_End_0x211.h"
#include "proto/Codec.h"
#include "proto/S_ActDungeon_BattleRes_0x962.h"
#include "proto/S_ActDungeon_BattleSuccessAward_0x966.h"
#include "proto/S_ActDungeon_InfoRes_0x961.h"
#include "proto/S_ActDungeon_RankAwardRes_0x965.h"
#include "proto/S_ActDungeon_RankInfoRes_0x963.h"
#include "proto/S_ActDungeon_SingleCityInfoRes_0x960.h"
#include "proto/S_ActDungeon_StateInform_0x967.h"
#include "proto/S_Battle_Request_0x210.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Calls FireworkDesk directly with encoded request bodies and reads the replies it returns, with
// no client in between. Every test builds a fresh BattleDesk and a FireworkDesk on top of it, so
// progress starts from the desk's own seeded state. A fight's second reply carries the battle
// number that the end message must quote, so the order is fight, end, then the checks on progress.
TEST(FireworkDeskTest, TheLoginOpensTheEventWithItsProgressAndTheGuardsCarryTheirFlags) {
    BattleDesk battles;
    FireworkDesk desk(battles);
    const std::vector<Reply> login = desk.LoginReplies("demo");
    ASSERT_EQ(login.size(), 2u);
    EXPECT_EQ(As<PB::S_ActDungeon_StateInform_0x967>(login[0])->state, 0u);
    const auto progress = As<PB::S_ActDungeon_InfoRes_0x961>(login[1]);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->cityid, std::vector<std::uint32_t>{0});
    EXPECT_EQ(progress->count, 2u);

    PB::C_ActDungeon_SingleCityInfo_0x960 ask;
    ask.cityid = 1;
    const auto details =
        As<PB::S_ActDungeon_SingleCityInfoRes_0x960>(desk.CityInfo("demo", PB::Encode(ask)).front());
    ASSERT_TRUE(details);
    ASSERT_EQ(details->playerInfo.size(), 2u);
    // Bits 20 and 21 hold two flags: the upper marks a computer guard and the lower a beaten one,
    // so standing reads 0b10 = 2 and beaten 0b11 = 3.
    EXPECT_EQ((details->playerInfo[0].info >> 20) & 3u, 2u) << "a computer guard still standing";
    EXPECT_EQ((details->playerInfo[1].info >> 20) & 3u, 3u) << "a computer guard already beaten";
    EXPECT_TRUE(desk.CityInfo("demo", Bytes{0xFF}).empty()) << "a request that does not decode";
}

TEST(FireworkDeskTest, TheLastGuardsWinClearsTheFortress) {
    BattleDesk battles;
    FireworkDesk desk(battles);
    PB::C_ActDungeon_Battle_0x962 fight;
    fight.opponent = 1; // fortress 1, guard 0
    const std::vector<Reply> replies = desk.Fight("demo", PB::Encode(fight));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(As<PB::S_ActDungeon_BattleRes_0x962>(replies[0])->result, 0u);
    const auto battle = As<PB::S_Battle_Request_0x210>(replies[1]);
    ASSERT_TRUE(battle);
    // The battle is tagged with the desk's own type, and its single parameter names the legion to
    // fight.
    EXPECT_EQ(battle->battleSys, FireworkDesk::kBattleType);
    EXPECT_EQ(battle->para, std::vector<std::uint32_t>{FireworkDesk::kLegion});

    PB::C_Battle_End_0x211 end;
    // The end quotes the number the server gave out.
    end.battleNum = battle->battleNum;
    end.result = 13;
    const std::vector<Reply> won = desk.BattleEnded("demo", PB::Encode(end));
    ASSERT_EQ(won.size(), 1u);
    const auto award = As<PB::S_ActDungeon_BattleSuccessAward_0x966>(won.front());
    ASSERT_TRUE(award);
    EXPECT_EQ(award->pos, 1u << 8) << "the node in bits 8 to 15, the guard in bits 0 to 7";
    // The seed already has guard 1 beaten, so beating guard 0 alone clears the fortress.
    EXPECT_EQ(award->items.size(), 2u) << "the fortress's last standing guard";
    // Fortress 0 is cleared from the start, so the win adds just fortress 1.
    EXPECT_EQ(desk.Cleared("demo"), (std::set<std::uint32_t>{0, 1}));
    EXPECT_TRUE(desk.BattleEnded("demo", PB::Encode(end)).empty()) << "an end heard once";

    fight.opponent = 1;
    EXPECT_EQ(As<PB::S_ActDungeon_BattleRes_0x962>(desk.Fight("demo", PB::Encode(fight)).front())->result,
              FireworkDesk::kRefused)
        << "a cleared fortress is not fought again";
}

TEST(FireworkDeskTest, ARewardStageIsGrantedOnce) {
    BattleDesk battles;
    FireworkDesk desk(battles);
    PB::C_ActDungeon_GetRankAward_0x965 claim;
    claim.id = 1;
    const auto first =
        As<PB::S_ActDungeon_RankAwardRes_0x965>(desk.RankAward("demo", PB::Encode(claim)).front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->result, 0u);
    EXPECT_EQ(first->items.size(), 1u);
    // A repeated claim is still answered, but with a non-zero result instead of silence.
    EXPECT_NE(
        As<PB::S_ActDungeon_RankAwardRes_0x965>(desk.RankAward("demo", PB::Encode(claim)).front())->result,
        0u);
    const auto list = As<PB::S_ActDungeon_RankInfoRes_0x963>(desk.RankInfo("demo").front());
    ASSERT_TRUE(list);
    // Bit n stands for stage n: claiming stage 1 sets 1 << 1 = 0b10, and the refused second claim
    // changes nothing.
    EXPECT_EQ(list->awardState, 0b10u);
    EXPECT_EQ(list->playerNames.size(), 2u);
}

} // namespace
} // namespace Vek::DevServer
