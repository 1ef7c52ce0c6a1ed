/*
 * Keeps virtual time for one linked client through a line protocol on a loopback socket. An
 * acceptor thread gives each connection a thread of its own, which expects "hello" and then
 * answers one "sync" line per frame. For each sync it advances the time, waits until the
 * registered servers have caught up with the client's bytes, runs the listener and due actions,
 * and replies with the servers' byte counts. `mutex` guards the time and the queues, while `calls`
 * serialises the callbacks, which run without `mutex` held. Servers and web ports are read without
 * a lock, so they are set before Start.
 */
#include "tools/devserver/clock/PeerClock.h"

#include "engine/tcp/TcpStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace Vek::DevServer {
namespace {

// How long the clock waits on a server for what the client wrote before it goes on
// without (real seconds): a server that takes this long has a fault to be named, and the
// client must not hang on it.
constexpr auto kPatience = std::chrono::seconds(20);
// What a reply says of a connection.
enum ConnectionState { kClosed = 0, kOpen = 1, kNotOurs = 2 };

// A connection as the client sees it; `written` counts the client's bytes, to be compared with the
// server's `answered`.
struct Reported {
    std::uint16_t serverPort = 0;
    std::uint16_t clientPort = 0;
    std::uint64_t written = 0;
};

// One frame's report. `seconds` counts from this client's own start, so Answer adds `linkStart` to
// it.
struct Sync {
    double seconds = 0;
    std::vector<int> states;
    std::vector<Reported> connections;
};

// "sync SECONDS N STATE... M (SERVER_PORT CLIENT_PORT WRITTEN)..."
std::optional<Sync> ParseSync(const std::string& line) {
    // For example "sync 1.5 1 3 1 19000 40000 120" gives 1.5 seconds, the one state 3, and one
    // connection from port 40000 to server port 19000 with 120 bytes written.
    std::istringstream in(line);
    std::string word;
    Sync sync;
    std::size_t states = 0, connections = 0;
    // The counts are bounded before the vectors are resized, so a malformed line cannot ask for a
    // huge allocation.
    if (!(in >> word >> sync.seconds >> states) || word != "sync" || states > 64) return std::nullopt;
    sync.states.resize(states);
    for (int& state : sync.states)
        if (!(in >> state)) return std::nullopt;
    if (!(in >> connections) || connections > 16) return std::nullopt;
    sync.connections.resize(connections);
    for (Reported& connection : sync.connections)
        if (!(in >> connection.serverPort >> connection.clientPort >> connection.written))
            return std::nullopt;
    return sync;
}

bool SendLine(int fd, const std::string& line) {
    const char* data = line.data();
    std::size_t size = line.size();
    while (size > 0) {
        // send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a closed link
        // into an error return instead of a SIGPIPE that would end the process.
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

struct PeerClock::Impl {
    std::map<std::uint16_t, Lookup> servers;
    std::vector<std::uint16_t> webPorts;
    std::function<int()> hanging;
    int listenFd = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::vector<std::thread> links;

    // Guards the fields from here to `awaited`. It is released before any callback runs, so an
    // action may itself call After, When or Seconds.
    mutable std::mutex mutex;
    bool linked = false;
    bool everLinked = false;
    double seconds = 0;             // of the frame the linked client runs now
    double linkStart = 0;           // `seconds` when the linked client started
    double unixAtZero = 0;          // the Unix time when `seconds` was 0
    std::optional<double> startsAt; // the Unix time of `seconds` 0, when set by StartAt
    // Keyed by the virtual second an action is due; actions with equal keys run in the order they
    // were added.
    std::multimap<double, std::function<void()>> due;
    struct Awaited {
        std::function<bool()> condition;
        std::function<void()> action;
    };
    std::vector<Awaited> awaited;

    // Held while the listener or an action runs.
    std::mutex calls;
    std::function<void(int)> listener;

    // Waits until `settled` holds, or kPatience has passed (then false).
    static bool AwaitSettled(const std::function<bool()>& settled) {
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            // The count is taken before the test, so a completion that arrives between the test
            // and the wait still shows as a change from `seen`.
            const std::uint64_t seen = Engine::TcpStream::Completions();
            if (settled()) return true;
            if (std::chrono::steady_clock::now() >= giveUp) return false;
            Engine::TcpStream::AwaitCompletion(seen, std::chrono::milliseconds(1));
        }
    }

    // None means either an unregistered port or a connection the server does not know yet; Answer
    // tells the two apart by looking in `servers` first.
    std::optional<Connection> Find(const Reported& reported) const {
        const auto server = servers.find(reported.serverPort);
        if (server == servers.end()) return std::nullopt;
        return server->second(reported.clientPort);
    }

    // Runs the listener on the states, every action due by now, then those whose condition
    // holds, in the order they were asked for; what they add waits for the next frame.
    void RunDue(const std::vector<int>& states) {
        {
            std::lock_guard lock(calls);
            if (listener)
                for (const int state : states) listener(state);
        }
        for (;;) {
            std::function<void()> action;
            {
                std::lock_guard lock(mutex);
                // At 2.5 seconds the keys 1.0 and 2.5 run and 2.6 stays. The queue is looked at
                // afresh each round, so an action that adds another with After(0, ...) has it run
                // in this same loop.
                if (due.empty() || due.begin()->first > seconds) break;
                action = std::move(due.begin()->second);
                due.erase(due.begin());
            }
            std::lock_guard lock(calls);
            action();
        }
        std::vector<Awaited> asked;
        {
            std::lock_guard lock(mutex);
            // The list is taken out whole, so conditions and actions can call When without the
            // lock being held; what they add lands in the emptied `awaited`.
            asked.swap(awaited);
        }
        std::vector<Awaited> waiting;
        {
            std::lock_guard lock(calls);
            for (Awaited& one : asked)
                if (one.condition())
                    one.action();
                else
                    waiting.push_back(std::move(one));
        }
        std::lock_guard lock(mutex);
        // Those still waiting go in front of any added meanwhile, which keeps the order they were
        // asked for.
        awaited.insert(awaited.begin(), std::make_move_iterator(waiting.begin()),
                       std::make_move_iterator(waiting.end()));
    }

    std::string Answer(const Sync& sync) {
        {
            std::lock_guard lock(mutex);
            // If the last client left at 40 seconds, this one's `linkStart` is 40 and its 1.5
            // becomes 41.5.
            seconds = linkStart + sync.seconds;
        }
        for (const Reported& reported : sync.connections) {
            // Find would return none for an unregistered port until the patience ran out; the
            // reply marks it kNotOurs instead.
            if (!servers.count(reported.serverPort)) continue;
            const bool settled = AwaitSettled([&] {
                const std::optional<Connection> connection = Find(reported);
                // A missing connection keeps the wait going, as the server may not have accepted
                // it yet. A closed one ends it, since it will answer nothing more.
                return connection && (connection->answered >= reported.written || !connection->open);
            });
            if (!settled)
                std::fprintf(stderr,
                             "vek-devserver: the server on port %u has not answered the %llu bytes from "
                             "port %u in %lld s; the clock goes on\n",
                             reported.serverPort, static_cast<unsigned long long>(reported.written),
                             reported.clientPort, static_cast<long long>(kPatience.count()));
        }
        // Runs after the servers have settled and before their counts are read below, so bytes
        // that an action has made a server write can be part of this frame's reply.
        RunDue(sync.states);
        // The reply is "HANGING N" and then port, bytes written and state for each connection: "0
        // 1 40000 300 1" means nothing hanging and one open connection with 300 bytes written to
        // client port 40000.
        std::string reply =
            std::to_string(hanging ? hanging() : 0) + " " + std::to_string(sync.connections.size());
        for (const Reported& reported : sync.connections) {
            const std::optional<Connection> connection = Find(reported);
            const int state = !connection ? kNotOurs : connection->open ? kOpen : kClosed;
            reply += " " + std::to_string(reported.clientPort) + " " +
                     std::to_string(connection ? connection->written : 0) + " " + std::to_string(state);
        }
        return reply + "\n";
    }

    // One line, without its end; false once the link is closed or the clock stops.
    bool ReadLine(int fd, std::string& buffer, std::string& line) {
        for (;;) {
            // Bytes after the line end stay in `buffer` for the next call, as one recv may bring
            // more than one line or only part of one.
            if (const std::size_t end = buffer.find('\n'); end != std::string::npos) {
                line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return true;
            }
            if (stopping) return false;
            pollfd pfd{fd, POLLIN, 0};
            // The 100 ms limit lets the loop notice `stopping` while the client is silent.
            if (::poll(&pfd, 1, 100) <= 0) continue;
            char chunk[4096];
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0) return false;
            buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    void Serve(int fd) {
        std::string buffer, line;
        if (!ReadLine(fd, buffer, line) || line != "hello") return;
        {
            std::lock_guard lock(mutex);
            // Tested and set under one lock, so two clients linking at once cannot both win. The
            // refused one returns before the end of Serve, which would otherwise clear the first
            // one's `linked`.
            if (linked) {
                SendLine(fd, "busy\n");
                return;
            }
            linked = true;
            // Fixed at the first link only, so that Unix time runs on evenly across later clients.
            // With StartAt(1700000000), virtual second 5 reads as 1700000005.
            if (!everLinked) unixAtZero = startsAt ? *startsAt : WallSeconds() - seconds;
            everLinked = true;
            linkStart = seconds;
        }
        std::string hello = "ok " + std::to_string(webPorts.size());
        // With web servers on 18080 and 18081 the line is "ok 2 18080 18081".
        for (const std::uint16_t port : webPorts) hello += " " + std::to_string(port);
        if (SendLine(fd, hello + "\n"))
            while (ReadLine(fd, buffer, line)) {
                const std::optional<Sync> sync = ParseSync(line);
                if (!sync) {
                    std::fprintf(stderr, "vek-devserver: the clock's link sent \"%s\"; closing it\n",
                                 line.c_str());
                    break;
                }
                if (!SendLine(fd, Answer(*sync))) break;
            }
        std::lock_guard lock(mutex);
        // Lets the next client link; `seconds` keeps its value and becomes that client's
        // `linkStart`.
        linked = false;
    }

    void Accept() {
        while (!stopping) {
            pollfd pfd{listenFd, POLLIN, 0};
            if (::poll(&pfd, 1, 50) <= 0) continue;
            const int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd < 0) continue;
            // The client waits for each short reply before its next frame, so Nagle's algorithm
            // must not hold one back.
            const int yes = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            // A thread for each link lets a second client be told "busy" while the first is
            // served. Finished threads stay in `links` until Stop joins them.
            links.emplace_back([this, fd] {
                Serve(fd);
                ::close(fd);
            });
        }
    }
};

PeerClock::PeerClock() : impl_(std::make_unique<Impl>()) {}

PeerClock::~PeerClock() { Stop(); }

void PeerClock::AddServer(std::uint16_t port, Lookup lookup) { impl_->servers[port] = std::move(lookup); }

void PeerClock::SetWebServers(std::vector<std::uint16_t> ports, std::function<int()> hanging) {
    impl_->webPorts = std::move(ports);
    impl_->hanging = std::move(hanging);
}

// Returns true at once when already listening. The address's port is left 0 so that the system
// picks one, and getsockname then reads back which.
bool PeerClock::Start(std::string& error) {
    if (impl_->listenFd >= 0) return true;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        error = "the clock cannot listen on 127.0.0.1";
        if (fd >= 0) ::close(fd);
        return false;
    }
    impl_->port = ntohs(address.sin_port);
    impl_->listenFd = fd;
    impl_->stopping = false;
    impl_->acceptor = std::thread([this] { impl_->Accept(); });
    return true;
}

// The acceptor is joined first, so `links` no longer grows while its threads are joined. `mutex`
// is taken only after the joins, because the link threads need it to finish. A link waiting on a
// server ends that wait first, so this can take a while. It must not be called from an action,
// which runs on a thread joined here. Virtual time is kept, but pending actions are dropped.
void PeerClock::Stop() {
    if (impl_->listenFd < 0) return;
    impl_->stopping = true;
    impl_->acceptor.join();
    for (std::thread& link : impl_->links) link.join();
    impl_->links.clear();
    ::close(impl_->listenFd);
    impl_->listenFd = -1;
    std::lock_guard lock(impl_->mutex);
    impl_->due.clear();
    impl_->awaited.clear();
}

std::uint16_t PeerClock::Port() const { return impl_->port; }

std::string PeerClock::Address() const { return "127.0.0.1:" + std::to_string(impl_->port); }

bool PeerClock::Linked() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->linked;
}

double PeerClock::Seconds() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->seconds;
}

// Has no effect on the time once a client has linked, since `unixAtZero` is then fixed.
void PeerClock::StartAt(double unixSeconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->startsAt = unixSeconds;
}

// Before the first link a time set by StartAt stands still; after it the time moves only with
// syncs, so it also stands still between clients.
double PeerClock::UnixSeconds() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->everLinked) return impl_->unixAtZero + impl_->seconds;
    return impl_->startsAt ? *impl_->startsAt : WallSeconds();
}

// Before any client has linked `seconds` is 0, so After(3, ...) falls due at the first client's
// third second.
void PeerClock::After(double seconds, std::function<void()> action) {
    std::lock_guard lock(impl_->mutex);
    impl_->due.emplace(impl_->seconds + seconds, std::move(action));
}

void PeerClock::When(std::function<bool()> condition, std::function<void()> action) {
    std::lock_guard lock(impl_->mutex);
    impl_->awaited.push_back({std::move(condition), std::move(action)});
}

// Taking `calls` waits out a running callback, so after a null is set the old listener's captures
// can be destroyed. Calling this from a listener, condition or action would deadlock, as `calls`
// is already held there.
void PeerClock::OnState(std::function<void(int state)> listener) {
    std::lock_guard lock(impl_->calls);
    impl_->listener = std::move(listener);
}

} // namespace Vek::DevServer
