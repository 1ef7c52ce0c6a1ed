#pragma once
// Fake services that write their life-cycle calls to a shared journal, and a scene
// object whose component runs the data initialisation's routine.

#include "core/IModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vek::Core::Testing {

using Journal = std::vector<std::string>;

class FakeService : public IModel {
public:
    // `finishAtOnce` false: Initialize leaves it in Init until the test calls Finish.
    FakeService() = default;
    FakeService(std::string serviceName, Journal* log, bool finishAtOnce = true)
        : name(std::move(serviceName)), journal(log), atOnce(finishAtOnce) {}

    void Initialize() override {
        Write("Initialize");
        state = atOnce ? InitState::Inited : InitState::Init;
    }
    void Cleanup() override {
        Write("Cleanup");
        if (failing) throw std::runtime_error("boom");
    }
    void Logout() override {
        Write("Logout");
        if (failing) throw std::runtime_error("boom");
    }
    InitState Status() const override { return state; }
    void Finish() { state = InitState::Inited; }

    std::string name;
    Journal* journal = nullptr;
    bool atOnce = true;
    bool failing = false;
    InitState state = InitState::None;

private:
    void Write(const char* call) {
        if (journal) journal->push_back(name + "." + call);
    }
};

// One frame driver with one component to run routines on.
struct RoutineHost {
    RoutineHost() : object(scene.CreateObject("root")), runner(object->AddComponent<Engine::Component>()) {}
    void Frame() { scene.RunFrame(); }

    Engine::Scene scene;
    Engine::GameObject* object;
    Engine::Component* runner;
};

} // namespace Vek::Core::Testing
