#pragma once
// A scene on the virtual clock with the UI screen (1280 x 720, 720 units high) and the window
// manager over a small menu table, its windows built from the forms the content build
// compiled: the stage of tests that open shipped windows through the menus.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "tests/ui/ShippedWindows.h"
#include "tests/ui/UiScreen.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/PlayerProgress.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vek::Testing {

class BuiltWindowStage {
public:
    // Builds the stage over the menu rows `menuCsv`; `registerComponents` adds the feature's
    // template components to the UI's own. Called from the fixture's constructor, once the
    // progress it hands exists.
    void OpenStage(const char* menuCsv, Module::UI::IPlayerProgress& progress, void (*registerComponents)()) {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        root = CreateUiScreen({1280.f, 720.f}, 720);
        std::vector<std::string> problems;
        table = Module::UI::MenuConfigTable::ParseCsvText(menuCsv, &problems);
        EXPECT_TRUE(problems.empty());
        templates = std::make_unique<Module::UI::AssetWindowTemplateSource>(BuiltWindowLoader());
        Module::UI::UiWiring::RegisterTemplateComponents();
        registerComponents();
        modules = std::make_unique<Module::UI::ModuleManager>();
        menus = Engine::GameObject::Create("MenuManager")->AddComponent<Module::UI::MenuManager>();
        menus->menuConfigProvider = [this] { return table.get(); };
        menus->templateSource = templates.get();
        menus->progress = &progress;
        modules->Initialize(menus);
        menus->Initialize();
    }
    // Ends the scene and the windows while what they point at still lives: called from the
    // fixture's destructor.
    void CloseStage() {
        scene.reset();
        templates.reset();
        modules.reset();
        Module::UI::MUIRootModel::Forget();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* root = nullptr;
    std::unique_ptr<Module::UI::MenuConfigTable> table;
    std::unique_ptr<Module::UI::AssetWindowTemplateSource> templates;
    std::unique_ptr<Module::UI::ModuleManager> modules;
    Module::UI::MenuManager* menus = nullptr;
};

} // namespace Vek::Testing
