/*
 * Drives frames one at a time until the goal, a quit request, a script failure or the frame limit
 * ends the loop. Run asks Step how much virtual time the next frame covers, advances the clock,
 * runs the scene, then the hooks, then the script, and only after that tests the goal. Step takes
 * its length from the peer link when that settles and from the pacer otherwise. The flow watch's
 * growing list of entered states feeds the link, the timeline and the goal test.
 */
#include "HeadlessRun.h"

#include "FlowWatch.h"
#include "PeerActivity.h"
#include "PeerClockLink.h"
#include "RunTimeline.h"
#include "Script.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"

namespace Vek::App {

int RunReport::ExitCode(const RunGoal& goal) const {
    switch (end) {
        case End::Reached:
            return 0;
        case End::ScriptFailed:
            return 1;
        case End::FramesUsed:
        case End::Quit:
            // Running out of frames is a success when no state was asked for: a goal with only
            // maxFrames = 600 exits with 0, the same run with untilState set and not reached exits
            // with 1.
            return goal.untilState ? 1 : 0;
    }
    return 1;
}

HeadlessRun::HeadlessRun(Engine::Scene& scene, Engine::VirtualClockSource& clock, const PeerActivity& peers,
                         const FlowWatch& flow)
    : scene_(scene), clock_(clock), peers_(peers), flow_(flow) {
    pacer.news = [&peers] { return peers.PollNews(); };
}

bool HeadlessRun::Reached(int state) const {
    if (flow_.Current() == state) return true;
    const std::vector<int>& entered = flow_.Entered();
    // Starts at the script's own position in the list, so a state entered before the script's last
    // match does not count; without a script the whole list does.
    for (std::size_t i = script_ ? script_->FlowSeen() : 0; i < entered.size(); ++i)
        if (entered[i] == state) return true;
    return false;
}

void HeadlessRun::NoteStates(std::size_t statesBefore) {
    const std::vector<int>& entered = flow_.Entered();
    for (std::size_t i = statesBefore; i < entered.size(); ++i)
        timeline_->Note("state " + flow_.Describe(entered[i]));
}

double HeadlessRun::WaitedSeconds() const {
    return pacer.SleptSeconds() + (link_ ? link_->WaitedSeconds() : 0.0);
}

double HeadlessRun::Step(const RunGoal& goal, bool busy) {
    const double before = clock_.MonotonicSeconds();
    if (link_ && !goal.realTime) {
        const PeerClockLink::Settled settled = link_->Settle(before + goal.frameSeconds, flow_.Entered());
        // A settled link grants the whole frame without the pacer; any other answer falls through
        // to pacing.
        if (settled == PeerClockLink::Settled::Yes) return goal.frameSeconds;
    }
    return pacer.Pace(busy || goal.realTime, before, goal.frameSeconds);
}

RunReport HeadlessRun::Run(const RunGoal& goal) {
    RunReport report;
    std::optional<int> reachedAt;
    while (report.frames < goal.maxFrames) {
        if (Engine::Application::IsQuitRequested()) {
            report.end = RunReport::End::Quit;
            return report;
        }
        const bool busy = peers_.Busy();
        const double waitedBefore = WaitedSeconds();
        const std::size_t statesBefore = flow_.Entered().size();
        // The sources are asked again only for the timeline, to name what a wait is for.
        const std::string waitingOn = timeline_ && busy ? peers_.BusyWith() : std::string();
        clock_.Advance(Step(goal, busy));
        // A window's frames keep to the wall clock waiting on nothing; the timeline names waits.
        if (timeline_ && busy && WaitedSeconds() > waitedBefore)
            timeline_->Waited(WaitedSeconds() - waitedBefore, waitingOn);
        scene_.RunFrame();
        ++report.frames;
        for (const auto& hook : hooks_) hook();
        if (timeline_) NoteStates(statesBefore);
        if (script_ && script_->Step(clock_.MonotonicSeconds()) == ScriptPlayer::Result::Failed) {
            report.end = RunReport::End::ScriptFailed;
            report.error = script_->Error();
            return report;
        }
        const bool scriptDone = !script_ || script_->Finished();
        if (!reachedAt && goal.untilState && scriptDone && Reached(*goal.untilState)) {
            reachedAt = report.frames;
            report.reachedAt = std::chrono::steady_clock::now();
            report.sleptBeforeReached = WaitedSeconds();
        }
        // With the state reached at frame 100 and settleFrames at 60, the loop ends after frame
        // 160; maxFrames running out in between still reports Reached.
        if (reachedAt && report.frames - *reachedAt >= goal.settleFrames) break;
    }
    report.end = reachedAt ? RunReport::End::Reached : RunReport::End::FramesUsed;
    return report;
}

} // namespace Vek::App
