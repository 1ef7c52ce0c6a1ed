#include "LogCapture.h"

#include "core/CoreInjectables.h"
#include "core/GameFlow.h"
#include "core/InjectItemAttribute.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "core/StartupSignal.h"
#include "engine/http/HttpClient.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Core {
namespace {

std::vector<std::string> journal;

struct PingSignal : Engine::Signal<> {};
struct AlphaCommand {
    void Execute() { journal.push_back("alpha"); }
};
struct BetaCommand {
    void Execute() { journal.push_back("beta"); }
};
struct StartupStandIn {
    void Execute() { journal.push_back("StartupCommand"); }
};
struct Model {};
struct PlainClass {};

// Stand-ins for services of other subsystems: each stores itself as its class's
// single instance, like the scene components they stand for.
template <const char* Name>
struct StandInService {
    static StandInService* instance;
    std::shared_ptr<ModuleRoot> root;
    void Inject(Engine::Injector& in) { root = in.Get<ModuleRoot>(); }
    void PostConstruct() {
        journal.push_back(std::string(Name) + (root ? ".PostConstruct(root)" : ".PostConstruct"));
    }
};
template <const char* Name>
StandInService<Name>* StandInService<Name>::instance = nullptr;

constexpr char kPacketManager[] = "PacketManager";
constexpr char kDataManager[] = "DataManager";
constexpr char kBattleManager[] = "BattleManager";
using PacketManagerStandIn = StandInService<kPacketManager>;
using DataManagerStandIn = StandInService<kDataManager>;
using BattleManagerStandIn = StandInService<kBattleManager>;

// A fetch that finishes after a given number of polls.
class ScriptedRequest : public Engine::IHttpRequest {
public:
    ScriptedRequest(int polls, std::string text, std::string error)
        : polls_(polls), text_(std::move(text)), error_(std::move(error)) {}
    bool IsDone() override { return polls_-- <= 0; }
    const std::string& Error() const override { return error_; }
    const std::string& Text() const override { return text_; }
    long StatusCode() const override { return error_.empty() ? 200 : 500; }
    std::string ResponseHeader(std::string_view) const override { return {}; }
    std::uint64_t BytesReceived() const override { return text_.size(); }
    std::int64_t BytesExpected() const override { return static_cast<std::int64_t>(text_.size()); }
    void Dispose() override {}

private:
    int polls_;
    std::string text_;
    std::string error_;
};

class ScriptedHttp : public Engine::IHttpClient {
public:
    std::unique_ptr<Engine::IHttpRequest> Get(const std::string& url, const Engine::HttpOptions&) override {
        asked.push_back(url);
        return std::make_unique<ScriptedRequest>(polls, text, error);
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string&, const Engine::HttpForm&,
                                                   const Engine::HttpOptions&) override {
        return nullptr;
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string&, std::string, const Engine::HttpHeaders&,
                                                  const Engine::HttpOptions&) override {
        return nullptr;
    }
    std::vector<std::string> asked;
    int polls = 0;
    std::string text;
    std::string error;
};

std::string Commands(const std::vector<std::pair<std::string, bool>>& entries) {
    std::string json = R"({"commands": [)";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        json += (i ? "," : "") + std::string(R"({"signal": "Vek.Test.PingSignal", "command": ")") +
                entries[i].first + R"(", "once": )" + (entries[i].second ? "true" : "false") + "}";
    }
    return json + "]}";
}

class ModuleContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        clock = Engine::Time::UseVirtualClock();
        RegisterInjectables(registry);
        registry.Add<PingSignal>("Vek.Test.PingSignal");
        registry.Add<AlphaCommand>("Vek.Test.AlphaCommand");
        registry.Add<BetaCommand>("Vek.Test.BetaCommand");
        registry.Add<StartupStandIn>("Vek.Core.StartupCommand");
        registry.Add<Model>("Vek.Test.Model", InjectItemAttribute{.single = true});
        registry.Add<PlainClass>("Vek.Test.PlainClass");
        registry.AddExisting<PacketManagerStandIn>("Vek.Core.PacketManager",
                                                   [] { return PacketManagerStandIn::instance; });
        registry.AddExisting<DataManagerStandIn>("Vek.Core.DataManager",
                                                 [] { return DataManagerStandIn::instance; });
        registry.AddExisting<BattleManagerStandIn>("Vek.Module.Battle.BattleManager",
                                                   [] { return BattleManagerStandIn::instance; });
        PacketManagerStandIn::instance = &packetManager;
        DataManagerStandIn::instance = &dataManager;
        BattleManagerStandIn::instance = nullptr;
    }
    void TearDown() override {
        PacketManagerStandIn::instance = nullptr;
        DataManagerStandIn::instance = nullptr;
        BattleManagerStandIn::instance = nullptr;
    }

    // Makes the root with the shipped description `bindFile` and runs its first frame.
    ModuleRoot& Start(std::optional<std::string> bindFile, std::string injecturl = {}, int frames = 1) {
        Engine::GameObject* object = scene.CreateObject("ModuleRoot");
        object->SetActive(false);
        root = object->AddComponent<ModuleRoot>(registry);
        root->bindFile = std::move(bindFile);
        root->injecturl = std::move(injecturl);
        root->httpClient = &http;
        object->SetActive(true);
        scene.RunFrames(*clock, frames);
        return *root;
    }
    Engine::InjectionBinder& Binder() { return root->moduleContext->injectionBinder(); }
    std::vector<std::string> Ping(int times) {
        journal.clear();
        for (int i = 0; i < times; ++i) root->DispatchSignal<PingSignal>();
        return journal;
    }

    Testing::LogCapture log;
    Engine::TypeRegistry registry;
    ScriptedHttp http;
    PacketManagerStandIn packetManager;
    DataManagerStandIn dataManager;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    ModuleRoot* root = nullptr;
};

TEST_F(ModuleContextTest, TwoCommandEntriesForOneSignalBothRunOnEveryDispatch) {
    Start(Commands({{"Vek.Test.AlphaCommand", false}, {"Vek.Test.BetaCommand", false}}));
    EXPECT_EQ(Ping(2), (std::vector<std::string>{"alpha", "beta", "alpha", "beta"}));
}

TEST_F(ModuleContextTest, OnceOnEitherEntryMakesTheWholeBindingFireOnce) {
    for (bool onceOnFirst : {true, false}) {
        SCOPED_TRACE(onceOnFirst ? "once on the first entry" : "once on the second entry");
        scene.UnloadSceneObjects();
        scene.RunFrames(*clock, 1);
        Start(Commands({{"Vek.Test.AlphaCommand", onceOnFirst}, {"Vek.Test.BetaCommand", !onceOnFirst}}));
        EXPECT_EQ(Ping(3), (std::vector<std::string>{"alpha", "beta"}));
    }
}

TEST_F(ModuleContextTest, InjectionEntriesBindByValueAndName) {
    using Engine::BindingKind;
    const struct {
        const char* entry;
        Engine::TypeId type;
        const char* name;
        std::optional<BindingKind> kind; // of the binding under `name`; none = nothing bound
        bool toRoot;
    } cases[] = {
        {R"({"type": "Vek.Test.Model", "value": 0})", Engine::TypeIdOf<Model>(), "",
         BindingKind::NewPerRequest, false},
        {R"({"type": "Vek.Test.Model", "value": 1})", Engine::TypeIdOf<Model>(), "", BindingKind::Single,
         false},
        {R"({"type": "Vek.Test.Model", "name": "main", "value": 1})", Engine::TypeIdOf<Model>(), "main",
         std::nullopt, false},
        {R"({"type": "Vek.Test.Model", "name": "main", "value": 0})", Engine::TypeIdOf<Model>(), "main",
         std::nullopt, false},
        {R"({"type": "Vek.Test.Model", "value": 7})", Engine::TypeIdOf<Model>(), "", std::nullopt, false},
        // The root stands only for its own class, never for an unrelated one.
        {R"({"type": "Vek.Test.Model", "value": 2})", Engine::TypeIdOf<Model>(), "", std::nullopt, false},
        {R"({"type": "Vek.Core.ModuleRoot", "name": "main", "value": 2})", Engine::TypeIdOf<ModuleRoot>(),
         "main", BindingKind::Value, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        scene.UnloadSceneObjects();
        scene.RunFrames(*clock, 1);
        Start(std::string(R"({"injections": [)") + c.entry + "]}");
        const BindingKind* kind = Binder().KindOf(c.type, c.name);
        ASSERT_EQ(kind != nullptr, c.kind.has_value());
        if (c.kind) {
            EXPECT_EQ(*kind, *c.kind);
        }
        if (c.toRoot) {
            EXPECT_EQ(Binder().GetInstance(c.type, c.name).get(), root);
        }
        // (The root's unnamed binding is one of the fixed ones.)
        if (!std::string_view(c.name).empty() && c.type == Engine::TypeIdOf<Model>()) {
            EXPECT_FALSE(Binder().HasBinding(c.type)) << "a named entry must not bind the unnamed slot";
        }
    }
}

TEST_F(ModuleContextTest, FixedBindingsReplaceTheDescriptions) {
    auto* flow = scene.CreateObject("GameFlow")->AddComponent<GameFlow>();
    Start(R"({"injections": [{"type": "Vek.Core.GameFlow", "value": 0},
                             {"type": "Vek.Module.Battle.BattleManager", "value": 1}]})");
    EXPECT_EQ(ModuleContext::GetInstance<GameFlow>().get(), flow);
    EXPECT_EQ(ModuleContext::GetInstance<GameFlow>().get(), flow);
    // No battle manager exists yet: its fixed binding leaves it unbound rather than keep the description's.
    EXPECT_FALSE(Binder().HasBinding(Engine::TypeIdOf<BattleManagerStandIn>()));
    EXPECT_EQ(ModuleContext::GetInstance<ModuleRoot>().get(), root);
    EXPECT_EQ(ModuleContext::GetInstance<ModuleContext>().get(), root->moduleContext.get());
}

TEST_F(ModuleContextTest, StartBindsInjectsThenDispatchesStartupOnce) {
    Start(R"({"commands": [{"signal": "Vek.Core.StartupSignal", "command": "Vek.Core.StartupCommand"}]})", {},
          5);
    // Injection sees the fixed bindings; DataManager is injected without being bound.
    EXPECT_EQ(journal, (std::vector<std::string>{"PacketManager.PostConstruct(root)",
                                                 "DataManager.PostConstruct(root)", "StartupCommand"}));
    EXPECT_FALSE(Binder().HasBinding(Engine::TypeIdOf<DataManagerStandIn>()));

    std::vector<std::string> startLines;
    for (const std::string& line : log.Messages()) {
        for (const char* prefix : {"ModuleRoot Awake ===> ", "bindInjections start===>",
                                   "bindInjections end===>", "DispatchSignal<StartupSignal> ===>"}) {
            if (line.starts_with(prefix)) startLines.push_back(prefix);
        }
    }
    EXPECT_EQ(startLines, (std::vector<std::string>{"ModuleRoot Awake ===> ", "ModuleRoot Awake ===> ",
                                                    "bindInjections start===>", "bindInjections end===>",
                                                    "DispatchSignal<StartupSignal> ===>"}));
}

TEST_F(ModuleContextTest, UnknownClassNamesAreReportedAndSkipped) {
    Start(
        R"({"injections": [{"type": "Vek.Nowhere.Service", "value": 1}, {"type": "Vek.Test.Model", "value": 1}],
              "mediators": [{"view": "Vek.Nowhere.View", "mediator": "Vek.Test.AlphaCommand"}],
              "commands": [{"signal": "Vek.Test.PingSignal", "command": "Vek.Nowhere.Command", "once": true},
                           {"signal": "Vek.Nowhere.Signal", "command": "Vek.Test.BetaCommand"},
                           {"signal": "Vek.Test.PingSignal", "command": "Vek.Test.AlphaCommand"}]})");
    EXPECT_TRUE(Binder().HasBinding(Engine::TypeIdOf<Model>()));
    EXPECT_EQ(Ping(2), (std::vector<std::string>{"alpha", "alpha"}))
        << "the skipped entry's once must not apply";
    for (const char* name :
         {"Vek.Nowhere.Service", "Vek.Nowhere.View", "Vek.Nowhere.Command", "Vek.Nowhere.Signal"})
        EXPECT_TRUE(log.Contains(name)) << name;
    // Services of the fixed lists that nobody registered are reported too.
    EXPECT_TRUE(log.Contains("Vek.Core.SocketManager"));
}

TEST_F(ModuleContextTest, FetchedDescriptionIsTakenOnlyOverHttpsAndWhenItNamesRegisteredClasses) {
    const std::string shipped = Commands({{"Vek.Test.AlphaCommand", false}});
    const std::string fetched = Commands({{"Vek.Test.BetaCommand", false}});
    const struct {
        const char* what;
        const char* url;
        std::string text;
        std::string error;
        bool asked;
        const char* runs;
        const char* logged;
    } cases[] = {
        {"accepted", "https://bind.example/bind.json", fetched, "", true, "beta", nullptr},
        {"plain http", "http://bind.example/bind.json", fetched, "", false, "alpha", "only https"},
        {"other scheme", "file:///tmp/bind.json", fetched, "", false, "alpha", "only https"},
        {"failed fetch", "https://bind.example/bind.json", fetched, "HTTP 404", true, "alpha",
         "fetch failed"},
        {"unreadable", "https://bind.example/bind.json", "<html>", "", true, "alpha", "unreadable"},
        {"unregistered command", "https://bind.example/bind.json", Commands({{"Vek.Evil.Command", false}}),
         "", true, "alpha", "\"Vek.Evil.Command\" is not a registered class"},
        {"not injectable", "https://bind.example/bind.json",
         R"({"injections": [{"type": "Vek.Test.PlainClass", "value": 1}]})", "", true, "alpha",
         "\"Vek.Test.PlainClass\" is not injectable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene.UnloadSceneObjects();
        scene.RunFrames(*clock, 1);
        http.asked.clear();
        http.text = c.text;
        http.error = c.error;
        http.polls = 3;
        Start(shipped, c.url, 1);
        EXPECT_EQ(http.asked.size(), c.asked ? 1u : 0u);
        scene.RunFrames(*clock, 4); // the start routine waits across frames for the fetch
        EXPECT_EQ(Ping(1), std::vector<std::string>{c.runs});
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
            EXPECT_TRUE(log.Contains("the shipped description is kept"));
        }
    }
}

TEST_F(ModuleContextTest, ContextStartsOnlyOnceTheFetchHasFinished) {
    http.text = Commands({{"Vek.Test.BetaCommand", false}});
    http.polls = 3;
    Start(std::nullopt, "https://bind.example/bind.json", 2);
    EXPECT_FALSE(log.Contains("bindInjections start===>"));
    scene.RunFrames(*clock, 3);
    EXPECT_TRUE(log.Contains("bindInjections start===>"));
    EXPECT_EQ(Ping(1), std::vector<std::string>{"beta"});
}

// The battle manager as the deferred object carries it: it stores itself when it wakes.
struct DeferredBattle : Engine::CloneableComponent<DeferredBattle> {
    static DeferredBattle* instance;
    std::shared_ptr<ModuleRoot> root;
    void Inject(Engine::Injector& in) { root = in.Get<ModuleRoot>(); }
    void PostConstruct() { journal.push_back(root ? "battle.PostConstruct(root)" : "battle.PostConstruct"); }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
DeferredBattle* DeferredBattle::instance = nullptr;

TEST_F(ModuleContextTest, InitDeferMakesTheDeferredObjectThenBindsAndInjectsItsBattleManager) {
    registry.AddExisting<DeferredBattle>("Vek.Module.Battle.BattleManager",
                                         [] { return DeferredBattle::instance; });
    Engine::GameObject* deferTemplate = scene.CreateObject("Defer");
    deferTemplate->SetActive(false);
    deferTemplate->AddComponent<DeferredBattle>();
    Start(std::nullopt);
    EXPECT_EQ(ModuleContext::GetInstance<DeferredBattle>(), nullptr);

    root->defer = deferTemplate;
    journal.clear();
    Engine::GameObject* made = root->InitDefer();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), root->GetGameObject());
    EXPECT_EQ(ModuleContext::GetInstance<DeferredBattle>().get(), made->GetComponent<DeferredBattle>());
    EXPECT_EQ(journal, std::vector<std::string>{"battle.PostConstruct(root)"});
    EXPECT_TRUE(log.Contains("DeferMapping start ===> "));
    EXPECT_TRUE(log.Contains("DeferMapping end ===> "));
    EXPECT_EQ(root->moduleContext->GetComponentFromContextView<DeferredBattle>(),
              made->GetComponent<DeferredBattle>());
}

TEST_F(ModuleContextTest, RootFixesFrameRateAndDevice) {
    Start(std::nullopt);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Application::VSyncCount(), 0);
    EXPECT_EQ(root->Device(), "android");
    EXPECT_FALSE(root->bLimitMemoryUsage());
    EXPECT_EQ(ModuleRoot::instance, root);
}

} // namespace
} // namespace Vek::Core
