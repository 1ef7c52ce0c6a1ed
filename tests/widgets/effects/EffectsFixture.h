/*
 * Gives every effect test a fresh scene, a clock that moves only when frames are run, and a list
 * of the messages logged meanwhile. The constructor resets the application state and installs the
 * clock before it creates the scene, and the destructor undoes this in reverse. Tests advance time
 * through the frame helpers and then inspect objects or count log lines.
 */
#pragma once
// A scene on a virtual clock with the engine log captured, for the effect tests.

#include "engine/log/EngineLog.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EffectsTest {

using namespace Vek::Engine;

class EffectsFixture : public ::testing::Test {
protected:
    EffectsFixture() {
        Application::Reset();
        clock = Time::UseVirtualClock();
        EngineLog::SetConsoleEnabled(false);
        // The listener captures this fixture, so it has to be removed before the log list goes
        // away. Each message is copied into a string, as a view may not outlive the call.
        logId = EngineLog::AddListener([this](LogType, std::string_view message, std::string_view, bool) {
            logs.emplace_back(message);
        });
        scene = std::make_unique<Scene>();
        Frame(); // the clock starts moving with the first frame
    }
    ~EffectsFixture() override {
        // The scene goes first, while the clock and the log listener are still in place for
        // whatever its objects do on destruction.
        scene.reset();
        EngineLog::RemoveListener(logId);
        EngineLog::SetConsoleEnabled(true);
        Application::Reset();
    }

    void Frame(double seconds = 0.1) { scene->RunFrames(*clock, 1, seconds); }
    void Frames(int count, double seconds = 0.1) { scene->RunFrames(*clock, count, seconds); }
    float Now() const { return static_cast<float>(Time::GameTime()); }
    int LogsContaining(std::string_view text) const {
        int n = 0;
        // Adds 0 or 1 per message, so a text found twice in one message counts once.
        for (const auto& line : logs) n += line.find(text) != std::string::npos;
        return n;
    }

    std::shared_ptr<VirtualClockSource> clock;
    std::unique_ptr<Scene> scene;
    std::vector<std::string> logs;
    int logId = 0;
};

} // namespace EffectsTest
