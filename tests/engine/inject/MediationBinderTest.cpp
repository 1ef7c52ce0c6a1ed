/*
 * Checks that registering a view builds the mediators bound to its type and that removing the
 * view, or destroying the context, lets them go. SetUp binds two mediators to PanelView and none
 * to OtherView. The mediators write what happens to them into the shared events list, and the
 * tests compare that list or ask for the mediator count.
 */
#include "engine/inject/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

// Lives at file scope because the binder creates the mediators, which leaves them no path to the
// fixture. SetUp clears it, since entries written while an earlier fixture is torn down would
// otherwise remain.
std::vector<std::string> events;

struct Model {
    std::string title = "model";
};
struct PanelView {
    std::string name;
};
struct OtherView {};

struct PanelMediator {
    PanelView* view = nullptr;
    std::shared_ptr<Model> model;
    // Has to run before OnRegister, which reads through both pointers. The view is kept as a raw
    // pointer, so the mediator does not own it.
    void Inject(Injector& in) {
        view = in.Get<PanelView>().get();
        model = in.Get<Model>();
    }
    void OnRegister() { events.push_back("register " + view->name + " " + model->title); }
    void OnRemove() { events.push_back("remove " + view->name); }
};
struct LogMediator {
    void OnRegister() { events.push_back("log"); }
};

class MediationBinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        context.injectionBinder().BindSingle<Model>();
        context.mediationBinder().Bind<PanelView, PanelMediator>();
        context.mediationBinder().Bind<PanelView, LogMediator>();
    }
    // Views outlive the context, as scene views outlive nothing they are registered with.
    PanelView a{"a"}, b{"b"};
    OtherView other;
    // Declared after the views so that it is destroyed before them: releasing a view that is still
    // registered calls OnRemove, which reads the view's name.
    Context context;
};

TEST_F(MediationBinderTest, MediatorsComeAndGoWithTheirView) {
    MediationBinder& mediation = context.mediationBinder();
    mediation.RegisterView(a);
    mediation.RegisterView(b);
    EXPECT_EQ(mediation.MediatorCount(&a), 2u);
    mediation.RemoveView(&a);
    EXPECT_EQ(mediation.MediatorCount(&a), 0u);
    // Mediators register in the order they were bound. Removing a adds one entry, not two, because
    // LogMediator has no OnRemove.
    EXPECT_EQ(events,
              (std::vector<std::string>{"register a model", "log", "register b model", "log", "remove a"}));
}

TEST_F(MediationBinderTest, UnboundViewsAndRepeatedRegistrationsMakeNothing) {
    MediationBinder& mediation = context.mediationBinder();
    mediation.RegisterView(other);
    mediation.RegisterView(a);
    mediation.RegisterView(a);
    mediation.RemoveView(&other);
    EXPECT_EQ(mediation.MediatorCount(&other), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"register a model", "log"}));
}

TEST_F(MediationBinderTest, ViewsStillRegisteredAreReleasedWithTheContext) {
    {
        Context local;
        local.injectionBinder().BindSingle<Model>();
        local.mediationBinder().Bind<PanelView, PanelMediator>();
        local.mediationBinder().RegisterView(a);
    }
    EXPECT_EQ(events.back(), "remove a");
}

} // namespace
} // namespace Vek::Engine
