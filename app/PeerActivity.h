#pragma once
// Whether the client is waiting on a peer: an HTTP transfer in flight, a connection
// being made, or a request awaiting its reply. The headless frame loop paces virtual
// time to real time while this holds, so a time-out measured in game time is never
// reached before the peer had a real chance to answer.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class IHttpClient;
}

namespace Vek::App {

class PeerActivity {
public:
    PeerActivity();
    ~PeerActivity();

    // An HTTP client whose requests count as activity until they finish (or are
    // dropped); `inner` does the transfers. The wrapper shares this object's counter.
    std::shared_ptr<Engine::IHttpClient> Wrap(std::shared_ptr<Engine::IHttpClient> inner);
    // Another source of activity (connections, pending requests).
    void AddProbe(std::function<bool()> busy);

    int TransfersInFlight() const { return counter_->load(); }
    bool Busy() const;

private:
    std::shared_ptr<std::atomic<int>> counter_;
    std::vector<std::function<bool()>> probes_;
};

} // namespace Vek::App
