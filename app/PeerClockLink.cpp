#include "PeerClockLink.h"

#include "PeerActivity.h"

#include "engine/log/EngineLog.h"
#include "engine/tcp/TcpStream.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>

namespace Vek::App {
namespace {

// The peers wait on their servers as long as the link waits here, and then answer: a reply
// that takes longer than both means the peers' end is stuck.
constexpr int kReplyMilliseconds = 3 * 1000 * static_cast<int>(PeerClockLink::kPatience.count());
// While the link waits on its side, a web transfer moves only when polled: this often.
constexpr auto kPollInterval = std::chrono::microseconds(500);

// What a reply says of a connection (tools/devserver/clock/PeerClock.cpp).
enum PeerState { kPeerClosed = 0, kPeerOpen = 1, kNotThePeers = 2 };

using Clock = std::chrono::steady_clock;

} // namespace

// What the peers have written on one connection, and whether they still hold it open.
struct PeerClockLink::Owed {
    std::uint16_t clientPort = 0;
    std::uint64_t written = 0;
    int state = kNotThePeers;
};

PeerClockLink::PeerClockLink(const PeerActivity& peers) : peers_(peers) {}

PeerClockLink::~PeerClockLink() {
    if (fd_ >= 0) ::close(fd_);
}

PeerClockLink::Linked PeerClockLink::Connect(const std::string& hostPort, std::string& error) {
    const std::size_t colon = hostPort.rfind(':');
    const std::string host = hostPort.substr(0, colon), port = hostPort.substr(colon + 1);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int failed = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); failed != 0) {
        error = gai_strerror(failed);
        return Linked::Failed;
    }
    error = "no address";
    for (const addrinfo* address = found; address && fd_ < 0; address = address->ai_next) {
        fd_ = ::socket(address->ai_family, address->ai_socktype, address->ai_protocol);
        if (fd_ >= 0 && ::connect(fd_, address->ai_addr, address->ai_addrlen) != 0) {
            error = std::strerror(errno);
            ::close(fd_);
            fd_ = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd_ < 0) return Linked::Failed;
    const int yes = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    std::string reply;
    if (!Exchange("hello\n", reply)) {
        error = "the peers' clock did not answer";
        Close("");
        return Linked::Failed;
    }
    std::istringstream hello(reply);
    std::string word;
    std::size_t count = 0;
    if (hello >> word >> count && word == "ok" && count <= 16) {
        webPorts_.resize(count);
        for (std::uint16_t& webPort : webPorts_) hello >> webPort;
        if (hello) return Linked::Yes;
    }
    Close("");
    if (reply == "busy") return Linked::Busy;
    error = "the peers' clock answered \"" + reply + "\"";
    return Linked::Failed;
}

void PeerClockLink::Close(const std::string& why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!why.empty())
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "vek-client: " + why + "; the frames keep to the wall clock from now on");
}

bool PeerClockLink::Exchange(const std::string& line, std::string& reply) {
    for (std::size_t sent = 0; sent < line.size();) {
        const ssize_t n = ::send(fd_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    for (;;) {
        if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
            reply = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return true;
        }
        pollfd pfd{fd_, POLLIN, 0};
        if (::poll(&pfd, 1, kReplyMilliseconds) <= 0) return false;
        char chunk[1024];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

PeerClockLink::Settled PeerClockLink::Settle(double frameSeconds, const std::vector<int>& entered) {
    if (fd_ < 0) return Settled::Lost;
    const Clock::time_point start = Clock::now();
    const Clock::time_point giveUp = start + kPatience;
    bool late = false;
    // Once past its patience the settle goes on as if everything had come.
    auto pastPatience = [&](const char* waitingOn) {
        if (!late && Clock::now() >= giveUp) {
            late = true;
            Engine::EngineLog::Write(Engine::LogType::Warning,
                                     std::string("vek-client: still waiting on ") + waitingOn + " after " +
                                         std::to_string(kPatience.count()) + " s; the frame runs anyway");
        }
        return late;
    };
    // Until a socket of the client moves, or a while for the web transfers, which the
    // polling moves.
    auto wait = [this] {
        const std::uint64_t seen = Engine::TcpStream::Completions();
        if (!peers_.PollNews()) Engine::TcpStream::AwaitCompletion(seen, kPollInterval);
    };
    auto connecting = [this] {
        const std::vector<PeerActivity::Connection> connections = peers_.Connections();
        return std::any_of(connections.begin(), connections.end(),
                           [](const PeerActivity::Connection& connection) { return connection.connecting; });
    };

    std::string states = std::to_string(entered.size() - std::min(statesTold_, entered.size()));
    for (std::size_t i = statesTold_; i < entered.size(); ++i) states += " " + std::to_string(entered[i]);
    statesTold_ = entered.size();
    // The shortest text that reads back as the same number, so both ends agree to the bit.
    char time[32];
    const std::to_chars_result written = std::to_chars(time, time + sizeof time - 1, frameSeconds);
    *written.ptr = '\0';
    bool others = false;
    for (;;) {
        // A connection on the loopback is made (or refused) at once, on the wall clock.
        while (connecting() && !pastPatience("a connection being made")) wait();

        std::string line = "sync " + std::string(time) + " " + states;
        std::string connections;
        int count = 0;
        for (const PeerActivity::Connection& connection : peers_.Connections()) {
            if (connection.traffic.localPort == 0) continue;
            connections += " " + std::to_string(connection.traffic.remotePort) + " " +
                           std::to_string(connection.traffic.localPort) + " " +
                           std::to_string(connection.traffic.written);
            ++count;
        }
        std::string reply;
        if (!Exchange(line + " " + std::to_string(count) + connections + "\n", reply)) {
            Close("the peers' clock is gone");
            return Settled::Lost;
        }
        std::istringstream in(reply);
        int hanging = 0;
        std::size_t owedCount = 0;
        in >> hanging >> owedCount;
        std::vector<Owed> owed(std::min<std::size_t>(owedCount, 16));
        for (Owed& connection : owed) in >> connection.clientPort >> connection.written >> connection.state;
        if (!in) {
            Close("the peers' clock answered \"" + reply + "\"");
            return Settled::Lost;
        }
        // What the peers wrote has been read and decoded, or the connection is gone.
        auto received = [&] {
            const std::vector<PeerActivity::Connection> now = peers_.Connections();
            return std::all_of(owed.begin(), owed.end(), [&](const Owed& connection) {
                if (connection.state == kNotThePeers) return true;
                const auto mine =
                    std::find_if(now.begin(), now.end(), [&](const PeerActivity::Connection& c) {
                        return c.traffic.localPort == connection.clientPort;
                    });
                if (mine == now.end()) return true;
                return connection.state == kPeerOpen && mine->traffic.read >= connection.written;
            });
        };
        while (!received() && !pastPatience("what the peers sent")) wait();
        // The peers answer a web request at once, on the wall clock, but for those they hang
        // on purpose, which wait on the game's time.
        if (peers_.TransfersInFlightTo(webPorts_) <= hanging || pastPatience("the web requests")) {
            others =
                peers_.TransfersInFlight() > peers_.TransfersInFlightTo(webPorts_) ||
                std::any_of(owed.begin(), owed.end(), [](const Owed& c) { return c.state == kNotThePeers; });
            break;
        }
        wait();
        states = "0";
    }
    waited_ += std::chrono::duration<double>(Clock::now() - start).count();
    return others ? Settled::OthersWaitedOn : Settled::Yes;
}

} // namespace Vek::App
