/*
 * Builds a new scene, menu table and window manager before each test and takes them down
 * afterwards. A derived fixture calls SetUp first, registers its windows with Template and opens
 * them through menus. Time moves only through Frame or Seconds, so a test decides exactly how many
 * frames pass. The manager reads rows, templates and progress from members of the fixture through
 * pointers, so these have to outlive the scene that owns it.
 */
#pragma once
// A scene with a UI root at 1280 x 720 units and the window manager over a small menu
// table, with window templates made in code, on the virtual clock.

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "tests/ui/UiScreen.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuServices.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/PlayerProgress.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Vek::Utils::Testing {

using Engine::GameObject;

// Fixed player state for the window manager: level 99, dungeons passed and the server logged in.
// The two structure answers belong together: no table is reported and a row lookup yields nothing.
struct AllOpen : Module::UI::IPlayerProgress {
    std::int32_t LordLevel() const override { return 99; }
    std::int32_t GuildLevel() const override { return -1; }
    bool CheckDungeonLevelPass(std::int32_t) const override { return true; }
    std::uint32_t ImperialCityMask() const override { return 0; }
    std::optional<Module::UI::ImperialStructureRow> ImperialStructure(std::int32_t) const override {
        return std::nullopt;
    }
    bool HasImperialStructureTable() const override { return false; }
    bool IsGameServerLogined() const override { return true; }
};

// Load runs the callback before it returns, so no frame is needed for loading. An unknown name
// still gets its callback, with a null object.
struct CodeTemplates : Module::UI::IWindowTemplateSource {
    std::map<std::string, Engine::Ref<GameObject>> templates;
    void Load(const std::string& name, Callback callback) override {
        auto it = templates.find(name);
        callback(name, it == templates.end() ? nullptr : it->second.Get());
    }
};

class UtilWindowFixture : public ::testing::Test {
protected:
    // The first field is the id that tests pass to OpenMenu and GetWindow, and the seventh is the
    // template path.
    static constexpr const char* kMenuCsv =
        "46,Tooltip,0,250,0,46,UI/Common/ToolTipPanel,,,,1,0,0,0,0,\n"
        "125,Rule panel,0,6,0,125,UI/Common/RulePanel,,,,0,0,0,0,0,\n"
        "201,Warning tips,0,250,1,201,UI/Common/WarnTipPanel,,,,1,0,0,0,0,\n";

    // The order matters: the virtual clock is in place before the scene, the scene is active
    // before objects are created, and the manager has its table, templates and progress before
    // Initialize is called.
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        root = Vek::Testing::CreateUiScreen({1280.f, 720.f}, 720);
        templatesRoot = GameObject::Create("Templates");
        templatesRoot->SetActive(false);
        table = Module::UI::MenuConfigTable::ParseCsvText(kMenuCsv, nullptr);
        modules = std::make_unique<Module::UI::ModuleManager>();
        menus = GameObject::Create("MenuManager")->AddComponent<Module::UI::MenuManager>();
        // The table is looked up at each call and stays owned by the fixture; the manager gets a
        // bare pointer.
        menus->menuConfigProvider = [this] { return table.get(); };
        menus->templateSource = &templates;
        menus->progress = &progress;
        modules->Initialize(menus);
        menus->Initialize();
    }
    // The scene goes first, while the table, progress and templates that its manager points to
    // still exist. After that, root, templatesRoot and menus no longer point to live objects.
    void TearDown() override {
        scene.reset();
        modules.reset();
        Module::UI::MUIRootModel::Forget();
        Engine::EngineLog::SetConsoleEnabled(true);
    }

    // An inactive template object under the templates root, served under `prefab`.
    GameObject* Template(const std::string& prefab) {
        GameObject* t = GameObject::Create(prefab, templatesRoot);
        t->AddComponent<Engine::UIPanel>();
        // Registering the same prefab name again replaces the earlier entry.
        templates.templates[prefab] = t;
        return t;
    }
    // The clock moves before the frame runs, so that frame already sees the new time.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    // Rounds to the nearest whole frame: 0.34 s is 20.4 frames and runs 20, exactly a third of a
    // second.
    void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    GameObject* root = nullptr;
    GameObject* templatesRoot = nullptr;
    std::unique_ptr<Module::UI::MenuConfigTable> table;
    std::unique_ptr<Module::UI::ModuleManager> modules;
    // Owned by the scene as a component, not by the fixture.
    Module::UI::MenuManager* menus = nullptr;
    AllOpen progress;
    CodeTemplates templates;
};

} // namespace Vek::Utils::Testing
