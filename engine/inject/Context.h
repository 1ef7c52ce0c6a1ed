#pragma once
// A context owns the three binders. Starting it maps the bindings, runs the steps
// after binding and, when automatic start is on, launches. The first context made
// is the first context: the one a global service locator asks.

#include "engine/inject/CommandBinder.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/MediationBinder.h"

namespace Vek::Engine {

class Context {
public:
    explicit Context(bool autoStart = true);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context* First();

    // Runs once; later calls do nothing.
    void Start();
    bool IsStarted() const { return started_; }

    InjectionBinder& injectionBinder() { return injection_; }
    MediationBinder& mediationBinder() { return mediation_; }
    CommandBinder& commandBinder() { return commands_; }

protected:
    virtual void MapBindings() {}
    virtual void PostBindings() {}
    virtual void Launch() {}

private:
    // The injection binder is declared first so that it outlives the binders that use it.
    InjectionBinder injection_;
    MediationBinder mediation_{injection_};
    CommandBinder commands_{injection_};
    bool autoStart_;
    bool started_ = false;
};

} // namespace Vek::Engine
