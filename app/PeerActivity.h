#pragma once
// Whether the client is waiting on a peer: an HTTP transfer in flight, a connection
// being made, or a request awaiting its reply. The headless frame loop paces virtual
// time to real time while this holds, so a time-out measured in game time is never
// reached before the peer had a real chance to answer.

#include "engine/tcp/TcpStream.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class IHttpClient;
}

namespace Vek::App {

class RunTimeline;
struct PeerTransfers;

class PeerActivity {
public:
    PeerActivity();
    ~PeerActivity();

    // An HTTP client whose requests count as activity until they finish (or are
    // dropped); `inner` does the transfers. The wrapper shares this object's counter.
    std::shared_ptr<Engine::IHttpClient> Wrap(std::shared_ptr<Engine::IHttpClient> inner);
    // Another source of activity (connections, bundle downloads), named for the timeline.
    void AddProbe(std::string name, std::function<bool()> busy);
    // Wrapped requests note their start and end there from now on; null stops that.
    void SetTimeline(RunTimeline* timeline);

    int TransfersInFlight() const;
    // Those of them to a server on 127.0.0.1 or localhost at one of `ports`.
    int TransfersInFlightTo(const std::vector<std::uint16_t>& ports) const;
    // Another source of news for a frame loop waiting on the wall clock: true once for
    // each thing that came in (a frame from a game connection, a connection made).
    void AddNews(std::function<bool()> news);
    // Drives the wrapped transfers in flight (a transfer moves only when polled) and asks
    // the news sources; true when a transfer finished or a source had news. Main thread
    // only, between frames.
    bool PollNews() const;
    bool Busy() const;

    // A game or chat connection, as a frame loop that keeps one clock with the peers sees
    // it: whether it is being made, and what its open socket has carried.
    struct Connection {
        bool connecting = false;
        Engine::TcpTraffic traffic;
    };
    void AddConnection(std::function<Connection()> connection);
    std::vector<Connection> Connections() const;
    // The names of the sources busy now ("web requests" for the wrapped ones), comma
    // separated; empty when none is.
    std::string BusyWith() const;

private:
    struct Probe {
        std::string name;
        std::function<bool()> busy;
    };
    std::shared_ptr<PeerTransfers> transfers_;
    std::vector<Probe> probes_;
    std::vector<std::function<bool()>> news_;
    std::vector<std::function<Connection()>> connections_;
};

} // namespace Vek::App
