#pragma once
// The headless machine's microphone: while a recording runs, it hears a steady tone,
// one frame's worth of samples per frame, so a held talk button records a voice line.

namespace Vek::App {

class SimulatedMicrophone {
public:
    SimulatedMicrophone(int frequency, double frameSeconds)
        : frequency_(frequency), frameSeconds_(frameSeconds) {}

    // Once per frame.
    void Speak();

private:
    int frequency_;
    double frameSeconds_;
    long long spoken_ = 0;
};

} // namespace Vek::App
