/*
 * Runs the menu manager against fakes and lets a test compare the exact order of what happened.
 * SetUp parses the table, hands the fakes to the manager, subscribes to the menu signals and then
 * makes one inactive template per table row, which the template source gives out by prefab name.
 * Windows and signal handlers append "name:menuId" strings to one shared list that tests compare,
 * filter by menu or clear between steps. Time moves only through Frame and Seconds, so a test
 * decides how many frames a request, a start or a tween gets. TearDown has to undo the static
 * subscriptions, because they outlive the fixture.
 */
#pragma once
// A scene with the UI root, both cameras, the module and window managers, a menu
// table from CSV text, window templates and a recorder of what happens, on the
// virtual clock.

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "tests/ui/UiScreen.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuServices.h"
#include "ui/framework/MenuSignal.h"
#include "ui/framework/MenuTween.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/PlayerProgress.h"
#include "ui/framework/ViewContext.h"
#include "ui/framework/Window.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::UI::Testing {

using Engine::GameObject;

// Everything the test windows and signals report, in order.
inline std::vector<std::string>& Events() {
    // One list for the whole process, so entries survive from test to test until SetUp clears
    // them.
    static std::vector<std::string> events;
    return events;
}

// Turns each virtual call and each hook into one entry in Events(), so a test can check their
// relative order.
class RecordingWindow : public Engine::CloneableComponent<RecordingWindow, Window> {
public:
    void AddListener() override { Record("AddListener"); }
    void RemoveListener() override { Record("RemoveListener"); }
    void Init() override {
        Window::Init();
        Record("Init");
    }
    void ResetData() override {
        Window::ResetData();
        Record("ResetData");
    }

protected:
    void Awake() override {
        // The handlers go in before the base Awake; added after it, they would miss whatever that
        // call fires, such as the OnAwake:0 that the lifecycle test expects.
        HookAll();
        Window::Awake();
    }

private:
    // The id is read when the event happens, not when the hook was added. Events before the
    // manager assigns the id therefore end in ":0": menu 43 gives "Init:0" first and
    // "OnSetData:43" later.
    void Record(const std::string& what) { Events().push_back(what + ":" + std::to_string(MenuId())); }
    void HookAll() {
        struct Named {
            Hook* hook;
            const char* name;
        };
        for (Named n : {Named{&OnAwake, "OnAwake"}, Named{&OnStart, "OnStart"}, Named{&OnShow, "OnShow"},
                        Named{&OnHide, "OnHide"}, Named{&OnDeferShow, "OnDeferShow"},
                        Named{&OnDeferHide, "OnDeferHide"}, Named{&OnOpenFinish, "OnOpenFinish"},
                        Named{&OnCloseFinish, "OnCloseFinish"}, Named{&OnSetParameters, "OnSetParameters"},
                        Named{&OnSetData, "OnSetData"}})
            n.hook->Add([this, name = std::string(n.name)] { Record(name); });
    }
};

// Player state that a test edits directly, even after SetUp, since the manager holds a pointer to
// it. The default lord level 50 lies below the 60 in the row of menu 70 and above the openLevel of
// the other rows.
struct FakeProgress : IPlayerProgress {
    std::int32_t lord = 50;
    std::int32_t guild = -1;
    std::vector<std::int32_t> passed;
    std::uint32_t mask = 0;
    std::map<std::int32_t, ImperialStructureRow> structures;
    // While this is true, closing the last window may bring up the home city; tests that expect
    // nothing else to open set it to false.
    bool logined = true;

    std::int32_t LordLevel() const override { return lord; }
    std::int32_t GuildLevel() const override { return guild; }
    bool CheckDungeonLevelPass(std::int32_t id) const override {
        return std::find(passed.begin(), passed.end(), id) != passed.end();
    }
    std::uint32_t ImperialCityMask() const override { return mask; }
    std::optional<ImperialStructureRow> ImperialStructure(std::int32_t id) const override {
        auto it = structures.find(id);
        // An id without an entry gives an empty optional, not a default row, so a caller can tell
        // "no such structure" from a structure with zero values.
        return it == structures.end() ? std::nullopt : std::optional<ImperialStructureRow>(it->second);
    }
    bool HasImperialStructureTable() const override { return true; }
    bool IsGameServerLogined() const override { return logined; }
};

struct FakeSysmsg : ISystemMessages {
    std::vector<int> shown;
    void ShowSysmsg(int id) override { shown.push_back(id); }
};

// Answers loads at once, or holds them until Answer() when `deferred`.
struct FakeTemplates : IWindowTemplateSource {
    std::map<std::string, Engine::Ref<GameObject>> templates;
    // May be switched during a test; it affects only later Load calls, and requests already held
    // wait for AnswerAll.
    bool deferred = false;
    std::vector<std::pair<std::string, Callback>> pending;
    int loads = 0;

    void Load(const std::string& name, Callback callback) override {
        // Counted before the deferred check, so held requests count too. Tests use the number to
        // show that reopening a kept window loads nothing.
        ++loads;
        if (deferred) {
            pending.emplace_back(name, std::move(callback));
            return;
        }
        auto it = templates.find(name);
        // An unknown name is still answered, with null, so the requester is never left waiting.
        callback(name, it == templates.end() ? nullptr : it->second.Get());
    }
    void AnswerAll() {
        // The list is moved out first because a callback may call Load again; with deferred still
        // set, that request lands in the emptied pending list instead of growing the vector being
        // walked. It then waits for the next AnswerAll.
        auto answers = std::move(pending);
        pending.clear();
        for (auto& [name, callback] : answers) {
            // The lookup is done when answering, so a template added or replaced after the request
            // is the one delivered.
            auto it = templates.find(name);
            callback(name, it == templates.end() ? nullptr : it->second.Get());
        }
    }
};

// Removals are ignored, so the list holds each registration ever made, in order, and a view
// registered twice would show up twice.
struct FakeContext : IViewContext {
    std::vector<std::string> added;
    void AddView(Engine::Component& view) override { added.push_back(view.Name()); }
    void RemoveView(Engine::Component&) override {}
};

struct TemplateSpec {
    std::vector<int> childPanelDepths; // extra panels below the root panel
    int tweenKind = -1;                // -1: no tween component
    // Used only when tweenKind is 0 or more; without a tween component no containers are made.
    int containers = 1;
};

// Suites derive from this and may override MenuCsv and SpecFor. Both are called from SetUp, when
// the derived object is complete, and not from a constructor, where an override would not be
// reached.
class UiFixture : public ::testing::Test {
protected:
    // Columns: id, name, openLevel, showType, stackMutexId, moduleId, path, boards,
    // place, assetName, destroyType, preload, unload, sysmsg, lua, structure
    static constexpr const char* kMenuCsv =
        "menuId,name,openLevel,showType,stackMutexId,moduleId,path,boards,place,assetName,destroyType,"
        "isPreLoad,isUnLoadAsset,sysmsgId,isLua,imperialCityId\n"
        "4,HUD,0,1,1,4,ui/hud,,,,1,0,0,0,0,\n"
        "15,City,0,0,0,15,ui/city,\"1|1,2,3,4,5|\",,,1,0,0,0,0,\n"
        "30,Full A,0,0,0,7,ui/fullA,\"1|1|\",,,1,0,0,0,0,\n"
        "31,Full B,0,0,0,7,ui/fullB,,,,1,0,0,0,0,\n"
        "32,Full C,0,0,0,8,ui/fullC,\"0||12,15\",,,2,0,0,0,0,\n"
        "40,Popup A,0,5,0,7,ui/popA,,,,1,0,0,0,0,\n"
        "41,Popup B,0,5,0,7,ui/popB,,,,1,0,0,0,0,\n"
        "42,Popup C,0,6,0,7,ui/popC,,,,1,0,0,0,0,\n"
        "43,Popup D,0,7,0,8,ui/popD,,,,0,0,0,0,0,\n"
        "48,Battle,0,0,0,48,ui/battle,,,,1,0,0,0,0,\n"
        "49,Battle tip,0,9,0,48,ui/battleTip,,,,1,0,0,0,0,\n"
        "50,Special,0,150,0,9,ui/special,,,,1,0,0,0,0,\n"
        "60,Stick,0,250,0,9,ui/stick,,,,1,0,0,0,0,\n"
        "70,Locked,60,5,0,7,ui/locked,,,,1,0,0,77,0,\n"
        "71,Masked,0,5,0,7,ui/masked,,,,1,0,0,0,0,3\n"
        "80,Tween kind 3,0,5,0,7,ui/tw3,,,,0,0,0,0,0,\n"
        "81,Tween empty,0,5,0,7,ui/twEmpty,,,,0,0,0,0,0,\n"
        "82,Bad destroy,0,5,0,7,ui/badDestroy,,,,7,0,0,0,0,\n"
        "83,Fade,0,5,0,7,ui/fade,,,,0,0,0,0,0,\n";

    void SetUp() override {
        Events().clear();
        Engine::EngineLog::SetConsoleEnabled(false);
        // Installed before any object is created, so code that reads the time while waking up
        // already gets virtual time.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        root = Vek::Testing::CreateUiScreen({1136.f, 640.f}, 640);
        templatesRoot = GameObject::Create("Templates");
        // An inactive parent keeps the template windows asleep. Awake ones would write their own
        // Init and OnAwake entries and spoil the exact event lists.
        templatesRoot->SetActive(false);

        std::vector<std::string> problems;
        table = MenuConfigTable::ParseCsvText(MenuCsv(), &problems);
        // Row 82 with destroyType 7 must pass here as well: an unknown destroy type is not a parse
        // problem and shows up only when the window closes.
        EXPECT_TRUE(problems.empty());
        modules = std::make_unique<ModuleManager>();
        GameObject* managerObject = GameObject::Create("MenuManager");
        menus = managerObject->AddComponent<MenuManager>();
        // The table is looked up on each call through the fixture, so rows that a test adds to it
        // later can be opened too.
        menus->menuConfigProvider = [this] { return table.get(); };
        menus->templateSource = &templates;
        menus->progress = &progress;
        menus->sysmsg = &sysmsg;
        menus->context = &context;
        menus->moduleManager = modules.get();
        // The two managers refer to each other, so the pointers above are set before either
        // Initialize runs.
        modules->Initialize(menus);
        menus->Initialize();
        // The signals are static, so every handler id is kept with its signal for TearDown. A
        // handler left behind would record each event twice in the next test.
        signalIds.push_back({&MenuSignal::menuOpenSignal, MenuSignal::menuOpenSignal.Add([](int id) {
                                 Events().push_back("menuOpenSignal:" + std::to_string(id));
                             })});
        signalIds.push_back(
            {&MenuSignal::menuOpenFinishSignal, MenuSignal::menuOpenFinishSignal.Add([](int id) {
                 Events().push_back("menuOpenFinishSignal:" + std::to_string(id));
             })});
        signalIds.push_back(
            {&MenuSignal::menuCloseFinishSignal, MenuSignal::menuCloseFinishSignal.Add([](int id) {
                 Events().push_back("menuCloseFinishSignal:" + std::to_string(id));
             })});
        signalIds.push_back({&MenuSignal::menuCloseSignal, MenuSignal::menuCloseSignal.Add([](int id) {
                                 Events().push_back("menuCloseSignal:" + std::to_string(id));
                             })});
        // The text arrives as a view, so it is copied into logs. The handler captures the fixture
        // and must be removed before the fixture dies.
        logListener =
            Engine::EngineLog::AddListener([this](Engine::LogType, std::string_view text, std::string_view,
                                                  bool) { logs.emplace_back(text); });
        Engine::EngineLog::SetConsoleEnabled(false);
        // PrefabName is the key under which Load searches; the row with path ui/popA gives popA.
        for (const MenuConfig* row : AllRows()) AddTemplate(row->PrefabName(), SpecFor(row->menuId));
    }

    void TearDown() override {
        // Handlers come off before the scene goes, so whatever destruction reports reaches neither
        // the event list nor logs.
        for (auto& [signal, id] : signalIds) signal->Remove(id);
        Engine::EngineLog::RemoveListener(logListener);
        Engine::EngineLog::SetConsoleEnabled(true);
        // The scene owns the menu manager, which points to the module manager, so it is destroyed
        // first. The table and the fakes are members and outlive both.
        scene.reset();
        modules.reset();
        MUIRootModel::Forget();
    }

    // The menu table the manager reads; a fixture may bring another one.
    virtual std::string MenuCsv() const { return kMenuCsv; }

    // Menus 80 and 81 get tweens that cannot animate, one through its kind and one through having
    // no containers; 83 gets a working fade. An override should start from this result to keep
    // those cases.
    virtual TemplateSpec SpecFor(std::int32_t menuId) {
        TemplateSpec spec;
        if (menuId == 80) spec.tweenKind = 3;
        if (menuId == 81) {
            spec.tweenKind = 0;
            spec.containers = 0;
        }
        if (menuId == 83) spec.tweenKind = 0;
        return spec;
    }

    std::vector<const MenuConfig*> AllRows() {
        std::vector<const MenuConfig*> rows;
        for (MenuConfig* row : table->Values()) rows.push_back(row);
        return rows;
    }

    // A name used before gets the new template for later loads. The returned object is the
    // template itself, so changes to it reach only windows created afterwards.
    GameObject* AddTemplate(const std::string& name, const TemplateSpec& spec) {
        GameObject* t = GameObject::Create(name, templatesRoot);
        t->AddComponent<Engine::UIPanel>();
        for (std::size_t i = 0; i < spec.childPanelDepths.size(); ++i) {
            GameObject* child = GameObject::Create("panel" + std::to_string(i), t);
            // Depths are relative to a root at 0. When the window opens at 201, depths 5 and 20
            // become 206 and 221, while 600 stays as it is.
            child->AddComponent<Engine::UIPanel>()->depth(spec.childPanelDepths[i]);
        }
        t->AddComponent<RecordingWindow>();
        if (spec.tweenKind >= 0) {
            auto* tween = t->AddComponent<MenuTween>();
            // The number is not checked here, which is how menu 80 gets a kind that the tween
            // cannot play.
            tween->tweenType = static_cast<MenuTweenType>(spec.tweenKind);
            for (int i = 0; i < spec.containers; ++i) {
                GameObject* c = GameObject::Create("container" + std::to_string(i), t);
                auto* w = c->AddComponent<Engine::UIWidget>();
                // The slide test depends on the width: half of the 1136 view is 568, so a
                // container resting on the left edge has its centre at -568 + 150 = -418.
                w->SetDimensions(300, 200);
                tween->panelContainerList.push_back(w);
            }
        }
        templates.templates[name] = t;
        return t;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the frame that follows already sees the new time.
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.15 s is 9 frames even if the product falls
        // just short of 9. Anything under half a frame runs none.
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        Frame(frames);
    }

    // Null once the window has been destroyed; RootDepth does not check for that and needs an
    // existing window.
    Window* Win(int id) { return menus->GetWindow(id); }
    bool Visible(int id) { return menus->CheckMenuVisible(id); }
    int RootDepth(int id) { return Win(id)->MPanel()->depth(); }
    // Searches everything logged since the listener was added in SetUp, so the part should be
    // specific to the step under test.
    bool Logged(const std::string& part) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Events of one menu, without the ":id" suffix.
    std::vector<std::string> EventsOf(int id) const {
        std::vector<std::string> out;
        // The colon belongs to the suffix, so asking for menu 3 does not pick up "OnShow:43".
        std::string suffix = ":" + std::to_string(id);
        for (const std::string& e : Events())
            if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(e.substr(0, e.size() - suffix.size()));
        return out;
    }
    // Opens and serves until visible.
    void OpenNow(int id) {
        menus->OpenMenu(id);
        Frame();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Visible(id)) << "menu " << id;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    GameObject* root = nullptr;
    GameObject* templatesRoot = nullptr;
    std::unique_ptr<MenuConfigTable> table;
    std::unique_ptr<ModuleManager> modules;
    // Owned by its game object, so it dangles once TearDown has reset the scene.
    MenuManager* menus = nullptr;
    FakeProgress progress;
    FakeSysmsg sysmsg;
    FakeTemplates templates;
    FakeContext context;
    std::vector<std::pair<IdSignal*, int>> signalIds;
    std::vector<std::string> logs;
    int logListener = 0;
};

} // namespace Vek::Module::UI::Testing
