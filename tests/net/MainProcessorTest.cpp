/*
 * Drives a MainProcessor with a recording sender, a fake flow and a virtual clock, so the tests
 * decide when writes finish, replies arrive and time passes. A test pushes requests and reads the
 * frames handed to the sender. It then plays the socket by calling SendOK with a frame's
 * generation, and the server by calling RecvOK with an opcode. A request that waits for opcodes
 * stays pending until a reply, while one without waits leaves with its write notice. The results
 * are read from the pending count, the order of the sent opcodes, the flow's events and the log.
 */
#include "net/MainProcessor.h"

#include "NetTestKit.h"
#include "net/Session.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

class MainProcessorTest : public ::testing::Test {
protected:
    // Session and packet come from the shared pools, and no test gives them back: they are the
    // processor's from Push on. An empty waits list makes a request that its write notice alone
    // completes.
    Session* Make(int opcode, int type, std::vector<int> waits = {}) {
        Session* s = SimplePool<Session>::Instance().Get();
        s->type = type;
        s->waits = std::move(waits);
        s->packet = SimplePool<PackData>::Instance().Get();
        s->packet->protoId = opcode;
        return s;
    }
    // Some tests call this while they already hold the processor's lock, so the lock has to allow
    // the same thread to take it again.
    void Push(int opcode, int type, std::vector<int> waits = {}) {
        std::lock_guard lock(processor.Lock());
        processor.Push(Make(opcode, type, std::move(waits)));
    }
    // The write notice of the n-th frame handed out (0-based).
    void Written(std::size_t n) { processor.SendOK(sender.frames.at(n).generation); }
    // The clock moves first, so that Update sees the new game time.
    void Frame(double seconds) {
        frames.Advance(seconds);
        processor.Update();
    }

    // Members are destroyed in reverse order: the processor goes first, while the sender and flow
    // it points to, the log capture and the virtual clock still exist.
    VirtualFrames frames;
    NetLog log;
    RecordingSender sender;
    FakeFlow flow;
    MainProcessor processor{SocketId::Main, &sender, &flow};
};

} // namespace

TEST_F(MainProcessorTest, SystemRequestsGoFirstAndHoldNormalOnesUntilAnswered) {
    processor.Start();
    Push(0x3A, Session::Norm, {0x3A});
    ASSERT_EQ(sender.Opcodes(), std::vector<int>{0x3A}) << "running: a normal request goes at once";
    // Both requests are queued while frame 0 is still in flight, so its write notice is what lets
    // the processor choose, and the type decides before the order of pushing.
    Push(0x01, Session::Sys, {0x01});
    Push(0x3B, Session::Norm, {0x3B});
    Written(0);
    EXPECT_EQ(sender.Opcodes(), (std::vector<int>{0x3A, 0x01}))
        << "the system request jumps the normal queue";
    Written(1);
    EXPECT_EQ(sender.Opcodes().size(), 2u) << "normal requests wait while a system request is pending";
    processor.RecvOK(0x01);
    EXPECT_EQ(sender.Opcodes(), (std::vector<int>{0x3A, 0x01, 0x3B}))
        << "the system reply lets the next one out";
}

TEST_F(MainProcessorTest, OneFrameInFlightAndRepliesCompleteEveryWaiter) {
    processor.Start();
    Push(0x3A, Session::Norm, {0x3A});
    Push(0x3A, Session::Norm, {0x3A});
    Push(0x50, Session::Norm);
    EXPECT_EQ(sender.frames.size(), 1u) << "the second waits for the first one's write notice";
    // SendOK hands out the next frame before it returns, so frame 1 exists when its own notice is
    // given. Otherwise frames.at(1) would throw.
    Written(0);
    Written(1);
    ASSERT_EQ(sender.frames.size(), 3u);
    Written(2); // no waits: released by its write notice
    EXPECT_EQ(processor.Pending(), 2u);
    processor.RecvOK(0x3B);
    EXPECT_EQ(processor.Pending(), 2u) << "another opcode completes nothing";
    processor.RecvOK(0x3A);
    EXPECT_EQ(processor.Pending(), 0u) << "one reply completes both waiters";
}

TEST_F(MainProcessorTest, ReplyHandledBeforeTheWriteNoticeStillCompletesItsRequest) {
    processor.Start();
    Push(0x3A, Session::Norm, {0x3A});
    Push(0x3C, Session::Norm, {0x3C});
    processor.RecvOK(0x3C);
    EXPECT_EQ(processor.Pending(), 2u) << "a request not yet handed to the socket is not completed";
    processor.RecvOK(0x3A); // the reply overtook the write notice
    EXPECT_EQ(processor.Pending(), 1u);
    // The request this notice belongs to is already gone, so it must complete nothing else, and
    // 0x3C must be out once it has been handled.
    Written(0); // the late notice of the completed request
    ASSERT_EQ(sender.Opcodes(), (std::vector<int>{0x3A, 0x3C}));
    Written(1);
    processor.RecvOK(0x3C);
    EXPECT_EQ(processor.Pending(), 0u);
}

TEST_F(MainProcessorTest, LateWriteNoticesAfterStopOrClearConcernNoOtherRequest) {
    processor.Start();
    Push(0x3A, Session::Norm, {0x3A});
    processor.Stop();
    processor.Start();
    ASSERT_EQ(sender.frames.size(), 2u) << "re-sent after Stop/Start";
    Push(0x50, Session::Norm);
    // Frames 0 and 1 carry the same opcode and come from the same request. Only the generation
    // tells the two writes apart.
    Written(0); // the notice of the abandoned first write
    EXPECT_TRUE(processor.Sending()) << "a stale notice does not free the slot of the frame in flight";
    EXPECT_EQ(sender.frames.size(), 2u);

    // Clear drops both; the next request reuses their pooled objects.
    std::lock_guard lock(processor.Lock());
    processor.Clear(Session::All);
    // The slot is still held by frame 1, written before the clear, so 0x51 is only queued here and
    // goes out as frame 2.
    Push(0x51, Session::Norm); // no waits: a notice that matched it would release it
    Written(0);
    EXPECT_EQ(processor.Pending(), 1u);
    Written(1); // the cleared request's frame: frees the slot only
    ASSERT_EQ(sender.Opcodes().back(), 0x51);
    // 0x51 now holds the slot and would be completed by a notice that matched it, so this repeat
    // shows that an old generation is ignored.
    Written(1); // the same late notice once more
    EXPECT_EQ(processor.Pending(), 1u) << "only the notice of its own send releases it";
    EXPECT_TRUE(processor.Sending());
    Written(2);
    EXPECT_EQ(processor.Pending(), 0u);
    EXPECT_FALSE(processor.Sending());
}

TEST_F(MainProcessorTest, StopThenStartWritesEveryRequestAgain) {
    processor.Start();
    Push(0x01, Session::Sys, {0x01});
    Written(0);
    processor.RecvOK(0x01);
    Push(0x3A, Session::Norm, {0x3A});
    Written(1);
    Push(0x3B, Session::Norm, {0x3B});
    Written(2);
    // With the record emptied, indexes start over: Written(0) and Written(1) below acknowledge the
    // rewritten 0x3A and 0x3B. The answered 0x01 must not show up among them.
    sender.frames.clear();
    processor.Stop();
    processor.Start();
    for (std::size_t i = 0; i < 2; ++i) Written(i);
    EXPECT_EQ(sender.Opcodes(), (std::vector<int>{0x3A, 0x3B}));
}

TEST_F(MainProcessorTest, ClearKeepsTheKindsOutsideTheMask) {
    struct Case {
        int mask;
        std::vector<int> sentAfterwards;
    };
    // The mask is a set of bits: 2 takes out the Norm request, 4 the Infi one, and 1 neither. Mask
    // 3 therefore leaves 0x2, and 6 leaves nothing.
    const Case cases[] = {{3, {0x2}}, {1, {0x1, 0x2}}, {2, {0x2}}, {4, {0x1}}, {6, {}}, {7, {}}};
    for (const Case& c : cases) {
        // Each mask gets a processor of its own, so no request left from one case is pending in
        // the next.
        MainProcessor p{SocketId::Main, &sender, &flow};
        std::lock_guard lock(p.Lock());
        p.Push(Make(0x1, Session::Norm, {0x1}));
        p.Push(Make(0x2, Session::Infi, {0x2}));
        p.Clear(c.mask);
        sender.frames.clear();
        p.Start();
        std::vector<int> sent;
        // SendOK can put the next frame into the sender, so the current one is copied out and the
        // record emptied before the call. The bound of 3, one more than the requests pushed, ends
        // the loop even if a request were written again and again.
        while (!sender.frames.empty() && sent.size() < 3) {
            const SentFrame frame = sender.frames.back();
            sender.frames.clear();
            sent.push_back(frame.opcode);
            p.SendOK(frame.generation);
        }
        EXPECT_EQ(sent, c.sentAfterwards) << "mask " << c.mask;
    }
}

TEST_F(MainProcessorTest, ClearingSystemRequestsWarnsAboutTheirLostReplies) {
    // The processor was never started, yet frame 0 exists for the notice below, because system
    // requests go out while it is stopped.
    Push(0x09, Session::Sys, {0x09, 0x1A});
    Written(0);
    std::lock_guard lock(processor.Lock());
    processor.Clear(Session::NonSys);
    EXPECT_EQ(processor.Pending(), 1u);
    processor.Clear(Session::Sys);
    EXPECT_EQ(processor.Pending(), 0u);
    // The warning lists the awaited opcodes in hex without a prefix: 0x09 appears as 9 and 0x1A as
    // 1a.
    EXPECT_TRUE(
        log.Contains("!!!!!!!!!!!!!!!!!!!!!9 !!!!!!!!!!!!!!!!!!!!!1a ", Vek::Engine::LogType::Warning));
}

TEST_F(MainProcessorTest, TimeOutIsRaisedOncePerSilentPeriod) {
    processor.Start();
    // The request goes out at 1.0 s, so the 5 s limit is reached at 6.0, where nothing may happen
    // yet, and passed at 6.1.
    Frame(1.0);
    Push(0x3A, Session::Norm, {0x3A});
    Written(0);
    Frame(5.0);
    EXPECT_TRUE(flow.events.empty()) << "exactly 5 s is not over the limit";
    Frame(0.1);
    EXPECT_EQ(flow.events, (std::vector<std::pair<int, int>>{{5, 0}}));
    Frame(30.0);
    EXPECT_EQ(flow.events.size(), 1u) << "once per silent period";

    // The clock stands at 36.1 s. 0x3C follows at 39.1, so at 42.1 the first send is 6 s old but
    // the last only 3 s, and no event is due. At 44.2 the last send is 5.1 s old and the second
    // event comes.
    Push(0x3B, Session::Norm, {0x3B});
    Written(1);
    Frame(3.0);
    Push(0x3C, Session::Norm);
    Frame(3.0);
    EXPECT_EQ(flow.events.size(), 1u) << "a send re-arms it and counts from the last send";
    Frame(2.1);
    EXPECT_EQ(flow.events.size(), 2u);

    std::lock_guard lock(processor.Lock());
    processor.Clear(Session::NonSys);
    // The notice for 0x3C was never given, so its frame keeps the slot although the request is
    // cleared, and 0x01 cannot be written.
    Push(0x01, Session::Sys, {0x01}); // busy, but stuck behind the cleared frame's notice
    Frame(60.0);
    EXPECT_EQ(flow.events.size(), 2u) << "nothing written since the clear: no time-out";
}

TEST_F(MainProcessorTest, IdleOrStoppedWithNormalRequestsIsNotBusy) {
    EXPECT_FALSE(processor.CheckIndicum());
    Push(0x3A, Session::Norm, {0x3A});
    EXPECT_FALSE(processor.CheckIndicum()) << "stopped: normal requests do not count";
    EXPECT_TRUE(sender.frames.empty());
    // The queued 0x3A is not in the way: it was never handed to the sender, so the slot is free.
    Push(0x01, Session::Sys, {0x01});
    EXPECT_TRUE(processor.CheckIndicum());
    EXPECT_EQ(sender.Opcodes(), std::vector<int>{0x01}) << "system requests go out while stopped";
}

TEST_F(MainProcessorTest, RequestSentAtGameTimeZeroStillTimesOut) {
    Push(0x01, Session::Sys, {0x01}); // before any frame: game time 0
    // A send time of 0 must count as a real time and not as a sign that nothing was sent, or this
    // request would wait forever without an event.
    Written(0);
    Frame(5.5);
    EXPECT_EQ(flow.events, (std::vector<std::pair<int, int>>{{5, 0}}));
}

TEST_F(MainProcessorTest, RequestsQueuedWhileTheConnectionIsDownGoOutOnceInOrderAfterTheRestart) {
    // The connection is down: the flow has stopped the processor.
    Push(0x3A, Session::Norm, {0x3A});
    Push(0x50, Session::Norm);
    Push(0x3B, Session::Norm, {0x3B});
    EXPECT_TRUE(sender.frames.empty());
    // The three requests are written on socket 2, which is why the replies below name that number.
    sender.socket = 2;
    processor.Start();
    for (std::size_t i = 0; i < 3; ++i) Written(i);
    EXPECT_EQ(sender.Opcodes(), (std::vector<int>{0x3A, 0x50, 0x3B}));
    processor.RecvOK(0x3A, 2);
    processor.RecvOK(0x3B, 2);
    EXPECT_EQ(processor.Pending(), 0u);
    processor.Stop();
    processor.Start();
    EXPECT_EQ(sender.frames.size(), 3u) << "an answered request is never written again";
}

// A socket drops right after answering: its last replies are handed over after the stop.
TEST_F(MainProcessorTest, RepliesOfADroppedSocketHandledAfterTheStopCompleteWhatWentOutOnIt) {
    sender.socket = 1;
    processor.Start();
    Push(0x3A, Session::Norm, {0x3A});
    Written(0);
    Push(0x3B, Session::Norm, {0x3B});
    Written(1);
    processor.Stop();
    // No socket is open now, but a reply is matched by the number of the socket it came in on, not
    // by the current one. Socket 1 carried both requests, so its reply still counts.
    sender.socket = 0;
    processor.RecvOK(0x3A, 1);
    EXPECT_EQ(processor.Pending(), 1u) << "the reply the dropped socket received completes its request";
    processor.RecvOK(0x3B, 2);
    EXPECT_EQ(processor.Pending(), 1u) << "the new socket's message answers nothing that went out before";
    sender.socket = 2;
    processor.Start();
    ASSERT_EQ(sender.Opcodes(), (std::vector<int>{0x3A, 0x3B, 0x3B}))
        << "only the unanswered request is written again";
    Written(2);
    // The rewrite tied 0x3B to socket 2, so a reply from socket 1 no longer belongs to it.
    processor.RecvOK(0x3B, 1);
    EXPECT_EQ(processor.Pending(), 1u) << "written again, it waits for the new socket's reply";
    processor.RecvOK(0x3B, 2);
    EXPECT_EQ(processor.Pending(), 0u);
}

// The chat controller closes a connection and opens the next without a stop: the login
// written on the closed one can never be answered and must not hold the queue.
TEST_F(MainProcessorTest, ARequestWrittenOnASocketThatWasReplacedIsDroppedAndHoldsNothingBack) {
    sender.socket = 1;
    processor.Start();
    Push(0x8000, Session::Sys, {0x8000});
    Written(0);
    Push(0x800A, Session::Norm);
    EXPECT_EQ(sender.Opcodes(), std::vector<int>{0x8000}) << "the login information waits for the login";

    sender.socket = 2;
    // By this push the socket number has changed from 1 to 2, so the first login is dropped with a
    // warning. If it stayed, it would be a system request without an answer and would keep 0x800A
    // waiting.
    Push(0x8000, Session::Sys, {0x8000});
    EXPECT_TRUE(
        log.Contains("request 0x8000 went out on a connection that is gone", Vek::Engine::LogType::Warning));
    Written(1);
    processor.RecvOK(0x8000, 2);
    EXPECT_EQ(sender.Opcodes(), (std::vector<int>{0x8000, 0x8000, 0x800A}))
        << "the new connection's login answered, the queue moves on";
    Written(2);
    EXPECT_EQ(processor.Pending(), 0u);
}

TEST_F(MainProcessorTest, ATimeOutNamesTheRequestItWaitedForAndHowLong) {
    processor.Start();
    Frame(1.0);
    Push(0x3A, Session::Norm, {0x3A, 0x43});
    Written(0);
    // Sent at 1.0 s and checked at 6.5 s, hence the 5.5 s in the text. Both awaited opcodes are
    // listed, since neither has come.
    Frame(5.5);
    ASSERT_EQ(flow.events, (std::vector<std::pair<int, int>>{{5, 0}}));
    EXPECT_TRUE(log.Contains("Main timed out: request 0x3a waited 5.5 s for 0x3a, 0x43",
                             Vek::Engine::LogType::Warning));
}
