/*
 * Runs TcpStream and TcpListener against each other over loopback sockets. A test starts an
 * operation, its completion arrives on an IoThread and stores the result through a Mailbox, and
 * the test waits on that Mailbox before it checks anything. The callbacks refer to locals of the
 * test, so those have to stay alive until the stream is done with them or the thread has been
 * stopped.
 */
#include "engine/tcp/IoThread.h"
#include "engine/tcp/TcpStream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Vek::Engine;

namespace {

// Waits for completions from the I/O thread with a generous bound; returns at once
// when the condition holds.
class Mailbox {
public:
    // The change runs under the lock, so a waiting condition does not see it half made. It must
    // not call Put or WaitFor on the same mailbox, since the mutex is not recursive.
    void Put(std::function<void()> change) {
        std::lock_guard lock(mutex_);
        change();
        cv_.notify_all();
    }
    // The condition is checked with the lock held, first before any sleep, so a change made
    // earlier is not missed. The result is false if it still does not hold after ten seconds.
    bool WaitFor(const std::function<bool()>& condition) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, std::chrono::seconds(10), condition);
    }
    // For tests that touch the guarded data outside Put and WaitFor.
    std::mutex& mutex() { return mutex_; }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
};

struct Server {
    IoThread& io;
    TcpListener listener{io};
    std::uint16_t port = 0;
    Mailbox box;
    std::vector<std::unique_ptr<TcpStream>> accepted;
    std::string received;

    explicit Server(IoThread& thread, bool echo) : io(thread) {
        // Port 0 lets the system pick a free port, and Listen returns the one it picked.
        port = listener.Listen(0);
        listener.Accept([this, echo](std::unique_ptr<TcpStream> stream) {
            // Taken before ownership moves into the vector. The stream object itself stays where
            // it is, so the pointer remains valid while the vector holds it.
            TcpStream* raw = stream.get();
            box.Put([&] { accepted.push_back(std::move(stream)); });
            raw->StartReading(
                [this, raw, echo](const std::uint8_t* data, std::size_t size) {
                    box.Put([&] { received.append(reinterpret_cast<const char*>(data), size); });
                    if (echo) raw->Write(data, size, nullptr);
                },
                [](const std::string&) {});
        });
    }
    // Completions capture this server: stop the thread before it goes away.
    ~Server() { io.Stop(); }
};

// Returns an empty string on success, the stream's error on failure, or "timeout" if no completion
// came. Callers therefore test for "" or for anything else.
std::string Connect(IoThread& io, TcpStream& stream, const std::string& host, std::uint16_t port,
                    Mailbox& box) {
    std::optional<std::string> result;
    stream.Connect(host, port, [&](const std::string& error, const TcpEndpoint&) {
        EXPECT_TRUE(io.OnIoThread());
        box.Put([&] { result = error; });
    });
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(box.WaitFor([&] { return result.has_value(); }));
    return result.value_or("timeout");
}

} // namespace

TEST(TcpStream, ConnectsWritesInOrderAndReadsTheEcho) {
    IoThread io;
    Server server(io, true);
    ASSERT_NE(server.port, 0);
    Mailbox box;
    TcpStream client(io);
    ASSERT_EQ(Connect(io, client, "localhost", server.port, box), "");

    std::string echoed;
    client.StartReading(
        [&](const std::uint8_t* d, std::size_t n) {
            box.Put([&] { echoed.append(reinterpret_cast<const char*>(d), n); });
        },
        [](const std::string&) {});
    std::string expected;
    std::atomic<std::size_t> writtenTotal{0};
    // Every seventh piece, from i = 0 to i = 49, is 70000 bytes, which makes eight of them; the
    // others are i + 1 bytes and together 1071. That gives 561071 bytes in all. The letter changes
    // with each piece, so a swap of neighbours would show in the echo.
    for (int i = 0; i < 50; ++i) {
        // Mixed sizes, some larger than one socket buffer's worth.
        std::string piece(static_cast<std::size_t>(i % 7 == 0 ? 70000 : i + 1),
                          static_cast<char>('a' + i % 26));
        expected += piece;
        // The piece ends with its turn of the loop, perhaps before its bytes have gone out, so the
        // echo also shows that Write does not lean on the caller's buffer.
        client.Write(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size(),
                     [&](const std::string& error, std::size_t n) {
                         EXPECT_EQ(error, "");
                         writtenTotal += n;
                     });
    }
    // Echoed bytes arrive in chunks that need not match the pieces written, so the wait is for the
    // total length.
    ASSERT_TRUE(box.WaitFor([&] { return echoed.size() >= expected.size(); }));
    EXPECT_EQ(echoed, expected);
    EXPECT_EQ(writtenTotal.load(), expected.size());
    client.Close();
}

TEST(TcpStream, ReportsResolutionRefusalAndPeerClose) {
    IoThread io;
    Mailbox box;
    {
        TcpStream stream(io);
        // The .invalid domain is reserved and does not resolve, so the failure comes from the name
        // lookup and not from a refused connection.
        EXPECT_NE(Connect(io, stream, "no-such-host.invalid", 80, box), "") << "unresolvable host";
    }
    // The probe listens just long enough to learn a port number that was free. Its block closes it
    // again, so that the connection below meets no listener.
    std::uint16_t freePort = 0;
    {
        TcpListener probe(io);
        freePort = probe.Listen(0);
    }
    std::this_thread::yield();
    {
        TcpStream stream(io);
        EXPECT_NE(Connect(io, stream, "127.0.0.1", freePort, box), "") << "nobody listens";
    }

    Server server(io, false);
    TcpStream client(io);
    ASSERT_EQ(Connect(io, client, "127.0.0.1", server.port, box), "");
    std::optional<std::string> readError;
    client.StartReading([](const std::uint8_t*, std::size_t) {},
                        [&](const std::string& e) { box.Put([&] { readError = e; }); });
    // The client's connect can complete before the server's accept handler has run, so the stream
    // has to be waited for before front() is used.
    ASSERT_TRUE(server.box.WaitFor([&] { return !server.accepted.empty(); }));
    {
        // The accepted list is filled on the I/O thread under this lock, so it is read under the
        // same one.
        std::lock_guard lock(server.box.mutex());
        server.accepted.front()->Close();
    }
    ASSERT_TRUE(box.WaitFor([&] { return readError.has_value(); }));
    // A close by the peer arrives through the error handler with this exact text, not as a read of
    // zero bytes.
    EXPECT_EQ(*readError, "connection closed");
}

// Nothing may be left hanging after Close: the read in progress ends with an error, and a write
// made afterwards still gets its completion, also with an error.
TEST(TcpStream, ClosingFailsPendingReadsAndLaterWrites) {
    IoThread io;
    Server server(io, false);
    Mailbox box;
    TcpStream client(io);
    ASSERT_EQ(Connect(io, client, "127.0.0.1", server.port, box), "");
    std::optional<std::string> readError, writeError;
    client.StartReading([](const std::uint8_t*, std::size_t) {},
                        [&](const std::string& e) { box.Put([&] { readError = e; }); });
    client.Close();
    const std::uint8_t byte = 1;
    client.Write(&byte, 1, [&](const std::string& e, std::size_t) { box.Put([&] { writeError = e; }); });
    // Waits for both without assuming which completes first.
    ASSERT_TRUE(box.WaitFor([&] { return readError && writeError; }));
    EXPECT_NE(*readError, "");
    EXPECT_NE(*writeError, "");
}

TEST(TcpStream, ReconnectsToAKnownEndpointWithoutResolving) {
    IoThread io;
    Server server(io, false);
    Mailbox box;
    TcpStream first(io);
    std::optional<TcpEndpoint> endpoint;
    // The completion hands back the endpoint that the name resolved to, which can then be used to
    // connect again without a lookup.
    first.Connect("localhost", server.port,
                  [&](const std::string&, const TcpEndpoint& ep) { box.Put([&] { endpoint = ep; }); });
    ASSERT_TRUE(box.WaitFor([&] { return endpoint.has_value(); }));
    first.Close();

    TcpStream second(io);
    std::optional<std::string> result;
    second.Connect(*endpoint,
                   [&](const std::string& e, const TcpEndpoint&) { box.Put([&] { result = e; }); });
    ASSERT_TRUE(box.WaitFor([&] { return result.has_value(); }));
    EXPECT_EQ(*result, "");
    EXPECT_EQ(endpoint->port, server.port);
    // localhost may resolve to the IPv4 or the IPv6 loopback address, so both forms are accepted.
    // The IPv6 one is put in brackets to keep its colons apart from the port.
    EXPECT_TRUE(endpoint->ToString() == "127.0.0.1:" + std::to_string(server.port) ||
                endpoint->ToString() == "[::1]:" + std::to_string(server.port));

    TcpStream bad(io);
    // The old result has to go first, or the wait below would return at once with the earlier
    // success.
    result.reset();
    // An endpoint whose address is not an IP address is reported through the completion, like
    // other connect errors.
    bad.Connect(TcpEndpoint{"not-an-address", 1},
                [&](const std::string& e, const TcpEndpoint&) { box.Put([&] { result = e; }); });
    ASSERT_TRUE(box.WaitFor([&] { return result.has_value(); }));
    EXPECT_NE(*result, "");
}

// WriteNow returns true when the bytes went out during the call, and its handler then does not
// run. It returns false otherwise, and the handler hears the outcome later. A caller must
// therefore look at the result to know whether to expect a completion.
TEST(TcpStream, WritesAtOnceOnlyWhenNothingEarlierIsUnfinishedAndKeepsTheOrder) {
    IoThread io;
    Mailbox box;
    // A peer that reads only when told, so that a large write stays unfinished.
    TcpListener listener(io);
    const std::uint16_t port = listener.Listen(0);
    std::unique_ptr<TcpStream> peer;
    listener.Accept([&](std::unique_ptr<TcpStream> stream) { box.Put([&] { peer = std::move(stream); }); });
    TcpStream client(io);
    std::optional<std::string> unconnected;
    EXPECT_FALSE(client.WriteNow({1}, [&](const std::string& e, std::size_t) {
        box.Put([&] { unconnected = e; });
    })) << "nothing goes out before the connection is made";
    ASSERT_TRUE(box.WaitFor([&] { return unconnected.has_value(); }));
    EXPECT_NE(*unconnected, "");
    ASSERT_EQ(Connect(io, client, "127.0.0.1", port, box), "");
    ASSERT_TRUE(box.WaitFor([&] { return peer != nullptr; }));

    bool calledAtOnce = false;
    EXPECT_TRUE(client.WriteNow({'a'}, [&](const std::string&, std::size_t) { calledAtOnce = true; }));
    // 32u << 20 is 33554432 bytes. The peer is not reading yet, so part of this stays unsent, and
    // the two bytes given to WriteNow next have to queue behind it.
    const std::size_t big = 32u << 20; // more than the socket buffers hold
    std::vector<std::size_t> written;
    auto note = [&](const std::string& error, std::size_t n) {
        EXPECT_EQ(error, "");
        box.Put([&] { written.push_back(n); });
    };
    client.Write(std::vector<std::uint8_t>(big, 'b'), note);
    EXPECT_FALSE(client.WriteNow({'c', 'c'}, note)) << "an unfinished write goes first";

    std::string received;
    peer->StartReading(
        [&](const std::uint8_t* d, std::size_t n) {
            box.Put([&] { received.append(reinterpret_cast<const char*>(d), n); });
        },
        [](const std::string&) {});
    // The total is one 'a', the large block and two 'c', hence big + 3. Two completions are
    // expected and not three, as the first write has none.
    ASSERT_TRUE(box.WaitFor([&] { return received.size() >= big + 3 && written.size() == 2; }));
    EXPECT_EQ(received, "a" + std::string(big, 'b') + "cc");
    EXPECT_EQ(written, (std::vector<std::size_t>{big, 2})) << "each handler hears of its own bytes";
    EXPECT_FALSE(calledAtOnce) << "a write that went out at once has no completion";
    client.Close();
    // The handlers refer to locals declared after the I/O thread, which are destroyed before it,
    // so the thread is stopped while they still exist.
    io.Stop();
}

// A read is counted after its handler returns, not when the bytes are handed over, so a count of 5
// means that the reader has finished with them. Writes are counted earlier, as they are given to
// the stream.
TEST(TcpStream, TrafficCountsAReadOnceItsReaderHasReturnedAndWakesWhoAwaitsIt) {
    // Apart, so that the reader held up below holds up none of the client's completions.
    IoThread serverIo, clientIo;
    Mailbox box;
    TcpListener listener(serverIo);
    const std::uint16_t port = listener.Listen(0);
    std::unique_ptr<TcpStream> peer;
    listener.Accept([&](std::unique_ptr<TcpStream> stream) { box.Put([&] { peer = std::move(stream); }); });
    TcpStream client(clientIo);
    EXPECT_EQ(client.Traffic().localPort, 0) << "no ports before the connection";
    ASSERT_EQ(Connect(clientIo, client, "127.0.0.1", port, box), "");
    ASSERT_TRUE(box.WaitFor([&] { return peer != nullptr; }));
    EXPECT_EQ(client.Traffic().remotePort, port);
    // The two ends mirror each other: the remote port of one is the local port of the other.
    EXPECT_EQ(peer->Traffic().remotePort, client.Traffic().localPort);
    EXPECT_EQ(peer->Traffic().localPort, port);

    std::atomic<bool> release{false};
    // An early return lets the reader go before the threads are joined.
    struct Release {
        std::atomic<bool>& release;
        ~Release() { release = true; }
    } releaseAtEnd{release};
    std::atomic<std::size_t> handed{0};
    peer->StartReading(
        [&](const std::uint8_t*, std::size_t size) {
            // Counted before the reader is held up, so the test can tell that the bytes were
            // delivered while the handler is still running.
            handed += size;
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        [](const std::string&) {});
    client.Write(std::vector<std::uint8_t>(5, 'x'), nullptr);
    EXPECT_EQ(client.Traffic().written, 5u) << "counted as it is given to the stream";
    // One deadline serves both waiting loops, so together they take about ten seconds at most
    // before the checks fail.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handed < 5 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(handed, 5u);
    EXPECT_EQ(peer->Traffic().read, 0u) << "the reader is still at work on the bytes";

    // Read before the reader is let go. Read afterwards, it could already include the completion
    // being waited for, and the wait would then sit out its full second.
    const std::uint64_t before = TcpStream::Completions();
    release = true;
    // The completion count is shared by the streams of the process, so a wake may come from
    // another one. The loop therefore checks the peer's own count again each time and carries the
    // last count seen into the next wait.
    for (std::uint64_t seen = before; peer->Traffic().read < 5 && std::chrono::steady_clock::now() < giveUp;)
        seen = TcpStream::AwaitCompletion(seen, std::chrono::seconds(1));
    EXPECT_EQ(peer->Traffic().read, 5u);
    EXPECT_GT(TcpStream::Completions(), before);
    client.Close();
    // Both threads stop before the locals that their handlers refer to are destroyed.
    clientIo.Stop();
    serverIo.Stop();
}
