/*
 * Runs PacketManager from the request builder to the message handlers without real sockets.
 * Requests go through Session, Proto, Wait and Exec and end up in a RecordingSender, and replies
 * are handed to Handle as already decoded objects. AckAll gives the write notices that a socket
 * would give, which a processor needs before it hands out its next frame. The tests then look at
 * which handlers ran, what was logged and how many requests are still pending. The last two tests
 * do without the fixture and check the chat state rule and the handler entries alone.
 */
#include "net/PacketManager.h"

#include "NetTestKit.h"
#include "net/ChatController.h"
#include "net/MainProcessor.h"
#include "net/ReadData.h"
#include "net/SocketManager.h"
#include "proto/C_Item_Break_0x3A.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_Cart_NewReport_0x1AA.h"
#include "proto/S_Item_Break_0x3A.h"
#include "proto/S_System_SysNotOpen_0x43.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vek::Core;
using namespace Vek::Core::Testing;
using Vek::Engine::LogType;

namespace {

class PacketManagerTest : public ::testing::Test {
protected:
    // Initialize gets pointers to the fixture's own members. pm is declared after them and so is
    // destroyed before them.
    void SetUp() override { pm.Initialize(&sockets, &flow, &login, &sender); }

    // Fills the first part of the NetObject, the one for decoded messages. Script bodies travel in
    // the second part instead.
    template <class M>
    void Deliver(SocketId id, M message) {
        pm.Handle(id, NetObject{std::make_shared<M>(std::move(message)), nullptr});
    }
    // Write notices for every frame not yet acknowledged.
    void AckAll() {
        // A notice can bring out the next queued frame at once, so the size is read again on each
        // pass and such a frame is acknowledged too. The counter lives as long as the fixture, so
        // no frame gets a second notice from here.
        while (acked < sender.frames.size()) {
            const SentFrame& f = sender.frames[acked++];
            pm.OnSendOK(f.id, f.opcode, f.generation);
        }
    }
    std::size_t Pending(SocketId id) { return pm.Processor(id).Pending(); }

    VirtualFrames frames;
    NetLog log;
    SocketManager sockets;
    RecordingSender sender;
    FakeFlow flow;
    FakeLogin login;
    PacketManager pm{PB::RequestTable::Instance()};
    std::size_t acked = 0;
};

} // namespace

TEST_F(PacketManagerTest, RequestGoesOutByItsClassAndItsReplyRunsHandlersAndCompletesIt) {
    pm.Run(SocketId::Main);
    std::vector<std::uint32_t> results;
    pm.AddCallback<PB::S_Item_Break_0x3A>(
        this, [&](const PB::S_Item_Break_0x3A& m) { results.push_back(m.result); });
    PB::C_Item_Break_0x3A request;
    request.itemlist = {7, 8};
    // Neither opcode nor socket is given: both follow from the class of the request.
    pm.Session().Proto(request).Wait({0x3A}).Exec();
    ASSERT_EQ(sender.frames.size(), 1u);
    EXPECT_EQ(sender.frames[0].id, SocketId::Main);
    EXPECT_EQ(sender.frames[0].opcode, 0x3A);
    EXPECT_EQ(sender.frames[0].body, PB::Encode(request));
    AckAll();
    PB::S_Item_Break_0x3A reply;
    reply.result = 3;
    Deliver(SocketId::Main, std::move(reply));
    EXPECT_EQ(results, std::vector<std::uint32_t>{3});
    EXPECT_EQ(Pending(SocketId::Main), 0u);
}

TEST_F(PacketManagerTest, FeatureRequestsAreAlsoCompletedByTheNotOpenRefusal) {
    pm.ChatURL("127.0.0.1:1");
    pm.Run(SocketId::Main);
    pm.Run(SocketId::Chat);
    struct Case {
        int opcode;
        std::vector<int> waits;
        bool completedBy0x43;
    };
    // The feature range runs up to 0x6FFF, with 0x7000 already outside. The 0x21 request waits for
    // 0x99 only, so nothing but the refusal can have completed it.
    const Case cases[] = {
        {0x3A, {0x3A}, true},  // a feature request
        {0x21, {0x99}, true},  // the range starts at 0x21
        {0x13, {0x13}, false}, // below the feature range
        {0x7000, {0x7000}, false}, {0x6FFF, {0x6FFF}, true},
    };
    for (const Case& c : cases) {
        pm.Session().Proto(c.opcode, std::vector<std::uint8_t>{1}, SocketId::Main).Wait(c.waits).Exec();
        AckAll();
        ASSERT_EQ(Pending(SocketId::Main), 1u);
        Deliver(SocketId::Main, PB::S_System_SysNotOpen_0x43{});
        EXPECT_EQ(Pending(SocketId::Main), c.completedBy0x43 ? 0u : 1u) << std::hex << c.opcode;
        // Removes what the refusal left pending, as with 0x13 and 0x7000, so that the next case
        // again counts exactly one request.
        pm.Clear(Session::All, {SocketId::Main});
    }
}

TEST_F(PacketManagerTest, BuilderRoutesByOpcodeAndClassAndDropsWhatCannotGo) {
    pm.Run(SocketId::Main);
    // No chat address yet: chat requests are dropped after the enqueue log.
    pm.Session().Empty(0x8000).Exec();
    EXPECT_TRUE(sender.frames.empty());
    EXPECT_TRUE(log.Contains("C===>S : Enqueue 0x8000 to Chat", LogType::Info));

    pm.ChatURL("127.0.0.1:5000");
    pm.Run(SocketId::Chat);
    // 0x7FFF is the last opcode routed to Main and 0x8000 the first to Chat. Each socket has its
    // own processor, so both frames go out without a write notice in between.
    pm.Session().Empty(0x8000).Exec();
    pm.Session().Empty(0x7FFF).Exec();
    ASSERT_EQ(sender.frames.size(), 2u);
    EXPECT_EQ(sender.frames[0].id, SocketId::Chat);
    EXPECT_EQ(sender.frames[1].id, SocketId::Main);
    AckAll();

    // A class outside the request table: logged, nothing sent.
    pm.Session().Proto(PB::S_Item_Break_0x3A{}).Exec();
    EXPECT_TRUE(log.Contains("C===>S:Vek.Core.PB.S_Item_Break_0x3A Not Found", LogType::Info));
    EXPECT_EQ(sender.frames.size(), 2u);
}

TEST_F(PacketManagerTest, SecondSessionDiscardsTheHalfBuiltRequest) {
    pm.Run(SocketId::Main);
    // Without Exec the request stays half built inside the manager, holding one session and one
    // packet from the pools.
    pm.Session().Proto(0x30, std::vector<std::uint8_t>{1, 2}, SocketId::Main);
    // Counted while the half-built request still holds its objects. The next Session() gives back
    // a session and takes one, which leaves that count as it was, but it gives back a packet
    // without taking a new one, hence the + 1. The pools are shared by the whole process, so only
    // differences can be compared.
    const std::size_t freeSessions = SimplePool<Session>::Instance().FreeCount();
    const std::size_t freePackets = SimplePool<PackData>::Instance().FreeCount();
    pm.Session();
    EXPECT_EQ(SimplePool<Session>::Instance().FreeCount(), freeSessions) << "one returned, one taken";
    EXPECT_EQ(SimplePool<PackData>::Instance().FreeCount(), freePackets + 1) << "the packet went back";
    // Continues the session opened just above, so only 0x31 may go out and nothing of 0x30.
    pm.Proto(0x31, std::vector<std::uint8_t>{3}, SocketId::Main).Exec();
    ASSERT_EQ(sender.frames.size(), 1u);
    EXPECT_EQ(sender.frames[0].opcode, 0x31);
}

TEST_F(PacketManagerTest, BodiesLargerThanAFrameAreRefusedWhenExecuted) {
    pm.Run(SocketId::Main);
    // One byte over the limit is refused, while exactly kMaxSentBody bytes pass below. That the
    // second request goes out at once, without any write notice, also shows that the refused one
    // did not occupy the slot.
    pm.Session()
        .Proto(0x3A, std::vector<std::uint8_t>(kMaxSentBody + 1, 7), SocketId::Main)
        .Wait({0x3A})
        .Exec();
    EXPECT_TRUE(sender.frames.empty());
    EXPECT_TRUE(log.Contains("refused", LogType::Error));
    EXPECT_EQ(Pending(SocketId::Main), 0u) << "not queued, so never re-sent";
    pm.Session().Proto(0x3A, std::vector<std::uint8_t>(kMaxSentBody, 7), SocketId::Main).Exec();
    ASSERT_EQ(sender.frames.size(), 1u);
    EXPECT_EQ(sender.frames[0].body.size(), kMaxSentBody);
}

TEST_F(PacketManagerTest, HandlersRegisterOnceAndAFailureEndsOnlyThatMessagesHandlers) {
    int a = 0, b = 0, c = 0;
    // The address passed first is the key of a registration, and here the counters lend theirs.
    // Adding again under the same key does not make the handler run twice.
    pm.AddCallback<PB::S_Item_Break_0x3A>(&a, [&](const PB::S_Item_Break_0x3A&) { ++a; });
    pm.AddCallback<PB::S_Item_Break_0x3A>(&a, [&](const PB::S_Item_Break_0x3A&) { ++a; });
    pm.AddCallback<PB::S_Item_Break_0x3A>(&b, [&](const PB::S_Item_Break_0x3A&) {
        ++b;
        throw std::runtime_error("feature broke");
    });
    // Handlers run in the order they were added, so this one comes after the throwing one and
    // misses the first message.
    pm.AddCallback<PB::S_Item_Break_0x3A>(&c, [&](const PB::S_Item_Break_0x3A&) { ++c; });
    pm.Run(SocketId::Main);
    pm.Session().Proto(0x3A, {}, SocketId::Main).Wait({0x3A}).Exec();
    AckAll();
    Deliver(SocketId::Main, PB::S_Item_Break_0x3A{});
    EXPECT_EQ(a, 1) << "registered twice, called once";
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0) << "the handlers after a failing one do not see this message";
    EXPECT_TRUE(log.Contains("feature broke", LogType::Error));
    EXPECT_EQ(Pending(SocketId::Main), 0u) << "the request still completes";

    // Removal goes by the same key. Without the failing handler the second message reaches both
    // others, so a becomes 2 and c becomes 1.
    pm.RemoveCallback<PB::S_Item_Break_0x3A>(&b);
    Deliver(SocketId::Main, PB::S_Item_Break_0x3A{});
    EXPECT_EQ(a, 2) << "the next message is dispatched normally";
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
}

TEST_F(PacketManagerTest, MessageWithoutHandlerIsReportedAndStillCompletesItsRequest) {
    pm.Run(SocketId::Main);
    pm.Session().Proto(0x1AA, {}, SocketId::Main).Wait({0x1AA}).Exec();
    AckAll();
    // Nothing was registered for this class, and completing the request must not depend on that:
    // otherwise the request would stay pending after its answer had come.
    Deliver(SocketId::Main, PB::S_Cart_NewReport_0x1AA{});
    EXPECT_TRUE(log.Contains("Proto Dont Have Handler : 0x1aa", LogType::Warning));
    EXPECT_EQ(Pending(SocketId::Main), 0u);
}

TEST_F(PacketManagerTest, ScriptBodiesReachTheirHandlerAndCompleteRequests) {
    std::vector<std::vector<std::uint8_t>> bodies;
    // Besides storing the handler, this makes the opcode known to the decoder. That is why adding
    // 0x310 there throws until CleanLuaCallback has taken it out again.
    pm.AddLuaCallback(
        this, [&](const LuaProtoData& raw) { bodies.push_back(raw.data); }, 0x310, "Violet_ActiveHole_0x310");
    pm.Run(SocketId::Main);
    pm.Session().Proto(0x310, std::vector<std::uint8_t>{9}, SocketId::Main).Wait({0x310}).Exec();
    AckAll();
    // Handle is given no separate opcode, so the object itself has to say which message it is.
    auto raw = std::make_shared<LuaProtoData>();
    raw->data = {4, 5};
    raw->name = "Violet_ActiveHole_0x310";
    raw->key = 0x310;
    pm.Handle(SocketId::Main, NetObject{nullptr, raw});
    EXPECT_EQ(bodies, (std::vector<std::vector<std::uint8_t>>{{4, 5}}));
    EXPECT_EQ(Pending(SocketId::Main), 0u);
    EXPECT_THROW(sockets.decoder().AddLuaProto(0x310, "x"), std::invalid_argument)
        << "registered with the decoder";
    pm.CleanLuaCallback();
    EXPECT_NO_THROW(sockets.decoder().AddLuaProto(0x310, "x"));
}

TEST_F(PacketManagerTest, BusyIndicatorIsSignalledOncePerChange) {
    std::vector<int> signals;
    pm.indicumChange = [&](int busy, int mask) {
        EXPECT_EQ(mask, 15);
        signals.push_back(busy);
    };
    // Nothing is queued, so the state is still idle and no signal comes: the recorded list starts
    // with 1, not with 0.
    pm.Update();
    // No Run was called, and the request still makes the manager busy because it is a system
    // request.
    pm.Session().Proto(0x01, {}, SocketId::Main).Sys().Wait({0x01}).Exec();
    pm.Update();
    pm.Update();
    AckAll();
    pm.OnSendOK(SocketId::Main, 0x01, 999); // unknown send: ignored
    pm.Update();
    pm.Handle(SocketId::Main, NetObject{std::make_shared<PB::S_Item_Break_0x3A>(), nullptr});
    pm.Update();
    EXPECT_EQ(signals, std::vector<int>{1}) << "still busy: the reply of 0x01 has not come";
    // Clearing ends the busy state, and of the two updates that follow only the first signals 0.
    pm.Clear(Session::All, {SocketId::Main});
    pm.Update();
    pm.Update();
    EXPECT_EQ(signals, (std::vector<int>{1, 0}));
}

TEST_F(PacketManagerTest, ChatAddressesWithoutAUsablePortAreReported) {
    struct Case {
        const char* address;
        bool hasChat;
        bool error;
    };
    // An empty address means that there is no chat and is not an error. An address with a missing
    // or non-numeric port still counts as having chat, but is logged as an error.
    const Case cases[] = {{"", false, false},
                          {"chat.example:7000", true, false},
                          {"chat.example", true, true},
                          {"chat.example:x", true, true}};
    for (const Case& c : cases) {
        // Without this, an error logged for an earlier address would be found again in a later
        // case.
        log.Clear();
        pm.ChatURL(c.address);
        EXPECT_EQ(pm.HasChat(), c.hasChat) << c.address;
        EXPECT_EQ(log.Contains("chat address", LogType::Error), c.error) << c.address;
    }
}

TEST(ChatControllerTest, ChatIsWantedInThePlayStatesOnly) {
    struct Case {
        int state;
        bool wanted;
    };
    // 17 play, 18 network error, 19 play reconnect, 20 its error, 24 recovery; the bit is
    // the id mod 32; -1 is the flow link's answer while no flow is linked.
    const Case cases[] = {{17, true},  {18, true},  {19, true},   {20, true}, {24, true},
                          {15, false}, {16, false}, {21, false},  {0, false}, {49, true},
                          {-1, false}, {-8, false}, {-15, false}, {31, false}};
    // 49 mod 32 is 17, so it counts as a play state. The same reduction would turn -15 into 17 and
    // -8 into 24, so negative states have to be refused before the bit is looked up.
    for (const Case& c : cases) EXPECT_EQ(ChatController::Check(c.state), c.wanted) << c.state;
}

TEST(ProtoHandlerTest, AnEntryRunsItsHandlersOnlyForObjectsOfItsClass) {
    int breaks = 0, bodies = 0;
    ProtoHandler<PB::S_Item_Break_0x3A> messages;
    messages.Add(&breaks, [&](const PB::S_Item_Break_0x3A&) { ++breaks; });
    ProtoHandler<LuaProtoData> raw;
    raw.Add(&bodies, [&](const LuaProtoData&) { ++bodies; });
    const IProtoHandler* entries[] = {&messages, &raw};

    const NetObject objects[] = {
        {std::make_shared<PB::S_Item_Break_0x3A>(), nullptr},
        {std::make_shared<PB::S_System_SysNotOpen_0x43>(), nullptr},
        {nullptr, std::make_shared<LuaProtoData>()},
        {},
    };
    // Both entries are offered all four objects, eight calls in all, and each matches exactly one
    // of them. A message of another class, a body of the other kind and an object with both parts
    // empty must pass without a call and without an exception.
    for (const IProtoHandler* entry : entries)
        for (const NetObject& object : objects) entry->Execute(object);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(bodies, 1);
}
