#include "net/SocketManager.h"

#include "NetTestKit.h"
#include "engine/tcp/IoThread.h"
#include "engine/tcp/TcpStream.h"
#include "net/AsyncSocketServer.h"
#include "net/OfflineSocketServer.h"
#include "net/ReadData.h"
#include "net/Session.h"
#include "proto/Codec.h"
#include "proto/S_Item_Break_0x3A.h"
#include "proto/S_User_Encrypt_0x08.h"
#include "proto/S_User_Login_0x01.h"
#include "tools/devserver/game/FrameServer.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Vek::Core;
using namespace Vek::Core::Testing;
using Vek::DevServer::FrameServer;
using Vek::Engine::LogType;
using Bytes = std::vector<std::uint8_t>;

namespace {

class SocketManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sockets.PostConst();
        sockets.handler = [this](SocketId id, const NetObject& object) { received.emplace_back(id, object); };
        sockets.SetSendOkHandler([this](SocketId, int, std::uint64_t generation) {
            std::lock_guard lock(mutex);
            written.push_back(generation);
        });
        sockets.networkReport = [this](const std::string& text) { reports.push_back(text); };
    }

    // Connected on both ends: the server has taken the connection too.
    bool ConnectMain() {
        const std::size_t accepted = server.Accepted();
        sockets.Connect(SocketId::Main, "127.0.0.1", server.Port());
        return PollUntil([&] {
            return sockets.Status(SocketId::Main) == SocketStatus::Ok && server.Accepted() > accepted;
        });
    }
    // Runs frames until n objects have been handed over.
    bool Receive(std::size_t n) {
        return PollUntil([&] { return received.size() >= n; }, [&] { sockets.Update(); });
    }
    void Send(int opcode, const Bytes& body) {
        PackData packet;
        packet.protoId = opcode;
        packet.stream = body;
        sockets.SendProtoMessage(SocketId::Main, packet, ++generation);
    }
    bool ServerGot(std::size_t n) {
        return PollUntil([&] { return server.Received().size() >= n; });
    }

    NetLog log;
    FrameServer server{"game", 0x08};
    std::uint16_t port = (server.SetSendKey(false), server.Start());
    SocketManager sockets;
    std::vector<std::pair<SocketId, NetObject>> received;
    std::mutex mutex;
    std::vector<std::uint64_t> written;
    std::vector<std::string> reports;
    std::uint64_t generation = 0;
};

} // namespace

TEST_F(SocketManagerTest, ConnectionsAreMadeOnFirstUseAndReused) {
    EXPECT_EQ(sockets.Status(SocketId::Chat), SocketStatus::None);
    EXPECT_EQ(sockets.Server(SocketId::Main), nullptr);
    ASSERT_TRUE(ConnectMain());
    AsyncSocketServer* first = sockets.Server(SocketId::Main);
    sockets.ReConnect(SocketId::Main); // only from None or Errored
    EXPECT_EQ(sockets.Status(SocketId::Main), SocketStatus::Ok);
    ASSERT_TRUE(ConnectMain());
    EXPECT_EQ(sockets.Server(SocketId::Main), first);
    sockets.Close({SocketId::Main});
    EXPECT_EQ(sockets.Status(SocketId::Main), SocketStatus::None);
    sockets.ReConnect(SocketId::Main);
    ASSERT_TRUE(PollUntil([&] { return sockets.Status(SocketId::Main) == SocketStatus::Ok; }));
    EXPECT_TRUE(PollUntil([&] { return server.Accepted() == 3u; }));
    EXPECT_TRUE(PollUntil([&] { return log.Count("Skip") >= 1; }))
        << "completions of replaced sockets are skipped";
    EXPECT_EQ(sockets.Status(SocketId::Main), SocketStatus::Ok);
}

TEST_F(SocketManagerTest, BodiesArePlainBeforeTheKeyEncipheredAfterAndPlainAfterAReconnect) {
    ASSERT_TRUE(ConnectMain());
    const Bytes body = {1, 2, 3, 4, 5, 6, 7, 8};
    Send(0x3A, body);
    ASSERT_TRUE(ServerGot(1));
    EXPECT_EQ(server.Received()[0].wire, body) << "no key yet";

    server.SendKeys();
    ASSERT_TRUE(Receive(1));
    const auto& key = static_cast<const PB::S_User_Encrypt_0x08&>(*received[0].second.message);
    ASSERT_TRUE(sockets.InstallKey(SocketId::Main, GameCrypto::MakeKey(key.keyC1, key.keyC2),
                                   GameCrypto::MakeKey(key.keyCIV1, key.keyCIV2)));
    Send(0x3A, body);
    Send(0x3B, {});
    Send(0x3C, body);
    ASSERT_TRUE(ServerGot(4));
    auto frames = server.Received();
    EXPECT_NE(frames[1].wire, body) << "enciphered on the wire";
    EXPECT_EQ(frames[1].body, body) << "and the server's decipher follows the stream";
    EXPECT_EQ(frames[2].wire, Bytes{}) << "an empty body stays empty";
    EXPECT_EQ(frames[3].body, body) << "one continuous stream across frames";
    EXPECT_EQ(frames[3].wire.size(), body.size()) << "length kept";

    sockets.Close({SocketId::Main});
    ASSERT_TRUE(ConnectMain());
    Send(0x3D, body);
    ASSERT_TRUE(ServerGot(5));
    frames = server.Received();
    EXPECT_EQ(frames[4].connection, 2);
    EXPECT_EQ(frames[4].wire, body) << "plain again until the next key";
    EXPECT_TRUE(PollUntil([&] {
        std::lock_guard lock(mutex);
        return written.size() == 5u;
    })) << "every written frame is noticed";
}

TEST_F(SocketManagerTest, FramesArriveWhateverTheSegmentsAndLargestBodiesPass) {
    ASSERT_TRUE(ConnectMain());
    PB::S_Item_Break_0x3A message;
    message.result = 77;
    const Bytes body = PB::Encode(message);
    Bytes frame(4);
    ByteUtil::Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(body.size()), 0);
    ByteUtil::Set<std::uint16_t>(frame.data(), 0x3A, 2);
    frame.insert(frame.end(), body.begin(), body.end());
    for (std::uint8_t byte : frame) server.SendBytes({byte});
    Bytes two = frame;
    two.insert(two.end(), {0, 0, 0x3A, 0}); // and an empty body right after it
    server.SendBytes(two);
    ASSERT_TRUE(Receive(3));
    auto result = [&](std::size_t i) {
        return static_cast<const PB::S_Item_Break_0x3A&>(*received[i].second.message).result;
    };
    EXPECT_EQ(result(0), 77u) << "byte by byte";
    EXPECT_EQ(result(1), 77u);
    EXPECT_EQ(result(2), 0u) << "empty body: constructed values";

    Send(0x3A, Bytes(kMaxSentBody, 0x42));
    ASSERT_TRUE(ServerGot(1));
    EXPECT_EQ(server.Received()[0].body.size(), kMaxSentBody);

    Send(0x3A, Bytes(kMaxSentBody + 1, 0x42));
    EXPECT_TRUE(log.Contains("send refused: body of 0x3a has 65532 bytes", LogType::Error));
}

TEST_F(SocketManagerTest, UnreachableAddressesErrorAndAreReported) {
    struct Case {
        const char* host;
        int port;
    };
    const Case cases[] = {{"no-such-host.invalid", 80}, {"127.0.0.1", 0}, {"", 5000}};
    for (const Case& c : cases) {
        reports.clear();
        sockets.Connect(SocketId::Chat, c.host, c.port);
        EXPECT_TRUE(PollUntil([&] { return sockets.Status(SocketId::Chat) == SocketStatus::Errored; }))
            << c.host << ":" << c.port;
        sockets.Update();
        ASSERT_EQ(reports.size(), 1u) << c.host;
        EXPECT_EQ(reports[0].rfind("Chat", 0), 0u) << reports[0];
    }
}

TEST_F(SocketManagerTest, UndecodableBodyClosesTheConnectionWithAnError) {
    ASSERT_TRUE(ConnectMain());
    server.SendBytes({1, 0, 0x3A, 0, 0xFF});
    ASSERT_TRUE(PollUntil([&] { return sockets.Status(SocketId::Main) == SocketStatus::Errored; }));
    sockets.Update();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("S_Item_Break_0x3A"), std::string::npos) << reports[0];
    Send(0x3A, {1});
    EXPECT_EQ(server.Received().size(), 0u) << "nothing is written on an errored connection";
}

TEST_F(SocketManagerTest, KeyTheCipherRefusesClosesTheConnectionInsteadOfSendingInClear) {
    SocketManager unkeyed; // its cipher front has no channels: every key is refused
    unkeyed.networkReport = [this](const std::string& text) { reports.push_back(text); };
    const std::size_t accepted = server.Accepted();
    unkeyed.Connect(SocketId::Main, "127.0.0.1", server.Port());
    ASSERT_TRUE(PollUntil(
        [&] { return unkeyed.Status(SocketId::Main) == SocketStatus::Ok && server.Accepted() > accepted; }));
    EXPECT_FALSE(unkeyed.InstallKey(SocketId::Main, GameCrypto::MakeKey(1, 2), GameCrypto::MakeKey(3, 4)));
    EXPECT_EQ(unkeyed.Status(SocketId::Main), SocketStatus::Errored);
    EXPECT_TRUE(log.Contains("init_crypt failed on Main", LogType::Error));
    PackData packet;
    packet.protoId = 0x01;
    packet.stream = {'s', 'e', 'c', 'r', 'e', 't'};
    unkeyed.SendProtoMessage(SocketId::Main, packet, 1);
    unkeyed.Update();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(PollUntil([&] { return server.Open() == 0u; })) << "the server sees the connection go";
    EXPECT_TRUE(server.Received().empty()) << "nothing went out in clear";
}

TEST_F(SocketManagerTest, NoticesThatSendTheNextFrameComeInOrderOnTheSendingThreadWithoutNesting) {
    ASSERT_TRUE(ConnectMain());
    server.SendKeys();
    ASSERT_TRUE(Receive(1));
    const auto& key = static_cast<const PB::S_User_Encrypt_0x08&>(*received[0].second.message);
    ASSERT_TRUE(sockets.InstallKey(SocketId::Main, GameCrypto::MakeKey(key.keyC1, key.keyC2),
                                   GameCrypto::MakeKey(key.keyCIV1, key.keyCIV2)));
    auto bodyOf = [](std::uint64_t n) {
        return Bytes(static_cast<std::size_t>(n * 7 % 300), static_cast<std::uint8_t>(n));
    };
    constexpr std::uint64_t kChained = 40;
    // As the request queue does: each notice hands out the next frame.
    std::vector<std::uint64_t> noticed;
    int depth = 0, deepest = 0;
    const auto sender = std::this_thread::get_id();
    bool elsewhere = false;
    sockets.SetSendOkHandler([&](SocketId, int, std::uint64_t sent) {
        deepest = std::max(deepest, ++depth);
        elsewhere = elsewhere || std::this_thread::get_id() != sender;
        noticed.push_back(sent);
        if (sent < kChained) Send(0x3A, bodyOf(sent + 1));
        --depth;
    });
    Send(0x3A, bodyOf(1));
    // Small frames on an idle socket go out at once, so the whole chain is done.
    ASSERT_EQ(noticed.size(), kChained);
    EXPECT_FALSE(elsewhere) << "frames the socket takes at once are noticed on the sending thread";
    EXPECT_EQ(deepest, 1) << "a notice's send does not nest the next notice";
    for (std::uint64_t i = 0; i < kChained; ++i) EXPECT_EQ(noticed[i], i + 1);
    ASSERT_TRUE(ServerGot(kChained));
    const auto frames = server.Received();
    for (std::uint64_t i = 0; i < kChained; ++i)
        EXPECT_EQ(frames[i].body, bodyOf(i + 1)) << "deciphered in order: frame " << i + 1;
    sockets.SetSendOkHandler(nullptr);
}

TEST_F(SocketManagerTest, AServerThatKeepsNoRecordStillDeciphersCountsAndAnswers) {
    server.KeepReceived(false);
    Bytes seen;
    server.SetHandler(0x3A, [&seen](const Vek::DevServer::ClientFrame& frame) {
        seen = frame.body;
        PB::S_Item_Break_0x3A reply;
        reply.result = static_cast<std::uint32_t>(frame.body.size());
        return std::vector<Vek::DevServer::Reply>{Vek::DevServer::Reply::Of(reply)};
    });
    server.SetSendKey(true);
    ASSERT_TRUE(ConnectMain());
    ASSERT_TRUE(Receive(1));
    const auto& key = static_cast<const PB::S_User_Encrypt_0x08&>(*received[0].second.message);
    ASSERT_TRUE(sockets.InstallKey(SocketId::Main, GameCrypto::MakeKey(key.keyC1, key.keyC2),
                                   GameCrypto::MakeKey(key.keyCIV1, key.keyCIV2)));
    const Bytes body = {9, 8, 7, 6, 5};
    Send(0x3A, body);
    Send(0x3A, Bytes(3, 1));
    ASSERT_TRUE(Receive(3));
    EXPECT_EQ(static_cast<const PB::S_Item_Break_0x3A&>(*received[1].second.message).result, 5u);
    EXPECT_EQ(static_cast<const PB::S_Item_Break_0x3A&>(*received[2].second.message).result, 3u);
    EXPECT_EQ(seen, Bytes(3, 1)) << "the handler gets the deciphered body";
    EXPECT_EQ(server.Count(0x3A), 2u);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(SocketManagerTest, ThePeerAnswersFramesReadTogetherBeforeClosingOnTheLastOfThem) {
    server.SetHandler(0x3A, [](const Vek::DevServer::ClientFrame&) {
        return std::vector<Vek::DevServer::Reply>{Vek::DevServer::Reply::Of(PB::S_Item_Break_0x3A{})};
    });
    server.SetAction(0x3B, Vek::DevServer::Action::Close);
    std::mutex bytesLock;
    std::optional<std::string> connectError, readError;
    Bytes got;
    Vek::Engine::IoThread io;
    Vek::Engine::TcpStream client(io);
    client.Connect("127.0.0.1", server.Port(),
                   [&](const std::string& error, const Vek::Engine::TcpEndpoint&) {
                       std::lock_guard lock(bytesLock);
                       connectError = error;
                   });
    ASSERT_TRUE(PollUntil([&] {
        std::lock_guard lock(bytesLock);
        return connectError.has_value();
    }));
    ASSERT_EQ(*connectError, "");
    client.StartReading(
        [&](const std::uint8_t* data, std::size_t size) {
            std::lock_guard lock(bytesLock);
            got.insert(got.end(), data, data + size);
        },
        [&](const std::string& error) {
            std::lock_guard lock(bytesLock);
            readError = error;
        });
    // Both frames in one write, so that the server reads them together.
    client.Write(Bytes{0, 0, 0x3A, 0, 0, 0, 0x3B, 0}, nullptr);
    ASSERT_TRUE(PollUntil([&] {
        std::lock_guard lock(bytesLock);
        return readError.has_value();
    }));
    client.Close();
    io.Stop();
    std::vector<int> opcodes;
    ReadData reader;
    reader.Feed(got.data(), got.size(),
                [&](int opcode, std::span<const std::uint8_t>) { opcodes.push_back(opcode); });
    EXPECT_EQ(opcodes, std::vector<int>{0x3A}) << "the answer to the first frame goes out before the close";
    EXPECT_EQ(*readError, "connection closed");
}

TEST(OfflineSocketServerTest, AlwaysOkNoticesEveryFrameAndAnswersOnlyTheGameLogin) {
    OfflineSocketServer offline;
    std::vector<std::pair<int, std::uint64_t>> notices;
    offline.OnSendOK = [&](SocketId id, int opcode, std::uint64_t generation) {
        EXPECT_EQ(id, SocketId::Main);
        notices.emplace_back(opcode, generation);
    };
    offline.Start();
    offline.Close();
    offline.Reconnect();
    EXPECT_EQ(offline.Status(), SocketStatus::Ok);

    PackData login;
    login.protoId = 0x01;
    PackData other;
    other.protoId = 0x3A;
    offline.SendProtoMessage(other, 7);
    EXPECT_TRUE(offline.OnFrame().empty());
    offline.SendProtoMessage(login, 8);
    EXPECT_EQ(notices, (std::vector<std::pair<int, std::uint64_t>>{{0x3A, 7}, {0x01, 8}}));

    auto given = std::make_shared<PB::S_Item_Break_0x3A>();
    given->result = 4;
    offline.EchoProto(0x3A, given);
    const std::vector<NetObject> frame = offline.OnFrame();
    ASSERT_EQ(frame.size(), 2u);
    const auto* reply = dynamic_cast<const PB::S_User_Login_0x01*>(frame[0].message.get());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(PB::Encode(*reply), PB::Encode(PB::S_User_Login_0x01{}));
    EXPECT_EQ(frame[1].message, given);
    EXPECT_TRUE(offline.OnFrame().empty());
}
