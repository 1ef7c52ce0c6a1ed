/*
 * Runs the start-up services through the same process-wide FlowServices table that the flow calls.
 * SetUp registers the types, lets ModuleRoot make a context from a binding text, and only then
 * plugs the services into the table with that context. The tests call the table's entries and look
 * up the context's own instances to steer or check the result. Because the table outlives the
 * fixture, the two entries used here are saved before the plug and put back in TearDown.
 */
#include "core/CoreInjectables.h"
#include "core/ModuleRoot.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "flow/FlowServices.h"
#include "startup/ModelCatalog.h"
#include "startup/PreLoadManager.h"
#include "startup/StartupInjectables.h"
#include "startup/StartupPlug.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

// Stands for the login service: finishes its initialisation a frame after it starts.
class SlowLoginService final : public IModel {
public:
    static inline int initializations = 0;
    void Initialize() override {
        ++initializations;
        state = InitState::Init;
    }
    void Cleanup() override {}
    void Logout() override {}
    InitState Status() const override { return state; }
    // Stays Init after Initialize until a test writes Inited here; no frame count changes it.
    InitState state = InitState::None;
};

// The start-up services reached the way the program reaches them: the context built
// from a binding description, then the plug.
class StartupPlugTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        RegisterInjectables(registry);
        RegisterStartupInjectables(registry);
        AddModel<SlowLoginService>(registry, "Vek.Core.LoginService");
        // The counter is static and would otherwise carry over from an earlier test.
        SlowLoginService::initializations = 0;
        saved = FlowServices::Current().dataInit;
        savedPreload = FlowServices::Current().startPreload.Plugged();

        Engine::GameObject* object = scene.CreateObject("ModuleRoot");
        // Inactive while the component is added, so that bindFile is already set when the object
        // is activated.
        object->SetActive(false);
        root = object->AddComponent<ModuleRoot>(registry);
        root->bindFile = R"({"commands": [{"signal": "Vek.Core.PreLoadFinishSignal",
                                           "command": "Vek.Core.PreLoadFinishCommand", "once": false}]})";
        object->SetActive(true);
        scene.RunFrames(*clock, 1);
        PlugStartupServices(FlowServices::Current(), *root->moduleContext, StartupWiring{});
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the table lets go of the plugged services
        // while the scene and its context still exist.
        FlowServices::Current().dataInit = saved;
        FlowServices::Current().startPreload = savedPreload;
    }

    LogCapture log;
    // Declared before the scene, so it outlives the ModuleRoot that was constructed with it.
    Engine::TypeRegistry registry;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    ModuleRoot* root = nullptr;
    std::shared_ptr<IFlowDataInit> saved;
    std::function<void()> savedPreload;
};

TEST_F(StartupPlugTest, TheDataInitialisationStateDrivesTheListedServicesFoundThroughTheContext) {
    IFlowDataInit& dataInit = *FlowServices::Current().dataInit;
    dataInit.Initialize();
    // No frame has run yet: the service must be started within the Initialize call itself, and
    // once.
    EXPECT_EQ(SlowLoginService::initializations, 1);
    scene.RunFrames(*clock, 3);
    EXPECT_FALSE(dataInit.IsInited()) << "the login service has not finished";
    // Takes effect only if the context hands back the very instance the data initialisation is
    // waiting for.
    root->moduleContext->GetInstance<SlowLoginService>()->state = InitState::Inited;
    scene.RunFrames(*clock, 2);
    EXPECT_TRUE(dataInit.IsInited());
}

TEST_F(StartupPlugTest, TheFlowsPreLoadReachesTheManagerWhoseFinishRunsTheBoundCommand) {
    FlowServices::Current().startPreload();
    // No frame is run after startPreload, so the preload has to finish inside that call.
    EXPECT_TRUE(root->moduleContext->GetInstance<PreLoadManager>()->IsPreLoadFinish());
    EXPECT_TRUE(log.Contains("PreLoadFinishCommand Execute : preLoadManager.IsPreLoadFinish : True"));
}

} // namespace
