#pragma once
// One virtual clock for a client and the loopback peers it plays against.
//
// The client runs as a program of its own and talks to the peers over the loopback
// sockets, as it talks to a remote server. Beside those it keeps a link to this clock
// (`vek-client --peer-clock 127.0.0.1:PORT`): before each frame it tells the clock the
// time the frame runs at, the flow states it entered and, for each game and chat
// connection, how many bytes it has written. The clock waits until the server at the
// other end has read and answered them all, runs what is due by then (the timed pushes
// of a test, the listener of the flow states), and tells the client how many bytes each
// server has written back and how many web requests the peers leave hanging on purpose.
// The client waits until it has read those bytes and its other web requests to the peers
// are done (it learns their ports when it links),
// and only then moves its clock on. So neither side has work left for the present
// instant when time moves, a reply, a push, a time-out and a countdown fall on the same
// frame in every run however loaded the machine, and no frame waits on the wall clock.
//
// This keeps the client a process of its own rather than hosting it in the test's: the
// client's statics and singletons allow one client a process, the walk through the
// windows runs ten side by side, and the client takes the same code path as against a
// remote server. Only the bytes are counted: nothing on the wire changes.
//
// One client at a time keeps time with the peers; a second that links while one does is
// told so and keeps to the wall clock. The servers' clocks (GameServer::SetClock) read
// UnixSeconds: the wall clock until a client links, from then on the wall clock at that
// moment (or the moment set by StartAt) plus the virtual seconds, which go on across
// clients, each from where the last left them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::DevServer {

class PeerClock {
public:
    // What a server tells of the latest connection from the client's port: the bytes it
    // has read and answered, those it has written, whether it is open.
    struct Connection {
        std::uint64_t answered = 0;
        std::uint64_t written = 0;
        bool open = false;
    };
    // None until the server has accepted the connection.
    using Lookup = std::function<std::optional<Connection>(std::uint16_t clientPort)>;

    PeerClock();
    ~PeerClock();
    PeerClock(const PeerClock&) = delete;
    PeerClock& operator=(const PeerClock&) = delete;

    // The server listening on `port`, whose connections the clock waits on. Before Start.
    void AddServer(std::uint16_t port, Lookup lookup);
    // The ports of the peers' web servers, and how many requests they leave unanswered on
    // purpose. Before Start.
    void SetWebServers(std::vector<std::uint16_t> ports, std::function<int()> hanging);

    // The Unix time the virtual seconds count from, in place of the wall clock when the first
    // client links: what the peers open, close and reset by the time of day then falls on the
    // same frames in every run, whenever it runs. Before the first link.
    void StartAt(double unixSeconds);

    // Listens on 127.0.0.1 (a free port); false with `error` set when it cannot.
    bool Start(std::string& error);
    void Stop();
    // 0 before Start.
    std::uint16_t Port() const;
    // "127.0.0.1:PORT", what the client's --peer-clock takes.
    std::string Address() const;

    // Whether a client keeps time with the peers now.
    bool Linked() const;
    // Virtual seconds: those of the frame the linked client runs now, counted from the
    // first client's start and going on across clients; 0 before any.
    double Seconds() const;
    double UnixSeconds() const;

    // Runs `action` once the linked client's clock has reached `seconds` from now, on the
    // link's thread before that frame runs; what it sends reaches that frame.
    void After(double seconds, std::function<void()> action);
    // Runs `action` once `condition` holds (asked before every frame of the linked client,
    // after what is due by then), on the link's thread; what it sends reaches that frame.
    void When(std::function<bool()> condition, std::function<void()> action);
    // Sees each flow state the linked client enters, before the frame after the one that
    // entered it; null stops it, and returns once no call of the last one runs.
    void OnState(std::function<void(int state)> listener);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Vek::DevServer
