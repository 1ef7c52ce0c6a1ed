#pragma once
// A small user interface for the crawler to click through: the scene root, the window
// root with a base window, and helpers that add windows and buttons which count their
// clicks. Frames run on a virtual clock.

#include "devtools/crawler/AutoGuideImperial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "ui/framework/Window.h"
#include "ui/util/ScreenShotTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Vek::Module::DevTools {

// A window that leaves the window root when it is hidden, as the window manager's do.
class CrawlerProbeWindow : public Engine::CloneableComponent<CrawlerProbeWindow, UI::Window> {
public:
    int hides = 0;

protected:
    void Awake() override {
        UI::Window::Awake();
        OnHide.Add([this] {
            ++hides;
            GetGameObject()->SetParent(nullptr);
        });
    }
};

class CrawlerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        Utils::ScreenShotTool::SetBaseFolder(std::string(VEK_BINARY_DIR) + "/tests/devtools/crawler/shots/" +
                                             name);
        Utils::ScreenShotTool::ResetForTests();
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        mainRoot = Engine::GameObject::Create("MainRoot");
        windows = Engine::GameObject::Create(AutoGuideImperial::kRootName, mainRoot);
        Engine::GameObject::Create("MainUI", windows);
        crawler =
            Engine::GameObject::Create("AutoGuideImperial", mainRoot)->AddComponent<AutoGuideImperial>();
        crawler->Screenshot = false;
    }
    void TearDown() override { Engine::Time::SetTimeScale(1.f); }

    // Real seconds of frames; game time runs at the crawler's time scale.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            clock->Advance(0.1);
            scene.RunFrame();
        }
    }

    CrawlerProbeWindow* AddWindow(const std::string& name) {
        return Engine::GameObject::Create(name, windows)->AddComponent<CrawlerProbeWindow>();
    }

    // A toolkit button whose click handler names `owner` (null: a handler without target).
    Engine::GameObject* AddButton(Engine::GameObject* parent, const std::string& name,
                                  Engine::Component* owner, const std::string& method = "OnClick") {
        Engine::GameObject* button = Engine::GameObject::Create(name, parent);
        auto* toolkit = button->AddComponent<Engine::UIButton>();
        Engine::GameObject* at = button;
        toolkit->onClick.emplace_back([this, at] { ++clicks[at->Path()]; }, owner, method);
        return button;
    }

    // Counts the object's clicks, as any clickable thing of the interface would take them.
    Engine::GameObject* Counted(Engine::GameObject* object) {
        Engine::UIEventListener::Get(object)->onClick = {
            [this](Engine::GameObject* clicked) { ++clicks[clicked->Path()]; }, crawler, "OnClick"};
        return object;
    }

    int Clicks(Engine::GameObject* object) { return clicks[object->Path()]; }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::map<std::string, int> clicks;
    Engine::Scene scene;
    Engine::GameObject* mainRoot = nullptr;
    Engine::GameObject* windows = nullptr;
    AutoGuideImperial* crawler = nullptr;
};

} // namespace Vek::Module::DevTools
