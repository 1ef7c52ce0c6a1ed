// Views register with the application context by their own class: the mediators the
// binding pairs with that class come to life with the view and go with it.

#include "UiTestFixture.h"
#include "engine/inject/Context.h"
#include "engine/inject/TypeRegistry.h"
#include "ui/framework/ContextViews.h"
#include "ui/framework/MView.h"

// A named namespace: the registry and the view's run-time class spell it alike.
namespace Vek::Module::UI::ContextViewsKit {

class PairedView : public Engine::CloneableComponent<PairedView, MView> {};
// Differs from PairedView only in its class, which is what the pairing goes by.
class LoneView : public Engine::CloneableComponent<LoneView, MView> {};

struct PairedViewMediator {
    // Static because the binder makes the mediator, leaving the test no instance to hand its log
    // to.
    static inline std::vector<std::string>* log = nullptr;
    PairedView* view = nullptr;
    void Inject(Engine::Injector& in) { view = in.Get<PairedView>().get(); }
    // A view that was not injected is logged as "no view", so the test fails on a text mismatch
    // instead of a null access.
    void OnRegister() { log->push_back("register " + (view ? view->Name() : std::string("no view"))); }
    void OnRemove() { log->push_back("remove " + (view ? view->Name() : std::string("no view"))); }
};

} // namespace Vek::Module::UI::ContextViewsKit

namespace Vek::Module::UI::Testing {
namespace {

using namespace ContextViewsKit;

class ContextViewsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registry.Add<PairedView>("Vek.Module.UI.PairedView");
        registry.Add<PairedViewMediator>("Vek.Module.UI.PairedViewMediator");
        // Registered but left out of the binding below, so its count of 0 comes from the missing
        // pair and not from an unknown class.
        registry.Add<LoneView>("Vek.Module.UI.LoneView");
        context.mediationBinder().Bind<PairedView, PairedViewMediator>();
        PairedViewMediator::log = &log;
        IViewContext::rootContext = &views;
    }
    // Both statics point at members of this fixture, so they are cleared before those members die;
    // a view made by a later test would otherwise reach destroyed objects.
    void TearDown() override {
        IViewContext::rootContext = nullptr;
        PairedViewMediator::log = nullptr;
        UiFixture::TearDown();
    }

    Engine::Context context{false};
    Engine::TypeRegistry registry;
    // Declared after the registry and the context it refers to, so it is destroyed before them.
    ContextViews views{registry, [this] { return &context; }};
    std::vector<std::string> log;
};

TEST_F(ContextViewsTest, AViewIsPairedWithItsClassesMediatorWhenMadeAndLetGoWhenDestroyed) {
    GameObject* paired = GameObject::Create("paired", root);
    auto* view = paired->AddComponent<PairedView>();
    // Checked without running a frame: the pairing happens during AddComponent. The whole list is
    // compared, so a second registration would fail too.
    EXPECT_EQ(log, std::vector<std::string>{"register paired"}) << "handed the view itself";
    EXPECT_EQ(context.mediationBinder().MediatorCount(view), 1u);

    auto* lone = GameObject::Create("lone", root)->AddComponent<LoneView>();
    EXPECT_EQ(context.mediationBinder().MediatorCount(lone), 0u) << "no mediator is paired with its class";

    Engine::Object::DestroyImmediate(paired);
    // DestroyImmediate removes the mediator before it returns, and the view can still give its
    // name at that point. The lone view adds no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"register paired", "remove paired"}));
}

} // namespace
} // namespace Vek::Module::UI::Testing
