/*
 * Drives the start-up walk over a list of services and checks which services run, in what order
 * and in which frame. Services reach the walk either through BuildList, which asks a resolver over
 * a filled registry, binder and catalog, or by being pushed straight onto its list. Initialize
 * starts the walk, the test then advances it frame by frame, and the fakes write each call into a
 * shared journal that the expectations filter by operation. Later tests cover the final agreement
 * steps, restarts, failing services, and the command that can start services outside the walk.
 */
#include "StartupFakes.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "startup/ModelCatalog.h"
#include "startup/ModuleInitializeCommand.h"
#include "startup/ModuleInitializeService.h"
#include "startup/ServiceLists.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace Vek;
using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

// Keeps the journal lines that end with `call` and cuts off that word and the one separator before
// it. With "Initialize", the 15 characters of "Late Initialize" become 15 - 10 - 1 = 4, leaving
// "Late". Order and duplicates survive, so a result also shows repeated starts.
Journal Only(const Journal& journal, std::string_view call) {
    Journal out;
    for (const std::string& line : journal) {
        if (line.ends_with(call)) out.push_back(line.substr(0, line.size() - call.size() - 1));
    }
    return out;
}

// A distinct class per list slot, since the registry and the binder key by type.
template <std::size_t N>
struct Numbered : FakeService {};

// What a ModelResolver needs, filled with fakes. Registered services keep a raw pointer to this
// journal, so the installation has to outlive their calls unless a test points them elsewhere.
struct Installation {
    Engine::TypeRegistry registry;
    Engine::InjectionBinder binder;
    ModelCatalog catalog;
    Journal journal;

    // The comma fold runs Register for the indices from left to right. Each index has to lie
    // inside DataInitServiceNames(), because Register uses it as a subscript.
    template <std::size_t... N>
    void RegisterAll(std::index_sequence<N...>) {
        (Register<N>(), ...);
    }
    template <std::size_t N>
    void Register() {
        const std::string name(DataInitServiceNames()[N]);
        catalog.Add<Numbered<N>>(name);
        registry.Add<Numbered<N>>(name, Engine::InjectableInfo{.single = true});
        auto service = binder.GetInstance<Numbered<N>>();
        // The binder is asked first and a single binding is added only when it has nothing to
        // give, so the instance named below is the one that later requests for the type share.
        if (!service) {
            binder.BindSingle<Numbered<N>>();
            service = binder.GetInstance<Numbered<N>>();
        }
        service->name = name;
        service->journal = &journal;
    }
};

// The service under test together with the host that plays its frames. The text table port
// captures `this`, so a copied Walk would still count its reads on the original.
struct Walk {
    ModuleInitializeService service;
    RoutineHost host;
    Journal journal;
    int textTableReads = 0;

    Walk() {
        // The walk's routine runs on this runner, which is why a test moves it forward with
        // host.Frame().
        service.mroot = host.runner;
        service.ports.readTextTable = [this] { ++textTableReads; };
    }
    // Goes around BuildList by appending to the service list directly, so the order of the Add
    // calls is the start order. With `atOnce` false the fake stays unfinished until the test calls
    // Finish on the returned pointer.
    std::shared_ptr<FakeService> Add(const std::string& name, bool atOnce = true) {
        auto fake = std::make_shared<FakeService>(name, &journal, atOnce);
        service.initmod.push_back({name, fake});
        return fake;
    }
};

TEST(DataInit, EveryListedServiceThatFinishesAtOnceStartsInTheFirstFrameInListOrderAndTheWalkEndsInTheNext) {
    Installation installation;
    // It has to be a compile-time constant to build the index sequence. The assertion ties it to
    // the real list first, and a mismatch ends the test before RegisterAll could read past the
    // names.
    constexpr std::size_t kListLength = 94;
    ASSERT_EQ(DataInitServiceNames().size(), kListLength);
    installation.RegisterAll(std::make_index_sequence<kListLength>{});
    ModelResolver resolver(installation.registry, installation.binder, installation.catalog);
    Walk walk;
    walk.service.BuildList(resolver);
    // The downcast holds because RegisterAll registered nothing but Numbered classes, which derive
    // from FakeService. Moving the journal pointers to the walk lets its journal receive the
    // starts.
    for (auto& entry : walk.service.initmod) static_cast<FakeService&>(*entry.model).journal = &walk.journal;

    walk.service.Initialize();
    const Journal expected(DataInitServiceNames().begin(), DataInitServiceNames().end());
    EXPECT_EQ(Only(walk.journal, "Initialize"), expected);
    // Even with nothing left to wait for, the walk reports its end only in a later frame, so the
    // status is read on both sides of Frame().
    EXPECT_EQ(walk.service.Status(), InitState::Init);
    walk.host.Frame();
    EXPECT_EQ(walk.service.Status(), InitState::Inited);
    EXPECT_EQ(walk.textTableReads, 1);
}

// A and Late start inside Initialize, since A finishes at once. Finish alone starts nothing: the
// next frame notices it and starts C, and the frame after that ends the walk.
TEST(DataInit, AServiceThatFinishesLaterHoldsTheNextOneUntilTheFrameAfterItFinished) {
    Walk walk;
    walk.Add("A");
    auto late = walk.Add("Late", false);
    walk.Add("C");
    walk.service.Initialize();
    EXPECT_EQ(Only(walk.journal, "Initialize"), (Journal{"A", "Late"}));

    walk.host.Frame();
    walk.host.Frame();
    EXPECT_EQ(Only(walk.journal, "Initialize"), (Journal{"A", "Late"}))
        << "the chain waits for the late service";
    late->Finish();
    EXPECT_EQ(Only(walk.journal, "Initialize"), (Journal{"A", "Late"}));
    walk.host.Frame();
    EXPECT_EQ(Only(walk.journal, "Initialize"), (Journal{"A", "Late", "C"}));
    EXPECT_EQ(walk.service.Status(), InitState::Init) << "the end comes one frame after the last start";
    walk.host.Frame();
    EXPECT_EQ(walk.service.Status(), InitState::Inited);
}

// An unfinished service blocks the walk without a time limit in these 30 frames: "Never" is not
// started and the status stays at Init.
TEST(DataInit, AServiceThatNeverFinishesKeepsTheWalkWaiting) {
    Walk walk;
    walk.Add("Stuck", false);
    walk.Add("Never");
    walk.service.Initialize();
    for (int frame = 0; frame < 30; ++frame) walk.host.Frame();
    EXPECT_EQ(Only(walk.journal, "Initialize"), Journal{"Stuck"});
    EXPECT_EQ(walk.service.Status(), InitState::Init);
}

// One pair of stored and current agreement versions with the outcome expected from the final
// steps.
struct AgreementCase {
    // Used as the suffix of the generated test name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    int stored;
    int current;
    bool agreed;       // the platform is told the agreement was accepted
    bool updateWindow; // the agreement-update window opens and the opened mark is reset
};

class Agreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(Agreement, TheFinalStepsCompareTheStoredWithTheCurrentVersion) {
    const AgreementCase& c = GetParam();
    Walk walk;
    // The opened mark starts at 1, so a reset to 0 can be told apart from a mark that was left
    // alone.
    std::map<std::string, int> prefs{{"agreed-version", c.stored}, {"agreement-opened", 1}};
    Journal calls;
    DataInitPorts& ports = walk.service.ports;
    ports.setLoginEntries = [&] { calls.push_back("SetLoginEntries"); };
    ports.agreementConstants = [&] {
        return AgreementConstants{"agreed-version", "agreement-opened", c.current};
    };
    ports.readPrefInt = [&](const std::string& key) { return prefs[key]; };
    ports.writePrefInt = [&](const std::string& key, int value) { prefs[key] = value; };
    ports.agreeProto = [&](const std::string& agreed) { calls.push_back("AgreeProto " + agreed); };
    ports.callUpdateAgreementView = [&] { calls.push_back("CallUpdateAgreementView"); };
    // No service was added, so the walk has nothing to wait for and one frame is enough to reach
    // the final steps.
    walk.service.Initialize();
    walk.host.Frame();

    // Comparing whole journals checks the order as well: login entries first, then the acceptance,
    // then the update window. It also catches an extra call.
    Journal expected{"SetLoginEntries"};
    if (c.agreed) expected.push_back("AgreeProto true");
    if (c.updateWindow) expected.push_back("CallUpdateAgreementView");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(prefs["agreement-opened"], c.updateWindow ? 0 : 1);
    EXPECT_EQ(walk.service.Status(), InitState::Inited);
}

// In these rows acceptance is reported whenever the stored version is not 0. The window needs a
// stored version below the current one and a current version above 1: 0 against 2 and 2 against 3
// open it, while 0 against 1 and 4 against 3 do not.
INSTANTIATE_TEST_SUITE_P(Versions, Agreement,
                         ::testing::Values(AgreementCase{"NeverAgreedFirstVersion", 0, 1, false, false},
                                           AgreementCase{"NeverAgreedNoVersion", 0, 0, false, false},
                                           AgreementCase{"NeverAgreedSecondVersion", 0, 2, false, true},
                                           AgreementCase{"AgreedToTheCurrentOne", 2, 2, true, false},
                                           AgreementCase{"AgreedToAnOlderOne", 2, 3, true, true},
                                           AgreementCase{"AgreedToANewerOne", 4, 3, true, false},
                                           AgreementCase{"AgreedWhileTheCurrentIsOne", 1, 1, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The exception leaves the port during the final steps. Its text has to reach the log, and the
// status must still become Inited, or whoever waits for the end would wait forever.
TEST(DataInit, AFailingFinalStepStillEndsTheInitialisation) {
    LogCapture log;
    Walk walk;
    walk.service.ports.setLoginEntries = [] { throw std::runtime_error("no SDK"); };
    walk.service.Initialize();
    walk.host.Frame();
    EXPECT_EQ(walk.service.Status(), InitState::Inited);
    EXPECT_TRUE(log.Contains("no SDK"));
}

TEST(DataInit, InitializeAfterCleanupReadsTheTextTableAgainAndStartsAtTheFirstService) {
    Walk walk;
    walk.Add("First");
    auto late = walk.Add("Second", false);
    walk.service.Initialize();
    late->Finish();
    walk.host.Frame();
    walk.host.Frame();
    ASSERT_EQ(walk.service.Status(), InitState::Inited);

    walk.service.Cleanup();
    EXPECT_EQ(walk.service.Status(), InitState::Inited) << "Cleanup leaves the service's own status";
    // In the second run this service finishes at once, so both starts fall inside Initialize and a
    // single frame completes the walk.
    late->atOnce = true;
    // Drops the lines of the first run and of Cleanup, so the check below sees only the new
    // starts.
    walk.journal.clear();
    walk.service.Initialize();
    EXPECT_EQ(walk.textTableReads, 2);
    EXPECT_EQ(Only(walk.journal, "Initialize"), (Journal{"First", "Second"}));
    walk.host.Frame();
    EXPECT_EQ(walk.service.Status(), InitState::Inited);
}

// Both calls start First and Late, which gives the doubled pair in the journal. After Finish only
// the newer walk may go on: if the earlier one were still alive, "Last" would appear twice.
TEST(DataInit, InitializeDuringAWalkRestartsItAndTheEarlierWalkStartsNothingMore) {
    Walk walk;
    walk.Add("First");
    auto late = walk.Add("Late", false);
    walk.Add("Last");
    walk.service.Initialize();
    walk.service.Initialize();
    late->Finish();
    walk.host.Frame();
    walk.host.Frame();
    EXPECT_EQ(Only(walk.journal, "Initialize"), (Journal{"First", "Late", "First", "Late", "Last"}));
    EXPECT_EQ(walk.service.Status(), InitState::Inited);
}

TEST(DataInit, AFailingCleanupOrLogoutIsReportedAndTheOtherServicesAreStillVisited) {
    // Pointers to members let the same steps run for both operations, and the name doubles as the
    // journal word and the start of the log message.
    const std::pair<const char*, void (ModuleInitializeService::*)()> operations[] = {
        {"Cleanup", &ModuleInitializeService::Cleanup},
        {"Logout", &ModuleInitializeService::Logout},
    };
    for (const auto& [operation, call] : operations) {
        SCOPED_TRACE(operation);
        LogCapture log;
        Walk walk;
        int rulesCleaned = 0;
        walk.service.ports.cleanRules = [&] { ++rulesCleaned; };
        walk.Add("A");
        walk.Add("Broken")->failing = true;
        walk.Add("C");
        (walk.service.*call)();
        EXPECT_EQ(Only(walk.journal, operation), (Journal{"A", "Broken", "C"}));
        EXPECT_EQ(walk.service.LastFailures(), Journal{"Broken: boom"});
        EXPECT_TRUE(log.Contains(std::string(operation) + " failed for 1 service(s)"));
        // The string_view makes this a comparison of text; two plain character pointers would be
        // compared by address. Only Cleanup is expected to clean the rules.
        EXPECT_EQ(rulesCleaned, std::string_view(operation) == "Cleanup" ? 1 : 0);
    }
}

class Unrelated {};
struct Elsewhere : FakeService {};
struct Present : FakeService {};

TEST(DataInit, NamesThatLeadToNoServiceAreSkippedWithOneLineEach) {
    LogCapture log;
    Installation installation;
    installation.catalog.Add<Present>("Vek.Core.ConfigManager");
    installation.registry.Add<Present>("Vek.Core.ConfigManager", Engine::InjectableInfo{.single = true});
    // A feature library that put its class in another namespace is still found.
    installation.catalog.Add<Elsewhere>("Vek.Module.Login.LoginService");
    installation.registry.Add<Elsewhere>("Vek.Module.Login.LoginService",
                                         Engine::InjectableInfo{.single = true});
    // A registered class without the service life cycle is not started.
    installation.registry.Add<Unrelated>("Vek.Module.Item.ItemModel", Engine::InjectableInfo{.single = true});
    ModelResolver resolver(installation.registry, installation.binder, installation.catalog);
    ModuleInitializeService service;
    service.BuildList(resolver);

    Journal names;
    for (const auto& entry : service.initmod) names.push_back(entry.name);
    // The entry keeps the name from the list, "Vek.Core.LoginService", although its class was
    // found under the Login namespace. ItemModel is absent because its class lacks the life cycle.
    EXPECT_EQ(names, (Journal{"Vek.Core.ConfigManager", "Vek.Core.LoginService"}));
    EXPECT_TRUE(log.Contains("Vek.Core.LoginService is registered as Vek.Module.Login.LoginService"));
    EXPECT_TRUE(log.Contains("Vek.Module.Item.ItemModel does not follow the service life cycle"));
    // Each comparison adds 0 or 1, so this counts matching messages. Contains could not tell one
    // line from several.
    int notBuilt = 0;
    for (const std::string& message : log.Messages())
        notBuilt += message.find("Vek.Module.Guild.CartService is not part") != std::string::npos;
    EXPECT_EQ(notBuilt, 1);
}

// A scene component with the life cycle that does not derive from IModel, like the
// configuration manager; it stores its one instance itself.
struct ComponentManager {
    static inline ComponentManager* instance = nullptr;
    void Initialize() { state = InitState::Inited; }
    void Cleanup() { ++cleanups; }
    void Logout() {}
    InitState Status() const { return state; }
    InitState state = InitState::None;
    int cleanups = 0;
};

TEST(DataInit, AComponentWithTheLifeCycleButNoModelBaseIsWalkedThroughItsExistingInstance) {
    LogCapture log;
    ComponentManager manager;
    // The registry entry reads this pointer through its lambda, so it is set before BuildList
    // resolves the name.
    ComponentManager::instance = &manager;
    Installation installation;
    installation.catalog.Add<ComponentManager>("Vek.Core.ConfigManager");
    installation.registry.AddExisting<ComponentManager>("Vek.Core.ConfigManager",
                                                        [] { return ComponentManager::instance; });
    ModelResolver resolver(installation.registry, installation.binder, installation.catalog);
    Walk walk;
    walk.service.BuildList(resolver);
    ASSERT_EQ(walk.service.initmod.size(), 1u);
    walk.service.Initialize();
    walk.host.Frame();
    EXPECT_EQ(manager.Status(), InitState::Inited);
    EXPECT_EQ(walk.service.Status(), InitState::Inited);
    walk.service.Cleanup();
    EXPECT_EQ(manager.cleanups, 1);
    // The static pointer refers to a local object, so it is cleared before that object goes out of
    // scope.
    ComponentManager::instance = nullptr;
}

TEST(DataInit, TheSignalDrivenPathInitialisesItsServicesOnlyWhileTheListHasNotStarted) {
    LogCapture log;
    Walk walk;
    auto service = std::make_shared<FakeService>("QuestManager", &walk.journal);
    // The Walk owns the service as a plain member, so this shared pointer gets a deleter that does
    // nothing; the default one would delete an object that was not allocated with new.
    auto dataInit = std::shared_ptr<ModuleInitializeService>(&walk.service, [](auto*) {});
    // The status is set by hand, without running a walk. With None the command starts its service
    // once; with Init it must leave it alone.
    for (const InitState before : {InitState::None, InitState::Init}) {
        walk.journal.clear();
        dataInit->status = before;
        ModuleInitializeCommand command;
        command.dataInit = dataInit;
        command.services = {{"QuestManager", service}};
        command.Execute();
        EXPECT_EQ(Only(walk.journal, "Initialize").size(), before == InitState::None ? 1u : 0u);
    }
}

} // namespace
