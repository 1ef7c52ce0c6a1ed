// The development game server's side of battles: a reported end is answered with the
// server's end of the same number, and the result is kept.

#include "tools/devserver/game/BattleDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/Codec.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

TEST(BattleDeskTest, AnEndIsAnsweredWithTheSameNumberAndKept) {
    BattleDesk desk;
    Core::PB::C_Battle_End_0x211 end;
    end.battleNum = 41;
    end.result = 13;
    const std::vector<Reply> replies = desk.End("demo", Core::PB::Encode(end));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().opcode, 0x211);
    const auto kept = desk.LastEnd("demo");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->battleNum, 41u);
    EXPECT_EQ(kept->result, 13u);
    EXPECT_FALSE(desk.LastEnd("other"));
    EXPECT_TRUE(desk.End("demo", Bytes{0xFF, 0xFF}).empty()) << "a report that does not decode";
}

} // namespace
} // namespace Vek::DevServer
