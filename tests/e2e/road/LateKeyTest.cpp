// A server that keys a connection only after the client's first frame, met by the built
// client: the game login goes out plain after a short wait (with a warning), everything
// after the key enciphered, and the lord reaches play; the chat login information waits
// for the chat key.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

#include <string>

namespace Vek::DevServer {
namespace {

class LateKeyTest : public DemoRoadTest {};

TEST_F(LateKeyTest, AServerThatKeysAfterTheFirstFrameGetsAPlainLoginAndTheLordPlays) {
    peers.game.SetKeyAfterFirstFrame(true);
    peers.chat.SetKeyAfterFirstFrame(true);
    const ClientRun run = PlayScript("late-key", "wait-state 17\nwait 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the game server sent no cipher key in 2 s; the login goes out plain"),
              std::string::npos)
        << run.output;

    const std::vector<ClientFrame> game = peers.game.Received();
    ASSERT_GT(game.size(), 2u);
    EXPECT_EQ(game.front().opcode, 0x01);
    EXPECT_EQ(game.front().wire, game.front().body) << "the login went out before the key";
    int plain = 0, bodies = 0;
    for (std::size_t i = 1; i < game.size(); ++i) {
        if (game[i].body.empty()) continue;
        ++bodies;
        plain += game[i].wire == game[i].body;
    }
    EXPECT_GT(bodies, 0);
    EXPECT_EQ(plain, 0) << "the frames after the key are enciphered";

    bool infoEnciphered = false;
    for (const ClientFrame& frame : peers.chat.Received())
        if (frame.opcode == 0x800A) infoEnciphered = frame.wire != frame.body;
    EXPECT_TRUE(infoEnciphered) << "the chat login information waited for the chat key";
}

} // namespace
} // namespace Vek::DevServer
