/*
 * Checks the loading screen and several small data types: the scene object reference, the instance
 * pool, the lightmap list and the progress printer. For the loading screen, a model picks hint
 * rows and a panel view turns the state of an asset group into a progress value, a hint, a
 * background and platform events. Widgets and platform are recorders, and random draws and the
 * date can be passed in as functions, so each expected value can be worked out by hand.
 */
#include "data/AssetReferences.h"
#include "data/GoPool.h"
#include "data/MainLoading.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Loading;

namespace {

// The starting values are ones the tests do not expect from the view, so finding "initial" or
// "window default" later proves that the setter was not called.
struct Widgets final : IMainLoadingWidgets {
    float progress = -1;
    std::string hint = "initial";
    std::string background = "window default";
    void SetProgress(float value) override { progress = value; }
    void SetHint(const std::string& text) override { hint = text; }
    void SetBackground(const std::string& name) override { background = name; }
};

struct Platform final : ILoadingReporter {
    int mode = 0;
    std::vector<std::map<std::string, std::string>> events;
    int platformMode() const override { return mode; }
    void SendCustomEvent(const std::string& name,
                         const std::map<std::string, std::string>& properties) override {
        EXPECT_EQ(name, "MainLoading");
        events.push_back(properties);
    }
};

// Each text carries its row's id, so a test can tell from the hint which row was picked.
std::shared_ptr<const std::vector<MainLoadingConfig>> Rows(std::vector<int> ids) {
    auto rows = std::make_shared<std::vector<MainLoadingConfig>>();
    for (int id : ids) rows->push_back({id, "hint " + std::to_string(id)});
    return rows;
}

// Sets the remaining count directly, without running any load. Group(4, 3) stands for one finished
// cell out of four.
std::shared_ptr<Core::AssetList> Group(int cells, int remain) {
    auto group = std::make_shared<Core::AssetList>();
    group->tagText = "preload";
    group->cells = std::make_shared<std::vector<Core::AssetCell>>(std::size_t(cells));
    group->remainCount = remain;
    return group;
}

TEST(MainLoadingModel, DrawsKeysFromZeroToCountMinusTwo) {
    // The bound is the number of rows less one, and the drawn number is looked up as an id, not
    // used as an index. With ids 1 to 5 the bound is 4: drawing 3 finds "hint 3", while drawing 0
    // finds no row.
    struct Case {
        std::vector<int> ids;
        int drawn;         // what the draw returns
        int expectedBound; // the exclusive bound it was asked for
        const char* hint;  // nothing when no row has the key
    } cases[] = {
        {{1, 2, 3, 4, 5}, 0, 4, nullptr},
        {{1, 2, 3, 4, 5}, 3, 4, "hint 3"},
        {{0}, 0, 0, "hint 0"},
        {{7}, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        // A value that no row expects, so a draw that never happens fails the check.
        int askedBound = -99;
        MainLoadingModel model([&] { return Rows(c.ids); },
                               [&](int bound) {
                                   askedBound = bound;
                                   return c.drawn;
                               });
        const auto* row = model.GetRandomConfig();
        EXPECT_EQ(askedBound, c.expectedBound);
        if (c.hint) {
            ASSERT_TRUE(row) << c.hint;
            EXPECT_EQ(row->content, c.hint);
        } else {
            EXPECT_FALSE(row);
        }
    }
    // Built without a draw function, so the model uses its own. The keys it can reach are 0 to 3;
    // key 0 has no row, which is why a null result is skipped below.
    MainLoadingModel model([] { return Rows({1, 2, 3, 4, 5}); });
    for (int i = 0; i < 200; ++i) {
        if (const auto* row = model.GetRandomConfig()) {
            EXPECT_NE(row->id, 5) << "the last row is never shown";
        }
    }
    model.Initialize();
    EXPECT_EQ(model.Status(), InitState::Inited);
    model.Cleanup();
    EXPECT_EQ(model.Status(), InitState::None);
}

// The panel's setup over test widgets; the background draw and the clock as the panel's own.
MainLoadingPanelView::Setup LoadingSetup(IMainLoadingWidgets* widgets, MainLoadingModel* model,
                                         ILoadingReporter* platform, bool nostalgic) {
    MainLoadingPanelView::Setup setup;
    // Plain pointers: widgets, model and platform are declared before the view in each test and so
    // outlive it. Model and platform may be null when a test does not need them.
    setup.widgets = widgets;
    setup.model = model;
    setup.platformManager = platform;
    setup.nostalgicEdition = nostalgic;
    return setup;
}

TEST(MainLoadingPanelView, ProgressFollowsTheGroupAndTheHintWaitsForIt) {
    Widgets widgets;
    int tables = 0;
    MainLoadingModel model(
        [&] {
            ++tables;
            return Rows({0, 1, 2});
        },
        [](int) { return 1; });
    MainLoadingPanelView::Setup setup = LoadingSetup(&widgets, &model, nullptr, false);
    // The drawn number becomes the end of the picture's name, here T_Loading_BG2.
    setup.drawBackground = [] { return 2; };
    MainLoadingPanelView view(std::move(setup));
    // Four cells with none remaining: in this state the bar moves by 0.01 per step here instead of
    // jumping to full.
    auto group = Group(4, 0);
    view.Start(false, group);
    EXPECT_EQ(widgets.background, "T_Loading_BG2");
    view.Update(0.1f);
    view.Update(0.1f);
    EXPECT_NEAR(view.progress(), 0.02f, 1e-6) << "creeps while the group has nothing waiting";
    EXPECT_EQ(widgets.hint, "initial") << "the hint countdown does not run";
    // One of four cells is done, so progress becomes (4 - 3) / 4 = 0.25 and replaces the value it
    // had crept to. The same step starts the hint countdown.
    group->remainCount = 3;
    view.Update(0.1f);
    EXPECT_FLOAT_EQ(view.progress(), 0.25f);
    EXPECT_EQ(widgets.hint, "hint 1");
    // The countdown starts at 60 and has already lost this step's 0.1.
    EXPECT_NEAR(view.cd(), 59.9f, 1e-4);
    widgets.hint = "kept";
    // 589 steps take 58.9 seconds off 59.9 and leave about 1.0, where the hint is still the old
    // one. The two steps after that bring the change, so it comes with about a second left on the
    // countdown, not at zero.
    for (int i = 0; i < 589; ++i) view.Update(0.1f);
    EXPECT_EQ(widgets.hint, "kept") << "the next hint comes about 59 seconds later";
    view.Update(0.1f);
    view.Update(0.1f);
    EXPECT_EQ(widgets.hint, "hint 1");
    EXPECT_EQ(tables, 1) << "the table is fetched once";
}

TEST(MainLoadingPanelView, WithoutAGroupTheHintShowsAtOnce) {
    Widgets widgets;
    MainLoadingModel model([] { return Rows({0}); }, [](int) { return 0; });
    MainLoadingPanelView view(LoadingSetup(&widgets, &model, nullptr, true));
    view.Start(false, nullptr, false);
    EXPECT_EQ(widgets.background, "T_Loading_BG3") << "the nostalgic edition always shows picture 3";
    // With no group to wait for, the countdown runs from the first step and the hint appears,
    // while progress stays at 0.
    view.Update(0.1f);
    EXPECT_EQ(widgets.hint, "hint 0");
    EXPECT_FLOAT_EQ(view.progress(), 0.0f);
}

TEST(MainLoadingPanelView, BattleLoadsKeepTheBackgroundAndReportsNeedTheSdk) {
    // Mode 0 sends one event on showing and one on hiding; modes 1 and 2 send none.
    struct Case {
        int mode;
        std::size_t events;
    } cases[] = {{0, 2}, {1, 0}, {2, 0}};
    for (const auto& c : cases) {
        Widgets widgets;
        Platform platform;
        platform.mode = c.mode;
        MainLoadingPanelView::Setup setup = LoadingSetup(&widgets, nullptr, &platform, false);
        // A fixed date lets the start and end properties be compared as exact text.
        setup.localDateTime = [] { return std::string("2026-12-28 10:00:00"); };
        MainLoadingPanelView view(std::move(setup));
        auto group = Group(3, 3);
        // The first argument marks a battle load, which leaves the background as the window had
        // it.
        view.Start(true, group);
        EXPECT_EQ(widgets.background, "window default");
        view.OnShow();
        view.OnHide();
        ASSERT_EQ(platform.events.size(), c.events) << "mode " << c.mode;
        if (c.events) {
            EXPECT_EQ(platform.events[0].at("tag"), "preload");
            EXPECT_EQ(platform.events[0].at("count"), "3");
            EXPECT_EQ(platform.events[0].at("start"), "2026-12-28 10:00:00");
            EXPECT_EQ(platform.events[1].at("end"), "2026-12-28 10:00:00");
            // The closing event carries the end time only.
            EXPECT_EQ(platform.events[1].count("start"), 0u);
        }
        // Checked in every mode: the group is emptied even when no event is sent.
        EXPECT_EQ(group->count(), 0) << "hiding clears the group";
    }
}

TEST(MainLoading, BackgroundCoversTheView) {
    // View size first, then picture size; the larger ratio wins so that no edge stays bare.
    // 1280/1024 = 1.25 beats 720/1024 = 0.70.
    EXPECT_FLOAT_EQ(CoverScale(1280, 720, 1024, 1024), 1.25f);
    EXPECT_FLOAT_EQ(CoverScale(720, 1280, 1024, 512), 2.5f);
    // A picture without a size gives scale 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(CoverScale(100, 100, 0, 0), 1.0f);
}

TEST(AssetLoader, AlwaysAssetWinsOnlyWhenSet) {
    auto stored = std::make_shared<Engine::TextAsset>("stored", "");
    auto authored = std::make_shared<Engine::TextAsset>("authored", "");
    Core::SceneObjectLoader reference;
    EXPECT_EQ(reference.assetSource, Core::AssetSource::BundleStreaming);
    // The switch alone changes nothing while no authored object is set; both are needed before
    // asset() prefers it.
    reference.alwaysLoad = true;
    reference.SetAsset(stored);
    EXPECT_EQ(reference.asset(), stored) << "no authored object: the stored one";
    reference.alwaysAsset = authored;
    EXPECT_EQ(reference.asset(), authored);
    reference.alwaysLoad = false;
    EXPECT_EQ(reference.asset(), stored);
    // The switch is off at this point, so the authored object does not take the place of the one
    // just dropped.
    reference.Unload();
    EXPECT_FALSE(reference.asset());
    EXPECT_FALSE(reference.isLoaded());
}

TEST(GoPool, ReusesReturnedInstancesLastFirst) {
    // Application state is shared by the whole process, so it is reset before and after the test.
    Engine::Application::Reset();
    Engine::EngineLog::SetConsoleEnabled(false);
    auto scene = std::make_unique<Engine::Scene>();
    Engine::GameObject* templateObject = Engine::GameObject::Create("Bullet");
    int made = 0, disposed = 0;
    Core::GoPool pool(
        templateObject, [&](Engine::GameObject*) { ++made; }, [&](Engine::GameObject*) { ++disposed; });
    auto* a = pool.GetGO();
    auto* b = pool.GetGO();
    EXPECT_EQ(made, 2);
    EXPECT_NE(a, b);
    // Returned in the order a, b and handed out again as b, a. An instance is inactive while it
    // waits in the pool and active again once taken.
    pool.DisposeGO(a);
    pool.DisposeGO(b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(pool.GetGO(), b);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(pool.GetGO(), a);
    EXPECT_EQ(made, 2) << "pooled instances are not instantiated again";
    scene.reset();
    Engine::Application::Reset();
}

} // namespace

#include "data/LightmapDataList.h"
#include "data/ProgressPrinter.h"
#include "engine/bundle/Bundle.h"

#include <cstdio>

TEST(LightmapDataList, DecodesFromBundlesAndAppliesFarTexturesOnly) {
    // Must come before the bundle's main asset is read: the cast below relies on the decoder
    // having produced a LightmapDataList.
    Module::LightmapDataList::RegisterDecoder();
    auto bundle = Engine::Bundle::FromBytes(Engine::WriteBundle(
        {{"city.lightmap", R"({"scene":"city","fars":["far0","far1"],"nears":["near0"]})"}},
        "city.lightmap"));
    auto list = std::dynamic_pointer_cast<Module::LightmapDataList>(bundle->MainAsset());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->scene, "city");
    auto applied = Module::ApplyLightmaps(list.get());
    EXPECT_TRUE(applied.nonDirectional);
    // The entry in "nears" does not appear; only the far textures are applied.
    EXPECT_EQ(applied.colorMaps, (std::vector<std::string>{"far0", "far1"}));
    list->fars.clear();
    EXPECT_TRUE(Module::ApplyLightmaps(list.get()).colorMaps.empty());
    EXPECT_TRUE(Module::ApplyLightmaps(nullptr).colorMaps.empty());
}

TEST(ProgressPrinter, StaysSilentWhenTheOutputIsNotATerminal) {
    // A temporary file is not a terminal, and its write position shows whether anything was
    // printed.
    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(file);
    Core::ProgressPrinter printer(file);
    EXPECT_FALSE(printer.IsTerminal());
    printer.Show(Core::UpdateProgress{1, 2, 1024, 2048, true});
    EXPECT_EQ(std::ftell(file), 0L);
    std::fclose(file);
    // Formatting works without a terminal: half of the work fills two of four cells, and 1024 of
    // 2048 bytes reads as 1/2 KB.
    EXPECT_EQ(Core::FormatProgressBar(Core::UpdateProgress{1, 2, 1024, 2048, true}, 4), "[##--] 1/2 1/2 KB");
}
