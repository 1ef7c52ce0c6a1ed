/*
 * Gives a test a known start and cleans up after it: logging, the Java record and the main-thread
 * queue are reached through static calls, so leftovers would otherwise pass to the next test.
 */
#pragma once
// A scene on the main thread with an empty Java-side record.

#include "engine/device/JavaBridge.h"
#include "engine/device/MainThread.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Engine {

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetConsoleEnabled(false);
        EngineLog::MarkMainThread();
        JavaBridge::Reset();
        MainThread::Clear();
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        // The scene goes first, so that what its destruction queues or records is cleared as well.
        scene.reset();
        MainThread::Clear();
        JavaBridge::Reset();
        EngineLog::SetConsoleEnabled(true);
    }
    std::unique_ptr<Scene> scene;
};

} // namespace Vek::Engine
