/*
 * Gives each test fresh global engine state and a new scene, and resets that state afterwards.
 * Frames run on a virtual clock, log messages are collected as text, and Recorder components
 * append their hooks to a journal, so a test can compare whole sequences of events as strings.
 * Setup and teardown order matters, because the log listener and the components hold pointers into
 * the fixture.
 */
#pragma once
// A scene on a virtual clock with the engine log captured, for the scene tests.

#include "engine/log/EngineLog.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SceneTest {

using namespace Vek::Engine;
using Journal = std::vector<std::string>;

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        Application::Reset();
        clock = Time::UseVirtualClock();
        EngineLog::SetConsoleEnabled(false);
        logId =
            EngineLog::AddListener([this](LogType type, std::string_view message, std::string_view, bool) {
                logs.push_back(std::string(LogTypeName(type)) + ": " + std::string(message));
            });
        scene = std::make_unique<Scene>();
    }
    ~SceneFixture() override {
        // The scene goes first, while the listener and logs still exist. logs is declared after
        // scene, so plain member destruction would destroy logs before the scene.
        scene.reset();
        EngineLog::RemoveListener(logId);
        EngineLog::SetConsoleEnabled(true);
        Time::SetTimeScale(1.0f);
        Time::SetPaused(false);
        Application::Reset();
    }

    // One virtual frame of 1/60 s.
    void Frame() { scene->RunFrames(*clock, 1); }
    void Frames(int count) { scene->RunFrames(*clock, count); }

    // Counts lines, not matches: a line holding the text twice adds 1. The type prefix is searched
    // too.
    int LogsContaining(std::string_view text) const {
        int n = 0;
        for (const auto& line : logs) n += line.find(text) != std::string::npos;
        return n;
    }

    // Frame and Frames step this clock, so a test that installs another one must store the current
    // clock here before using them again.
    std::shared_ptr<VirtualClockSource> clock;
    std::vector<std::string> journal; // for Recorder; outlives the scene
    std::unique_ptr<Scene> scene;
    std::vector<std::string> logs;
    int logId = 0;
};

// Writes "<label>.<Hook>" to a shared journal for every hook it sees.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    std::string throwIn; // hook name that throws

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) {
        journal_->push_back(label_ + "." + hook);
        // Thrown after the entry is written, so a failing hook still shows in the journal. The
        // match is on the noted name: for OnApplicationPause(false) that is "Resume".
        if (throwIn == hook) throw std::runtime_error(label_ + " failed in " + hook);
    }
    std::vector<std::string>* journal_;
    std::string label_;
};

} // namespace SceneTest
