#pragma once
// The machine's microphone (SDL audio capture) as the Microphone's one device: what it
// hears, at the frequency asked for, goes to the running recording once a frame, on the
// main thread, as the headless runs' fed samples do. Capture runs on SDL's audio thread.

#include <memory>
#include <string>

namespace Vek::Engine {

class CaptureDevice {
public:
    // Null, with the reason in `error`, when the machine has no capture device.
    static std::unique_ptr<CaptureDevice> Open(int frequency, std::string& error);
    // The Microphone has its headless device again.
    ~CaptureDevice();
    CaptureDevice(const CaptureDevice&) = delete;
    CaptureDevice& operator=(const CaptureDevice&) = delete;

    // Once a frame: what was heard since the last call into the running recording (dropped
    // when none runs).
    void Deliver();

private:
    struct State;
    explicit CaptureDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace Vek::Engine
