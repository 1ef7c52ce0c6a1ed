// The client's network stack against the development game and chat servers over
// real loopback sockets. Game time runs on the virtual clock; only the socket
// round trips are waited for, by bounded polling.

#include "core/TimeManager.h"
#include "net/ChatController.h"
#include "net/DailyRequestChannel.h"
#include "net/MainProcessor.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_Item_Break_0x3A.h"
#include "proto/C_Item_List_0x30.h"
#include "proto/C_Mail_List_0x200.h"
#include "proto/C_Mail_Take_0x201.h"
#include "proto/C_User_ChannelInfo_0x05.h"
#include "proto/C_User_Login_0x01.h"
#include "proto/C_WonderActivity_CleanNewAct_0x947.h"
#include "proto/C_WonderActivity_InfoReq_0x940.h"
#include "proto/Codec.h"
#include "proto/R_User_AudioInfo_0x8007.h"
#include "proto/R_User_ChannelMsg_0x8002.h"
#include "proto/R_User_LoginInfo_0x800A.h"
#include "proto/R_User_Login_0x8000.h"
#include "proto/R_User_PersonalMsg_0x8004.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_Item_Break_0x3A.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Mail_List_0x200.h"
#include "proto/S_Mail_Take_0x201.h"
#include "proto/S_User_Login_0x01.h"
#include "proto/S_WonderActivity_InfoRes_0x940.h"
#include "proto/T_User_AudioInfo_0x8007.h"
#include "proto/T_User_ChannelMsg_0x8002.h"
#include "proto/T_User_ChannelReturn_0x8003.h"
#include "proto/T_User_PersonalReturn_0x8005.h"
#include "tests/net/NetTestKit.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/TimedActivityDesk.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using namespace Vek::Core::Testing;
using namespace Vek::DevServer;
using Vek::Engine::LogType;

namespace {

// Drives the client's packet and socket managers frame by frame against two in-process servers,
// and compares what the client reports with what the servers received. A test typically scripts a
// server with handlers and actions, logs in or lets chat connect, sends a request and pumps frames
// until the effect shows. Pump runs frames of zero seconds, so waiting for a socket costs no game
// time; time-outs, keep-alives and reconnect delays come due when a test advances Frame by hand.
// On the main socket the order is Login, then Run, then ordinary requests.
class ClientSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both servers must be up before anything connects, because Login and the chat URLs read
        // their ports. A failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_NE(game.Start(), 0);
        ASSERT_NE(chat.Start(), 0);
        sockets.PostConst();
        pm.Initialize(&sockets, &flow, &login);
        // Results are collected instead of checked here, so that Login can wait for a new entry
        // and a test can still look at the code.
        pm.AddCallback<PB::S_User_Login_0x01>(
            this, [this](const PB::S_User_Login_0x01& m) { loginResults.push_back(m.result); });
        // Feeds the server's clock into tm. Login waits for the first stamp, and the daily test
        // later moves the date by pushing another one through this same callback.
        pm.AddCallback<PB::S_Core_TimeStamp_0x11>(
            this, [this](const PB::S_Core_TimeStamp_0x11& m) { tm.ResetServerTimeStamp(m.now); });
    }

    // The clock moves first, so the sockets, the packet manager and the time manager all work with
    // the new time in this frame. With the default of 0 they do their work while game time stands
    // still.
    void Frame(double seconds = 0) {
        frames.Advance(seconds);
        sockets.Update();
        pm.Update();
        tm.Update();
    }
    // Polls with zero-second frames. However many frames a slow round trip takes, no game time
    // passes, so the exact second counts in the tests below still hold.
    bool Pump(const std::function<bool()>& condition) {
        return PollUntil(condition, [&] { Frame(); });
    }

    // Connects, logs in and returns once the client also knows the server's time. It can be called
    // again in the same test after a Close. A failed ASSERT leaves this helper, not the test that
    // called it.
    void Login(const std::string& userId = "dev") {
        // loginResults keeps the entries of earlier logins. Without the old size, a second Login
        // would take the first one's reply for its own.
        const std::size_t before = loginResults.size();
        sockets.Connect(SocketId::Main, "127.0.0.1", game.Port());
        // The first request waits for the key, so that it already goes out enciphered.
        ASSERT_TRUE(Pump([&] { return sockets.cipher().inited(0); }));
        PB::C_User_Login_0x01 request;
        request.userId = userId;
        request.serverId = 1;
        request.passhash = "secret";
        // Sys marks a system request: it goes out before Run has been called, and also after a
        // Stop, which is what makes logging in on a stopped queue possible. Wait names the opcode
        // of the reply that completes it.
        pm.Session().Proto(request).Sys().Wait({0x01}).Exec();
        // The login result and the time stamp are separate messages with separate callbacks, so
        // both are waited for.
        ASSERT_TRUE(Pump([&] { return loginResults.size() > before && tm.Timer().isInitialized(); }));
    }
    // Counts requests that are not yet completed, including those the server already has but did
    // not answer.
    std::size_t Pending(SocketId id) { return pm.Processor(id).Pending(); }

    // Declaration order matters: members are built from the top down and destroyed from the bottom
    // up. pm is given pointers to sockets, flow and login, so they stand above it and outlive it;
    // daily is built from pm and tm, so it stands below both.
    VirtualFrames frames;
    NetLog log;
    GameServer game;
    ChatServer chat;
    FakeFlow flow;
    FakeLogin login;
    SocketManager sockets;
    PacketManager pm;
    TimeManager tm;
    DailyRequestChannel daily{pm, tm};
    std::vector<std::uint32_t> loginResults;
};

} // namespace

TEST_F(ClientSessionTest, LogsInOverAnEncipheredConnectionAndTakesTheServerTime) {
    // Set before the login, since the stamp that follows the login carries this time.
    game.SetNow(1767000000);
    Login();
    EXPECT_EQ(loginResults, std::vector<std::uint32_t>{0});
    // Exact equality works because Login pumps zero-second frames: the stamp is still the current
    // time.
    EXPECT_EQ(tm.RealTimeStamp(), 1767000000u);
    EXPECT_EQ(Pending(SocketId::Main), 0u);

    const auto frames0 = game.Received();
    ASSERT_EQ(frames0.size(), 1u);
    const auto request = PB::DecodeAs<PB::C_User_Login_0x01>(frames0[0].body);
    ASSERT_TRUE(request) << "the server deciphered what the client enciphered";
    EXPECT_EQ(request->userId, "dev");
    EXPECT_EQ(request->passhash, "secret");
    // wire holds the bytes as they arrived, body the same frame after deciphering; if the cipher
    // were skipped the two would be equal.
    EXPECT_NE(frames0[0].wire, frames0[0].body) << "the password did not travel in clear";
}

TEST_F(ClientSessionTest, LargeRepliesArriveAsBigMessagesAndCompleteTheirRequest) {
    // A small piece size against a list of 3000 numbers, so that the reply has to travel in
    // several pieces and be put together again by the client.
    game.SetPieceSize(700);
    game.SetHandler(0x30, [](const ClientFrame&) {
        PB::S_Item_List_0x30 list;
        // Marks this list, so that the callback can tell it from the one that comes with the
        // login.
        list.ver = 9;
        for (std::uint64_t i = 0; i < 3000; ++i) list.stackable.push_back(i * 1000003);
        return std::vector<Reply>{Reply::Of(list)};
    });
    std::vector<std::uint64_t> got;
    // The login brings the lord's own item list first; this one is told by its version.
    pm.AddCallback<PB::S_Item_List_0x30>(this, [&](const PB::S_Item_List_0x30& m) {
        if (m.ver == 9) got = m.stackable;
    });
    Login();
    // Called after Login, before the first ordinary request; the login itself did not need it
    // because it is a system request.
    pm.Run(SocketId::Main);
    PB::C_Item_List_0x30 request;
    pm.Session().Proto(request).Wait({0x30}).Exec();
    ASSERT_TRUE(Pump([&] { return !got.empty(); }));
    ASSERT_EQ(got.size(), 3000u);
    // 2999 * 1000003 is 2,999,008,997: too large for a signed 32-bit int but within the unsigned
    // range, so the u suffix keeps the expected value from overflowing.
    EXPECT_EQ(got[2999], 2999u * 1000003);
    EXPECT_TRUE(Pump([&] { return Pending(SocketId::Main) == 0; }))
        << "the inner opcode completes the request";
}

TEST_F(ClientSessionTest, SilentServerTimesOutOnceAndInfiniteRequestsGoAgainAfterReconnect) {
    Login();
    pm.Run(SocketId::Main);
    // The server still counts a dropped request as received but sends no reply, so both requests
    // below stay unanswered.
    game.SetAction(0x3A, Action::Drop);
    PB::C_Item_Break_0x3A request;
    request.itemlist = {42};
    // Infi puts the request in a class of its own, which the Clear of Sys and Norm further down
    // does not touch.
    pm.Session().Proto(request).Wait({0x3A}).Infi().Exec();
    pm.Session().Proto(request).Wait({0x3A}).Exec(); // a normal one, dropped by the clear
    ASSERT_TRUE(Pump([&] { return game.Count(0x3A) == 2; }));
    // Five frames of one second reach exactly 5.0 s without an event. The next 0.2 s makes 5.2 s
    // and brings the time-out, so the limit lies just past five seconds.
    for (int i = 0; i < 5; ++i) Frame(1.0);
    EXPECT_TRUE(flow.events.empty());
    Frame(0.2);
    EXPECT_EQ(flow.events, (std::vector<std::pair<int, int>>{{5, 0}}));
    // At 15.2 s there is still one event, although two requests are unanswered: the time-out is
    // reported once, not per request or per interval.
    Frame(10.0);
    EXPECT_EQ(flow.events.size(), 1u);

    // What the flow does on a time-out during play: stop, clear, reconnect, log in.
    pm.Stop({SocketId::Main});
    // Sys and Norm together remove everything but infinite requests, so one of the two 0x3A
    // requests remains for the new connection.
    pm.Clear(Session::Sys | Session::Norm, {SocketId::Main});
    sockets.Close({SocketId::Main});
    // The script is changed before the reconnect, because the kept request goes out again without
    // a further Exec and needs an answer this time.
    game.SetAction(0x3A, Action::Answer);
    game.SetHandler(
        0x3A, [](const ClientFrame&) { return std::vector<Reply>{Reply::Of(PB::S_Item_Break_0x3A{})}; });
    // The kept request stays queued through this login and is written to the second connection,
    // enciphered with that connection's key.
    Login();
    pm.Run(SocketId::Main);
    ASSERT_TRUE(Pump([&] { return Pending(SocketId::Main) == 0; }));
    const auto all = game.Received();
    ASSERT_EQ(all.back().opcode, 0x3A);
    EXPECT_EQ(all.back().connection, 2);
    // Count spans both connections: two requests dropped on the first and one sent again on the
    // second make three.
    EXPECT_EQ(game.Count(0x3A), 3u) << "only the infinite request went again";
    const auto resent = PB::DecodeAs<PB::C_Item_Break_0x3A>(all.back().body);
    ASSERT_TRUE(resent) << "enciphered with the new connection's key";
    EXPECT_EQ(resent->itemlist, std::vector<std::uint64_t>{42});
}

// The peer answers and drops the connection at once: its answer is handed over only after
// the flow has stopped the queue for the reconnect.
TEST_F(ClientSessionTest, AnAnswerThePeerSentJustBeforeDroppingCompletesItsRequestAfterTheStop) {
    Login();
    pm.Run(SocketId::Main);
    game.SetHandler(
        0x3A, [](const ClientFrame&) { return std::vector<Reply>{Reply::Of(PB::S_Item_Break_0x3A{})}; });
    game.SetAction(0x3A, Action::AnswerThenClose, 1);
    int answers = 0;
    pm.AddCallback<PB::S_Item_Break_0x3A>(this, [&](const PB::S_Item_Break_0x3A&) { ++answers; });
    PB::C_Item_Break_0x3A request;
    request.itemlist = {42};
    pm.Session().Proto(request).Wait({0x3A}).Exec();
    // PollUntil is used without Frame on purpose. Pump would run pm.Update and could hand the
    // answer over before the Stop below, and the case under test would not arise.
    ASSERT_TRUE(PollUntil([&] { return sockets.Status(SocketId::Main) == SocketStatus::Errored; }));
    // What the flow does when play finds the connection lost: close, stop, clear the
    // system requests; then it reconnects and logs in again.
    sockets.Close({SocketId::Main});
    pm.Stop({SocketId::Main});
    // Just the system requests are cleared here, unlike after a time-out. The ordinary 0x3A
    // request has to stay, or its waiting answer would find nothing to complete.
    pm.Clear(Session::Sys, {SocketId::Main});
    // One frame is enough to hand over the answer that was already taken in, even though the
    // socket is closed and the queue stopped.
    Frame();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Pending(SocketId::Main), 0u) << "the answer completed the request";
    Login();
    pm.Run(SocketId::Main);
    PB::C_Item_List_0x30 next;
    bool listed = false;
    game.SetHandler(0x30, [](const ClientFrame&) {
        PB::S_Item_List_0x30 list;
        list.ver = 9;
        return std::vector<Reply>{Reply::Of(list)};
    });
    pm.AddCallback<PB::S_Item_List_0x30>(this, [&](const PB::S_Item_List_0x30& m) { listed = m.ver == 9; });
    // This round trip gives a 0x3A request that was wrongly kept the chance to be written on the
    // new connection. Without it, the count of 1 below could be read too early to prove anything.
    pm.Session().Proto(next).Wait({0x30}).Exec();
    ASSERT_TRUE(Pump([&] { return listed; }));
    EXPECT_EQ(game.Count(0x3A), 1u) << "not written again on the new connection";
    EXPECT_EQ(answers, 1);
}

TEST_F(ClientSessionTest, GarbledReplyErrorsTheConnectionAndIsReported) {
    std::vector<std::string> reports;
    // Installed before the login, so that a report made at any point of the session would be
    // counted below.
    sockets.networkReport = [&](const std::string& text) { reports.push_back(text); };
    Login();
    pm.Run(SocketId::Main);
    game.SetAction(0x3A, Action::Garbage);
    pm.Session().Proto(PB::C_Item_Break_0x3A{}).Wait({0x3A}).Exec();
    ASSERT_TRUE(Pump([&] { return sockets.Status(SocketId::Main) == SocketStatus::Errored; }));
    // The report is looked for after one more frame, since the status can change before the report
    // has been delivered.
    Frame();
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 is a prefix test: it yields 0 if the text starts with the socket's
    // name directly followed by the host, and npos otherwise.
    EXPECT_EQ(reports[0].rfind("Main127.0.0.1", 0), 0u) << reports[0];
    EXPECT_TRUE(
        log.Contains("Close Main: frame 0x3a of 3 bytes did not decode", Vek::Engine::LogType::Warning))
        << "the log names the frame that closed the connection";
    EXPECT_EQ(Pending(SocketId::Main), 1u) << "the request waits for the flow's reconnect";
}

TEST_F(ClientSessionTest, ChatLogsInKeepsAliveAndReconnectsAfterALoss) {
    // Chat has its own login: the controller calls this hook once connected, and the request waits
    // for a reply with its own opcode, 0x8000.
    login.onLogin = [&] { pm.Session().Empty<PB::R_User_Login_0x8000>().Sys().Wait({0x8000}).Exec(); };
    pm.ChatURL("127.0.0.1:" + std::to_string(chat.Port()));
    flow.state = 15; // game login: chat not wanted yet
    // Three seconds in an unwanted state show that chat is held back by the flow's state and not
    // merely by a delay.
    for (int i = 0; i < 3; ++i) Frame(1.0);
    EXPECT_EQ(log.Count("begin connect Chat"), 0);

    flow.state = 17;
    Frame();
    EXPECT_EQ(log.Count("begin connect Chat"), 1) << "connects in the first wanted frame";
    ASSERT_TRUE(Pump([&] { return pm.Chat().Status() == ChatController::ST_WORK; }));
    EXPECT_EQ(login.logins, 1);
    ASSERT_TRUE(Pump([&] { return login.infos == 1 && Pending(SocketId::Chat) == 0; }))
        << "key installed, login information sent, chat login answered";

    // The log line is counted rather than the server's frames because it is written when the
    // client queues the message, so no socket delay blurs the timing.
    const char* keepAlive = "C===>S : Enqueue 0x9000 to Chat";
    // Game time since the chat login runs 9.9, 10.1, 19.1 and 20.1 s, with 0, 1, 1 and 2
    // keep-alives: one falls due every ten seconds. The pumping before this added no time.
    Frame(9.9);
    EXPECT_EQ(log.Count(keepAlive), 0);
    Frame(0.2);
    EXPECT_EQ(log.Count(keepAlive), 1) << "the first keep-alive 10 s after the login";
    Frame(9.0);
    EXPECT_EQ(log.Count(keepAlive), 1);
    Frame(1.0);
    EXPECT_EQ(log.Count(keepAlive), 2);
    ASSERT_TRUE(Pump([&] { return chat.Count(0x9000) == 2; }));

    chat.CloseClients();
    ASSERT_TRUE(Pump([&] { return pm.Chat().Status() == ChatController::ST_NONE; }));
    // 4.9 s after the loss, with an extra zero-second frame for anything already due, there is no
    // new attempt; 0.2 s later, at 5.1 s, there is.
    Frame(4.9);
    Frame();
    EXPECT_EQ(log.Count("begin connect Chat"), 1) << "waits 5 s after the loss";
    Frame(0.2);
    EXPECT_EQ(log.Count("begin connect Chat"), 2);
    ASSERT_TRUE(Pump([&] { return pm.Chat().Status() == ChatController::ST_WORK; }));
    EXPECT_TRUE(Pump([&] { return chat.Accepted() == 2u; }));

    flow.state = 15; // leaving the wanted states closes the chat connection
    // A single frame after the state change must both close the socket and reset the controller.
    Frame();
    EXPECT_EQ(sockets.Status(SocketId::Chat), SocketStatus::None);
    EXPECT_EQ(pm.Chat().Status(), ChatController::ST_NONE);
}

TEST_F(ClientSessionTest, DailyRequestGoesOncePerNewDayAndIsReArmedBySameDayAnswers) {
    const std::uint32_t beforeReset = 1704135599; // 18:59:59 UTC: the day changes in a second
    game.SetNow(beforeReset);
    Login();
    pm.Run(SocketId::Main);
    // Moves the client from 18:59:59 to 19:00:00, so it sees a new day while the server's own
    // clock has not moved.
    Frame(1.0);
    ASSERT_TRUE(Pump([&] { return game.Count(0x29) == 1; }));
    // The server, still at 18:59:59, answers with the old day.
    ASSERT_TRUE(Pump([&] { return Pending(SocketId::Main) == 0; }));
    Frame(1.0);
    Frame(1.0);
    EXPECT_EQ(game.Count(0x29), 1u) << "not asked again for the same day";

    // 86400 + 1 seconds on gives 1704222000. The server's clock is moved before the stamp is
    // pushed, so its next answer carries the new day too.
    game.SetNow(beforeReset + 86400 + 1); // 19:00:00 UTC of the next day
    PB::S_Core_TimeStamp_0x11 stamp;
    stamp.now = beforeReset + 86400 + 1;
    // The client learns the date from the pushed stamp. Advancing the virtual clock by a whole day
    // instead would also set off time-outs along the way.
    game.Push(stamp);
    EXPECT_TRUE(Pump([&] { return game.Count(0x29) == 2; })) << "the next day asks again";
}

TEST_F(ClientSessionTest, HeldRepliesArriveWhenReleasedAndAClosingServerErrorsTheConnection) {
    game.SetHandler(
        0x3A, [](const ClientFrame&) { return std::vector<Reply>{Reply::Of(PB::S_Item_Break_0x3A{})}; });
    // A held request counts as received, but its reply stays in the server until ReleaseHeld.
    game.SetAction(0x3A, Action::Hold);
    Login();
    pm.Run(SocketId::Main);
    pm.Session().Proto(PB::C_Item_Break_0x3A{}).Wait({0x3A}).Exec();
    ASSERT_TRUE(Pump([&] { return game.Count(0x3A) == 1; }));
    // One second is well below the time-out of about five seconds, so the request is still merely
    // pending.
    Frame(1.0);
    EXPECT_EQ(Pending(SocketId::Main), 1u) << "held by the server";
    game.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return Pending(SocketId::Main) == 0; }));

    game.SetAction(0x3A, Action::Close);
    pm.Session().Proto(PB::C_Item_Break_0x3A{}).Wait({0x3A}).Exec();
    ASSERT_TRUE(Pump([&] { return sockets.Status(SocketId::Main) == SocketStatus::Errored; }));
    // Losing the connection does not drop the request; it takes a Clear or an answer to remove it.
    EXPECT_EQ(Pending(SocketId::Main), 1u);
}

TEST_F(ClientSessionTest, TheChatServerEchoesLinesWithAVoiceIdAndHandsTheVoiceOutByThatId) {
    std::vector<std::uint32_t> results, personal;
    std::vector<std::pair<std::string, std::uint32_t>> lines;
    std::optional<PB::Bytes> voice;
    pm.AddCallback<PB::T_User_ChannelReturn_0x8003>(this,
                                                    [&](const auto& m) { results.push_back(m.result); });
    pm.AddCallback<PB::T_User_PersonalReturn_0x8005>(this,
                                                     [&](const auto& m) { personal.push_back(m.result); });
    // Name and text are optional fields, so an absent one becomes an empty string. The id is kept
    // beside the text because the voice is fetched with it later.
    pm.AddCallback<PB::T_User_ChannelMsg_0x8002>(this, [&](const auto& m) {
        lines.emplace_back(m.playerName.value_or("") + ":" + m.msg.value_or(""), m.audioid());
    });
    pm.AddCallback<PB::T_User_AudioInfo_0x8007>(this, [&](const auto& m) { voice = m.audio(); });
    login.onLogin = [&] { pm.Session().Empty<PB::R_User_Login_0x8000>().Sys().Wait({0x8000}).Exec(); };
    // The chat server takes the sender's name from this message: "Liu" here is what turns up in
    // "Liu:hello" below.
    login.onInfo = [&] {
        PB::R_User_LoginInfo_0x800A info;
        info.userId = "dev@1";
        info.playerId = 41;
        info.playerName = "Liu";
        pm.SendMessage(info);
    };
    pm.ChatURL("127.0.0.1:" + std::to_string(chat.Port()));
    ASSERT_TRUE(Pump([&] { return login.infos == 1 && Pending(SocketId::Chat) == 0; }));

    PB::R_User_ChannelMsg_0x8002 line;
    line.groupType = 1;
    line.msg = "hello";
    line.audio(PB::Bytes{9, 8, 7});
    line.audiolen(2);
    pm.SendMessage(line);
    ASSERT_TRUE(Pump([&] { return lines.size() == 1; }));
    // results is read without a wait of its own, so this also requires the return to arrive no
    // later than the echoed line.
    EXPECT_EQ(results, std::vector<std::uint32_t>{0});
    EXPECT_EQ(lines[0].first, "Liu:hello");
    ASSERT_NE(lines[0].second, 0u);
    PB::R_User_AudioInfo_0x8007 fetch;
    // The echo brought an id instead of the recording, so the bytes are asked for separately, with
    // the id the server gave out.
    fetch.id = lines[0].second;
    pm.SendMessage(fetch);
    ASSERT_TRUE(Pump([&] { return voice.has_value(); }));
    EXPECT_EQ(*voice, (PB::Bytes{9, 8, 7}));

    // Scripts the result of the next channel line. The whisper after it gets 1 and not 2, so the
    // script does not spill over to personal messages.
    chat.ScriptSendResult(2);
    pm.SendMessage(line);
    PB::R_User_PersonalMsg_0x8004 whisper;
    whisper.playerId = 99; // not logged in
    whisper.msg = "psst";
    pm.SendMessage(whisper);
    ASSERT_TRUE(Pump([&] { return results.size() == 2 && personal.size() == 1; }));
    EXPECT_EQ(results[1], 2u);
    EXPECT_EQ(personal[0], 1u);
    EXPECT_EQ(lines.size(), 1u) << "refused lines go to nobody";
}

TEST_F(ClientSessionTest, TheGameServersMailboxReportsIdChangesAndEmptiesOnATakeOfAll) {
    std::vector<std::vector<std::uint32_t>> listed, changes, taken;
    // Every list reply adds one entry to both vectors, so listed[i] and changes[i] describe the
    // same reply.
    pm.AddCallback<PB::S_Mail_List_0x200>(this, [&](const PB::S_Mail_List_0x200& m) {
        std::vector<std::uint32_t> ids;
        for (const auto& mail : m.mails) ids.push_back(mail.uid);
        listed.push_back(ids);
        changes.push_back(m.mailIdChanges);
    });
    pm.AddCallback<PB::S_Mail_Take_0x201>(this,
                                          [&](const PB::S_Mail_Take_0x201& m) { taken.push_back(m.id); });
    Login("demo"); // the demo account has a lord
    pm.Run(SocketId::Main);
    ASSERT_TRUE(Pump([&] { return listed.size() == 1; })) << "the mailbox arrives after the login";
    EXPECT_EQ(listed[0], (std::vector<std::uint32_t>{3, 1, 2}));

    // The server renames mail 2 to 20. The next list shows 20 in the old place, and its changes
    // hold the old id followed by the new one: {2, 20}.
    game.ChangeMailId(2, 20);
    pm.Session().Empty<PB::C_Mail_List_0x200>().Wait({0x200}).Exec();
    ASSERT_TRUE(Pump([&] { return listed.size() == 2; }));
    EXPECT_EQ(listed[1], (std::vector<std::uint32_t>{3, 1, 20}));
    EXPECT_EQ(changes[1], (std::vector<std::uint32_t>{2, 20}));

    PB::C_Mail_Take_0x201 takeAll;
    // Id 0 stands for the whole mailbox. The reply names the ids taken, with 20 and no longer 2.
    takeAll.id = 0;
    pm.Session().Proto(takeAll).Wait({0x201}).Exec();
    ASSERT_TRUE(Pump([&] { return taken.size() == 1; }));
    EXPECT_EQ(taken[0], (std::vector<std::uint32_t>{3, 1, 20}));
    pm.Session().Empty<PB::C_Mail_List_0x200>().Wait({0x200}).Exec();
    ASSERT_TRUE(Pump([&] { return listed.size() == 3; }));
    EXPECT_TRUE(listed[2].empty());
    EXPECT_TRUE(changes[2].empty()) << "an id change is reported once";
}

// The channel record and the seen activity go out without a wait: the server takes both
// without an answer and without naming them among the requests it left unanswered, and
// the activity is listed as new no more.
TEST_F(ClientSessionTest, RequestsWithoutAReplyAreTakenSilentlyAndASeenActivityIsNewNoMore) {
    // Empty when a list lacks the activity, true while it is new, false once it was seen.
    std::vector<std::optional<bool>> giftCodeNew; // per activity list
    pm.AddCallback<PB::S_WonderActivity_InfoRes_0x940>(
        this, [&](const PB::S_WonderActivity_InfoRes_0x940& m) {
            std::optional<bool> isNew;
            // Each record is one packed number: the activity's id in bits 32 to 47 and the new
            // flag in bit 53. Shifted by 32, the flag lands on bit 21, so the 16-bit mask is
            // needed to compare the id alone. The shift binds tighter than the &.
            for (const auto& record : m.activityInfo)
                if ((record.activityInfo >> 32 & 0xFFFFu) == TimedActivityDesk::kGiftCodeAct)
                    isNew = (record.activityInfo >> 53 & 1u) != 0;
            giftCodeNew.push_back(isNew);
        });
    Login("demo");
    pm.Run(SocketId::Main);
    // Sends one request and waits for the vector to grow, so an earlier list is not taken for the
    // reply. It returns a bool so that the caller decides when to assert.
    const auto askList = [&] {
        const std::size_t before = giftCodeNew.size();
        pm.Session().Empty<PB::C_WonderActivity_InfoReq_0x940>().Wait({0x940}).Exec();
        return Pump([&] { return giftCodeNew.size() > before; });
    };
    ASSERT_TRUE(askList());
    ASSERT_EQ(giftCodeNew.back(), std::optional<bool>(true)) << "the demo gift-code activity starts new";

    // The game server runs in this process, so its complaints about unanswered requests land in
    // this stderr. Until the capture is read back, outcomes are kept in bools: an ASSERT in
    // between would leave the test with the capture still open.
    testing::internal::CaptureStderr();
    PB::C_User_ChannelInfo_0x05 channel;
    channel.userId = "demo";
    channel.serverId = 1;
    channel.channelId = 0x10001;
    channel.adv = "";
    // Without Wait the client expects no reply, so the server's count is what shows that the
    // request arrived.
    pm.Session().Proto(channel).Exec();
    PB::C_WonderActivity_CleanNewAct_0x947 seen;
    seen.aid = TimedActivityDesk::kGiftCodeAct;
    pm.Session().Proto(seen).Exec();
    const bool taken = Pump([&] { return game.Count(0x05) == 1 && game.Count(0x947) == 1; });
    // A list the login pushed may still be on its way: the lists that come after the seen
    // activity are waited for until one shows it, and none shows it while it stays new.
    const bool listed = askList() && Pump([&] { return giftCodeNew.back() == std::optional<bool>(false); });
    const std::string reported = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(taken);
    EXPECT_TRUE(listed) << "the seen activity is still listed as new";
    EXPECT_EQ(reported.find("no answer"), std::string::npos) << reported;
}
