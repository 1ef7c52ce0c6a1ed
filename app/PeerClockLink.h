#pragma once
// The client's end of one virtual clock kept with the local peers (--peer-clock HOST:PORT;
// the peers' end, and why the two keep it so, is tools/devserver/clock/PeerClock.h).
//
// Before each frame the link tells the peers the time the frame runs at, the flow states
// entered since the last frame and the bytes written on each open game and chat
// connection. The peers answer once they have read and answered those bytes, with the
// bytes they have written on each and the web requests they hang on purpose. The link
// then waits, on the wall clock, until the client has read and decoded those bytes,
// no connection is still being made and every web request in flight to the peers but
// those is done; and the frame runs with nothing left over from before it. The frames
// themselves keep to the wall clock only while a server that is not the peers' is waited on.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::App {

class PeerActivity;

class PeerClockLink {
public:
    explicit PeerClockLink(const PeerActivity& peers);
    ~PeerClockLink();
    PeerClockLink(const PeerClockLink&) = delete;
    PeerClockLink& operator=(const PeerClockLink&) = delete;

    enum class Linked {
        Yes,
        Busy,   // the peers keep time with another client
        Failed, // no link (the reason in `error`)
    };
    Linked Connect(const std::string& hostPort, std::string& error);
    bool Open() const { return fd_ >= 0; }

    enum class Settled {
        Yes,
        // ... and a connection or web request to a server that is not the peers' is open
        // or in flight: that frame keeps to the wall clock.
        OthersWaitedOn,
        // The peers' end is gone (the reason logged) and the link closed: the frames keep
        // to the wall clock from now on.
        Lost,
    };
    // Before the frame that runs at `frameSeconds` of virtual time; `entered` holds the flow
    // states entered so far.
    Settled Settle(double frameSeconds, const std::vector<int>& entered);

    // Real seconds Settle has waited.
    double WaitedSeconds() const { return waited_; }

    // Real seconds a settle waits for the client's side at most before its frame runs
    // anyway: a peer that takes this long has a fault to be named, not to hang on.
    static constexpr std::chrono::seconds kPatience{20};

private:
    struct Owed;
    bool Exchange(const std::string& line, std::string& reply);
    void Close(const std::string& why);

    const PeerActivity& peers_;
    int fd_ = -1;
    std::string buffer_;
    std::vector<std::uint16_t> webPorts_;
    std::size_t statesTold_ = 0;
    double waited_ = 0;
};

} // namespace Vek::App
