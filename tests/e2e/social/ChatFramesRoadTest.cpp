// What the chat server receives on each chat connection, counted frame by frame while
// the built client plays against the loopback peers: the chat login, then (after the
// chat key) the login information, then each group joined once, then keep-alives; on
// every connection, whatever dropped before: the chat connection, the game connection
// (with a guild to re-enter), the game connection again and again, or the account.

#include "net/NetText.h"
#include "proto/Codec.h"
#include "proto/R_User_JoinGroup_0x8001.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/GuildBook.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vek::DevServer {
namespace {

constexpr int kChatLogin = 0x8000, kJoin = 0x8001, kLoginInfo = 0x800A, kKeepAlive = 0x9000;

// The frames of each chat connection, in the order they arrived.
std::map<int, std::vector<ClientFrame>> ByConnection(const FrameServer& server) {
    std::map<int, std::vector<ClientFrame>> connections;
    for (ClientFrame& frame : server.Received()) connections[frame.connection].push_back(std::move(frame));
    return connections;
}

std::string Opcodes(const std::vector<ClientFrame>& frames) {
    std::string text;
    for (const ClientFrame& frame : frames) text += " " + Core::Hex(frame.opcode);
    return text;
}

// What is wrong with one chat connection's frames, empty when nothing is: one chat login
// first, one enciphered login information before any join, no group joined twice; and
// for a connection that lasted, the world, country and guild groups all joined.
std::string LoginProblems(const std::vector<ClientFrame>& frames, std::uint32_t guild, bool lasted) {
    if (frames.empty() || frames.front().opcode != kChatLogin)
        return "the chat login is not first:" + Opcodes(frames);
    int logins = 0, infos = 0;
    std::set<std::pair<std::uint32_t, std::uint32_t>> joined;
    std::set<std::uint32_t> types;
    for (const ClientFrame& frame : frames) {
        if (frame.opcode == kChatLogin) ++logins;
        if (frame.opcode == kLoginInfo) {
            ++infos;
            if (frame.wire == frame.body) return "the login information went out plain";
        }
        if (frame.opcode != kJoin) continue;
        if (infos == 0) return "a join went out before the login information:" + Opcodes(frames);
        const auto join = Core::PB::DecodeAs<Core::PB::R_User_JoinGroup_0x8001>(frame.body);
        if (!join) return "a join did not decode";
        if (!joined.emplace(join->groupType, join->groupId).second)
            return "group " + std::to_string(join->groupType) + " joined twice:" + Opcodes(frames);
        types.insert(join->groupType);
    }
    if (logins != 1 || infos > 1) return "more than one login or login information:" + Opcodes(frames);
    if (!lasted) return {};
    if (infos != 1 || types != std::set<std::uint32_t>{0, 1, 2})
        return "not every group joined:" + Opcodes(frames);
    if (!joined.contains({2, guild})) return "the guild group is not the lord's guild";
    return {};
}

class ChatFramesRoadTest : public DemoRoadTest {
protected:
    // Plays `script` as the demo lord until play (or as `until` says); each chat connection
    // logs in as it should, and the last one completely.
    ClientRun PlayAndCheck(const std::string& name, const std::string& script,
                           const std::function<void(int state)>& onState = {},
                           const std::string& until = "--until-state 17") {
        const std::string path = kHere + "/" + name + ".txt";
        std::ofstream(path) << script;
        ClientRun run = RunClient(peers, "--user demo --script " + path + " " + until, name, onState);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto connections = ByConnection(peers.chat);
        EXPECT_FALSE(connections.empty());
        for (const auto& [connection, frames] : connections) {
            SCOPED_TRACE("chat connection " + std::to_string(connection));
            EXPECT_EQ(LoginProblems(frames, GuildBook::kDemoGuild, connection == connections.rbegin()->first),
                      "");
        }
        return run;
    }
};

TEST_F(ChatFramesRoadTest, AFirstLoginJoinsEachGroupOnceAfterTheLoginInformation) {
    PlayAndCheck("chat-first-login", "wait-state 17\nwait 2\n");
    EXPECT_EQ(peers.chat.Accepted(), 1u);
}

// As the devserver's --drop-every does, the chat server closes the connection once the
// client has joined its groups; the client connects again 5 seconds later.
TEST_F(ChatFramesRoadTest, AfterAChatDropTheNextConnectionLogsInAndJoinsAnew) {
    peers.clock.When([this] { return peers.chat.Count(kJoin) >= 3; }, [this] { peers.chat.CloseClients(); });
    PlayAndCheck("chat-drop", "wait-state 17\nwait 8\n");
    EXPECT_EQ(peers.chat.Accepted(), 2u);
}

// The reconnect's recovery asks for the guild again, whose reply enters the guild while
// the chat connection of the new session is not logged in yet.
TEST_F(ChatFramesRoadTest, AfterAGameDropTheGuildIsReenteredAndTheChatJoinsOnce) {
    bool dropped = false;
    const ClientRun run = PlayAndCheck(
        "chat-game-drop", "wait-state 17\nwait 1\nwait-state 24\nwait-state 17\nwait 2\n", [&](int state) {
            if (state == 17 && !dropped) {
                dropped = true;
                peers.game.CloseClients();
            }
        });
    EXPECT_TRUE(Contains(run.states, {18, 19, 21, 24, 17})) << run.output;
    EXPECT_GE(peers.chat.Accepted(), 2u);
}

// A game server that closes every connection after its third frame: the client reconnects
// again and again until it asks the player; the chat connection of that last state logs
// in, joins and keeps alive. The peers' clock tells of play once the requests that entering
// it sent are answered, so the connection in play is closed by hand, and each one after it
// by the server.
TEST_F(ChatFramesRoadTest, AfterRepeatedGameDropsTheLastChatConnectionIsNotStuck) {
    const ClientRun run = PlayAndCheck(
        "chat-game-drops", "wait-state 17\n",
        [&](int state) {
            if (state != 17) return;
            peers.game.SetCloseAfter(3);
            peers.game.CloseClients();
        },
        "--seconds 30");
    EXPECT_TRUE(Contains(run.states, {24, 18})) << run.output;
    EXPECT_EQ(run.states.back(), 18) << "the flow asks the player after its automatic reconnects";
    const auto connections = ByConnection(peers.chat);
    ASSERT_FALSE(connections.empty()) << run.output;
    const std::vector<ClientFrame>& last = connections.rbegin()->second;
    EXPECT_NE(Opcodes(last).find(" " + Core::Hex(kKeepAlive)), std::string::npos) << Opcodes(last);
}

// The lord panel's account button logs out; the login view logs the account in again.
TEST_F(ChatFramesRoadTest, AfterAnAccountSwitchTheNewSessionLogsInAndJoinsAnew) {
    const ClientRun run = PlayAndCheck("chat-account-switch",
                                       "wait-state 17\nwait 1\n"
                                       "click MainUI/Container/UserBoard/Head\n"
                                       "expect-shown LordInfo\n"
                                       "click Account\n"
                                       "wait-state 10\nwait-state 17\nwait 2\n");
    EXPECT_GE(peers.chat.Accepted(), 2u) << run.output;
}

} // namespace
} // namespace Vek::DevServer
