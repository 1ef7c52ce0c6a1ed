/*
 * Gives each test its own scene and UI root, with time moved on by Frames. A derived fixture that
 * overrides SetUp has to call this one first, because root is null until it has run.
 */
#pragma once
// A headless scene with a UI root and a virtual clock, for driving controls frame by frame.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::Widgets::Testing {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::UIRoot::SetScreenSize({1136.f, 640.f});
        root = Engine::GameObject::Create("UIRoot");
        root->AddComponent<Engine::UIRoot>();
        root->AddComponent<Engine::UIPanel>();
    }
    void TearDown() override { scene.reset(); }
    void Frames(int n, double seconds = 0.05) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so the frame already sees the new time;
            // Frames(2) covers 0.1 seconds.
            clock->Advance(seconds);
            scene->RunFrame();
        }
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* root = nullptr;
};

} // namespace Vek::Module::Widgets::Testing
