// Window templates through the asset manager: every template the build ships loads by
// its asset name; the source builds each once, shares loads in flight, and answers
// null with a log line for what it cannot use.

#include "TemplateTestSupport.h"

#include "data/AssetManager.h"
#include "data/Preferences.h"
#include "engine/bundle/ResourceStore.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>

namespace Vek::Module::UI::Testing {
namespace {

using Engine::GameObject;

using ShippedTemplatesTest = SceneTest;

// The alias gives these tests a suite name of their own while using the plain scene fixture.
TEST_F(ShippedTemplatesTest, EveryShippedTemplateLoadsThroughTheAssetManager) {
    // Reads the build output and not the source tree, so the content build step is covered as
    // well.
    const std::filesystem::path content = std::filesystem::path(VEK_BINARY_DIR) / "content";
    std::ifstream listed(content / "ui" / "windows" / "windows.json");
    ASSERT_TRUE(listed) << "the build writes content/ui/windows/windows.json";
    auto resources = nlohmann::json::parse(listed).at("resources");
    // The client ships hundreds of windows: a list without any is a broken content build.
    ASSERT_FALSE(resources.empty()) << "content/ui/windows/windows.json lists no window template";

    // The process id keeps test runs that go on at the same time out of each other's directory.
    const auto device =
        std::filesystem::temp_directory_path() / ("vek_templates_" + std::to_string(::getpid()));
    std::filesystem::create_directories(device);
    Engine::ResourceStore store(content / "Resources");
    Core::MemoryPreferences prefs;
    // The asset manager's clock, captured by reference in `env.now`. It moves only when `frames`
    // advances it.
    double now = 0;
    Core::AssetEnvironment env;
    env.resources = &store;
    env.prefs = &prefs;
    env.persistentDataPath = device;
    env.now = [&] { return now; };
    env.serverRevision = env.originRevision = [] { return std::string("1.0.0"); };
    env.cachedRevision = [] { return std::string(); };
    Core::AssetManager assets(env);
    // Runs at most 600 updates of 1/60 second, ten simulated seconds, and stops as soon as `done`
    // holds. Running out of frames is not reported here, so each caller has to check the result
    // afterwards.
    auto frames = [&](auto done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            now += 1.0 / 60;
            assets.Update();
        }
    };
    assets.PrepareAssets();
    // Waits for the state to change, not for success, so a failed start ends the wait at once and
    // the assertion below reports it.
    frames([&] { return assets.Status() != Core::AssetManager::ST_InitList; });
    ASSERT_EQ(assets.Status(), Core::AssetManager::ST_InitListOK);

    // Created after the preparation, so only lines logged while templates load are recorded.
    LogLines log;
    AssetWindowTemplateSource source(
        [&](const std::string& name, auto done) { assets.Load(name, false, done); });
    for (const auto& entry : resources) {
        const std::string name = entry.at("name").get<std::string>();
        GameObject* answered = nullptr;
        // Kept apart from `answered`, because a null answer and no answer at all are different
        // failures.
        bool called = false;
        source.Load(name, [&](const std::string& asked, GameObject* windowTemplate) {
            called = true;
            EXPECT_EQ(asked, name);
            answered = windowTemplate;
        });
        frames([&] { return called; });
        // A load that never answers ends the test, while a null answer is only recorded, so one
        // bad template does not hide the others.
        ASSERT_TRUE(called) << name;
        EXPECT_NE(answered, nullptr) << name;
        if (answered) {
            EXPECT_FALSE(answered->ActiveSelf()) << name;
        }
    }
    for (const auto& [type, text] : log.lines) EXPECT_NE(type, Engine::LogType::Error) << text;
    std::filesystem::remove_all(device);
}

// Answers loads from a table of assets, at once or when released.
struct Assets {
    std::map<std::string, std::shared_ptr<Engine::Asset>> byName;
    bool hold = false;
    // Counts every request, including those held back and those for names not in the table.
    int loads = 0;
    std::vector<
        std::pair<std::string, std::function<void(const std::string&, std::shared_ptr<Engine::Asset>)>>>
        held;

    // The returned loader captures `this`, so the Assets object has to outlive every call made
    // through it.
    AssetWindowTemplateSource::AssetLoader Loader() {
        return [this](const std::string& name, auto done) {
            ++loads;
            // The comma with void() discards the reference emplace_back returns, so this branch
            // returns void like the rest of the lambda.
            if (hold) return held.emplace_back(name, done), void();
            auto it = byName.find(name);
            done(name, it == byName.end() ? nullptr : it->second);
        };
    }
    void Release() {
        // Moved out first, so a callback that starts another held load appends to an empty list
        // and not to the one being walked. Names are looked up now, not when requested, so an
        // asset added in the meantime is found.
        auto answers = std::move(held);
        for (auto& [name, done] : answers) {
            auto it = byName.find(name);
            done(name, it == byName.end() ? nullptr : it->second);
        }
    }
};

class TemplateSourceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        std::string error;
        // Compiled once per test and registered as "Box", the name tests load it by; the prefab
        // path inside the document is a different string.
        bytes = CompileWindowTemplate(R"({"prefab": "UI/Test/Box", "root": {"name": "Box",
            "components": [{"type": "UIPanel"}, {"type": "UIWidget", "width": 20}]}})",
                                      "Box.json", nullptr, &error);
        ASSERT_FALSE(bytes.empty()) << error;
        assets.byName["Box"] = std::make_shared<Engine::TextAsset>("Box", bytes);
    }
    // Kept so tests can register the same content under other names or cut it short.
    std::string bytes;
    Assets assets;
};

TEST_F(TemplateSourceTest, ATemplateIsBuiltOnceAndLoadsInFlightAreShared) {
    // Holding the answers keeps the first load in flight while the other two requests arrive.
    assets.hold = true;
    AssetWindowTemplateSource source(assets.Loader());
    std::vector<GameObject*> answers;
    for (int i = 0; i < 3; ++i)
        source.Load("Box", [&](const std::string&, GameObject* t) { answers.push_back(t); });
    EXPECT_EQ(assets.loads, 1);
    EXPECT_TRUE(answers.empty());
    assets.Release();
    ASSERT_EQ(answers.size(), 3u);
    // Checked before the comparisons, since three null answers would also be equal.
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(answers[2], answers[0]);
    // Later requests are answered at once from the built template.
    source.Load("Box", [&](const std::string&, GameObject* t) { answers.push_back(t); });
    EXPECT_EQ(answers.back(), answers[0]);
    // Holding is still on, so a second load would have waited unanswered; the unchanged count
    // shows that none was started.
    EXPECT_EQ(assets.loads, 1);
}

TEST_F(TemplateSourceTest, WhatCannotBeUsedAnswersNullWithALogLineAndIsTriedAgain) {
    std::string damaged = bytes.substr(0, bytes.size() / 2);
    assets.byName["Damaged"] = std::make_shared<Engine::TextAsset>("Damaged", damaged);
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {{"Missing", "Missing: no such asset"}, {"Damaged", "Damaged: compiled window template"}};
    AssetWindowTemplateSource source(assets.Loader());
    for (const Case& c : cases) {
        // A new recorder for each case, so the line logged for "Missing" cannot count for
        // "Damaged".
        LogLines log;
        int answered = 0;
        for (int attempt = 0; attempt < 2; ++attempt)
            source.Load(c.name, [&](const std::string& name, GameObject* t) {
                EXPECT_EQ(name, c.name);
                EXPECT_EQ(t, nullptr);
                ++answered;
            });
        EXPECT_EQ(answered, 2) << c.name;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, c.logged)) << c.name;
    }
    // Two names, two attempts each: a remembered failure would have left the count at 2.
    EXPECT_EQ(assets.loads, 4) << "failures are not kept";
}

TEST_F(TemplateSourceTest, DestroyedTemplatesGoAtTheFramesEndAndAreBuiltAgainWhenAskedFor) {
    for (const char* name : {"Other", "Kept"})
        assets.byName[name] = std::make_shared<Engine::TextAsset>(name, bytes);
    AssetWindowTemplateSource source(assets.Loader());
    // A Ref reads as null once its object is destroyed, which a raw pointer could not show later
    // on.
    Engine::Ref<GameObject> box = source.TryLoad("Box");
    Engine::Ref<GameObject> other = source.TryLoad("Other");
    Engine::Ref<GameObject> kept = source.TryLoad("Kept");
    ASSERT_TRUE(box.Get() && other.Get() && kept.Get());
    // The names come back sorted, not in the order they were loaded, which was Box, Other, Kept.
    EXPECT_EQ(source.BuiltNames(), (std::vector<std::string>{"Box", "Kept", "Other"}));
    assets.hold = true; // a load in flight is not the source's to drop
    source.Load("Late", {});

    // The argument lists what to keep. Of the three built templates only Kept is on it, so two go;
    // Late is not built yet and does not count.
    EXPECT_EQ(source.DestroyTemplates({"Kept", "Late"}), 2);
    // The cache entry goes at once although the object lives until the frame ends, so a load in
    // the same frame cannot be handed a dying template.
    EXPECT_EQ(source.Cached("Box"), nullptr);
    EXPECT_EQ(source.BuiltNames(), std::vector<std::string>{"Kept"});
    EXPECT_TRUE(box.Get()) << "destroyed at the end of the frame";
    Frame();
    EXPECT_FALSE(box.Get());
    EXPECT_FALSE(other.Get());
    EXPECT_EQ(source.Cached("Kept"), kept.Get());
    EXPECT_EQ(source.DestroyTemplates({"Kept"}), 0);

    // From here new loads are answered inside the Load call, so `rebuilt` is set by the time it
    // returns.
    assets.hold = false;
    GameObject* rebuilt = nullptr;
    source.Load("Box", [&](const std::string&, GameObject* t) { rebuilt = t; });
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(assets.loads, 5) << "Box, Other, Kept, Late, Box again";
    bool lateAnswered = false;
    source.Load("Late", [&](const std::string&, GameObject*) { lateAnswered = true; });
    // With holding off, a new load would have been answered at once. Silence shows that the
    // request joined the one still held.
    EXPECT_FALSE(lateAnswered) << "the load in flight still answers for Late";
    // Registering the asset this late is enough, because Release looks the name up when it
    // answers.
    assets.byName["Late"] = std::make_shared<Engine::TextAsset>("Late", bytes);
    assets.Release();
    EXPECT_TRUE(lateAnswered);
    EXPECT_NE(source.Cached("Late"), nullptr);

    EXPECT_EQ(source.DestroyTemplates(), 3) << "Box, Kept and Late: none kept";
    Frame();
    EXPECT_FALSE(kept.Get());
}

TEST_F(TemplateSourceTest, AnswersArrivingAfterTheSourceIsGoneAreDropped) {
    assets.hold = true;
    bool called = false;
    {
        // The inner scope destroys the source while its callback still sits in `assets.held`, so
        // the release below calls into a source that no longer exists.
        AssetWindowTemplateSource source(assets.Loader());
        source.Load("Box", [&](const std::string&, GameObject*) { called = true; });
    }
    assets.Release();
    EXPECT_FALSE(called);
    EXPECT_TRUE(scene->Roots().empty()) << "nothing was built for a source that is gone";
}

} // namespace
} // namespace Vek::Module::UI::Testing
