#pragma once
// The client of this build in this process, signed in as the demo lord against loopback
// peers and playing: the root, the flow and the frame loop vek-client's main() builds, so
// that a benchmark times the main thread's frames itself while the peers, the network
// thread and the windows do what they do in play. Made once per process and never torn
// down (the scene and the root are made once in a client's life); set-up happens before a
// benchmark's timing.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class Message;
}
namespace Vek::DevServer {
class DevPeers;
}

namespace Vek::Bench {

class PlayingClient {
public:
    // The client in play, or null with `error` set when it did not get there.
    static PlayingClient* Get(std::string& error);
    ~PlayingClient();

    DevServer::DevPeers& Peers();

    // One frame of game time: the main thread's wall time of the frame and its hooks.
    std::chrono::duration<double> Frame();

    struct Frames {
        int count = 0;
        std::chrono::duration<double> total{0.0}, longest{0.0};
    };
    // At least `atLeast` frames, then more until `done` (when given) holds and no request
    // or transfer is waited on, at most `limit`. Between frames that wait, the
    // loop sleeps until the peers have news, as the headless run's pacer does; the sleep
    // is no frame's time.
    Frames RunFrames(int atLeast, const std::function<bool()>& done = {}, int limit = 600);

    // The game server pushes `messages`, and the call returns once the network thread has
    // received and decoded every one of them (none is handed to the main thread yet): the
    // body bytes pushed.
    std::size_t PushAndReceive(const std::vector<const Core::PB::Message*>& messages);

    // CPU time so far of the threads the root started with itself: the network thread,
    // the only one it starts.
    std::chrono::duration<double> BackgroundCpu() const;

private:
    struct Parts;
    PlayingClient();
    bool Play(std::string& error);
    std::unique_ptr<Parts> parts_;
};

} // namespace Vek::Bench
