#pragma once
// The frame loop, headless or in a window: advances the virtual clock by one frame, paces
// it to real time while a peer is being waited on (or always, for a person watching) unless
// it keeps one clock with the peers (PeerClockLink), runs the frame, plays the script and
// stops once the goal state is reached, the frames are used up or the client quits.

#include "FramePacer.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Scene;
class VirtualClockSource;
} // namespace Vek::Engine

namespace Vek::App {

class FlowWatch;
class PeerActivity;
class PeerClockLink;
class RunTimeline;
class ScriptPlayer;

struct RunGoal {
    int maxFrames = 0;
    // A frame's game time; a waiting frame that news woke early covers less (FramePacer).
    double frameSeconds = 1.0 / 60.0;
    // Reached once the script has run and the flow is in this state, or has entered it
    // since the script's last matched state.
    std::optional<int> untilState;
    // Frames run on once the state is reached, so that the screen it leads to has
    // opened and shows its data before the run ends (and its screenshot is taken).
    int settleFrames = 60;
    // Every frame keeps to the wall clock, not only those that wait on a peer: a person
    // watches the screen.
    bool realTime = false;
};

struct RunReport {
    enum class End { FramesUsed, Quit, Reached, ScriptFailed };
    End end = End::FramesUsed;
    int frames = 0;
    std::string error; // the script's failure
    // When the goal state was reached (before the settling frames), and the real seconds spent
    // waiting on the peers by then.
    std::optional<std::chrono::steady_clock::time_point> reachedAt;
    double sleptBeforeReached = 0.0;
    // 0 when the run did what was asked, 1 when it stopped short or a step failed.
    int ExitCode(const RunGoal& goal) const;
};

class HeadlessRun {
public:
    HeadlessRun(Engine::Scene& scene, Engine::VirtualClockSource& clock, const PeerActivity& peers,
                const FlowWatch& flow);

    // Not owned; null runs without a script.
    void SetScript(ScriptPlayer* script) { script_ = script; }
    // Not owned; null keeps no timeline. Gets the states entered and the pacer's waits.
    void SetTimeline(RunTimeline* timeline) { timeline_ = timeline; }
    // Not owned; null paces to the wall clock while a peer is waited on. A window's frames
    // keep to the wall clock whatever the link.
    void SetPeerClock(PeerClockLink* link) { link_ = link; }
    // Runs after every frame (the scripted player's own watchers).
    void AddFrameHook(std::function<void()> hook) { hooks_.push_back(std::move(hook)); }

    RunReport Run(const RunGoal& goal);

    FramePacer pacer;

private:
    bool Reached(int state) const;
    // The real seconds spent waiting on the peers so far, paced or settling.
    double WaitedSeconds() const;
    // The virtual seconds the next frame covers.
    double Step(const RunGoal& goal, bool busy);

    Engine::Scene& scene_;
    Engine::VirtualClockSource& clock_;
    const PeerActivity& peers_;
    const FlowWatch& flow_;
    void NoteStates(std::size_t statesBefore);

    ScriptPlayer* script_ = nullptr;
    RunTimeline* timeline_ = nullptr;
    PeerClockLink* link_ = nullptr;
    std::vector<std::function<void()>> hooks_;
};

} // namespace Vek::App
