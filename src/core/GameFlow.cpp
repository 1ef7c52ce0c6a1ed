#include "core/GameFlow.h"

#include "core/Debugger.h"
#include "engine/inject/Context.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Vek::Core {

Core::Hook<GameFlow*> GameFlow::instance{"GameFlow.instance"};

namespace {

// A new state object from the application context: its binding when the binding
// description made one (new per request), else a new injected object of the class.
std::shared_ptr<void> MakeState(const FlowStateClass& state) {
    if (state.cls == nullptr) return nullptr;
    if (Engine::Context* context = Engine::Context::First()) {
        Engine::InjectionBinder& binder = context->injectionBinder();
        if (binder.HasBinding(state.cls->id)) return binder.GetInstance(state.cls->id);
        return binder.Create(*state.cls);
    }
    return state.cls->create ? state.cls->create() : nullptr;
}

void CheckSlot(std::size_t slots, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= slots) {
        throw std::out_of_range("state id out of range " + std::to_string(id));
    }
}

} // namespace

GameFlow::GameFlow() { instance = this; }

GameFlow::~GameFlow() {
    if (instance == this) instance = nullptr;
}

void GameFlow::Init(int count) {
    stypes.assign(static_cast<std::size_t>(count < 0 ? 0 : count), std::nullopt);
}

void GameFlow::RegState(int id, FlowStateClass state) {
    CheckSlot(stypes.size(), id);
    auto& slot = stypes[static_cast<std::size_t>(id)];
    if (slot) {
        Debugger::LogError("state id conflict " + std::to_string(id));
        return;
    }
    if (state.asState == nullptr) {
        Debugger::LogError("state must inherit from GameState:" + state.fullName);
        return;
    }
    slot = std::move(state);
}

bool GameFlow::IsRegistered(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < stypes.size() && stypes[static_cast<std::size_t>(id)];
}

void GameFlow::Run(int id) {
    if (current != nullptr) {
        Debugger::LogError("state machine is already running");
        return;
    }
    Switch(id);
}

void GameFlow::Switch(int id) {
    CheckSlot(stypes.size(), id);
    if (!stypes[static_cast<std::size_t>(id)]) {
        Debugger::LogError("state not exists " + std::to_string(id));
        return;
    }
    // A copy: the entry action may re-initialise the machine.
    const FlowStateClass state = *stypes[static_cast<std::size_t>(id)];
    std::shared_ptr<void> object = MakeState(state);
    if (!object) {
        Debugger::LogError("state cannot be made " + state.fullName);
        return;
    }
    IGameStatus* entered = state.asState(object.get());
    Debugger::LogWarning("================>" + (current ? currentName_ : std::string("null")) + " -> " +
                         state.fullName);
    // The state being left stays current (and alive) during the entry action, so
    // events raised from there still reach it.
    const std::shared_ptr<void> leaving = currentObject_;
    entered->Run(current);
    currentObject_ = std::move(object);
    current = entered;
    currentName_ = state.fullName;
}

void GameFlow::CheckAll() {
    std::uint64_t visited = 0;
    bool first = true;
    while (current != nullptr) {
        const std::shared_ptr<void> asking = currentObject_;
        const int answer = current->Check();
        if (answer < 0) return;
        // The first successor is not recorded, so a state may be entered twice in
        // one call; the third entry is refused.
        if (!first) {
            const std::uint64_t bit = std::uint64_t{1} << (answer % 64);
            if (visited & bit) {
                Debugger::LogWarning("Circle Status Exception :" + std::to_string(answer));
                return;
            }
            visited |= bit;
        }
        first = false;
        Switch(answer);
    }
}

void GameFlow::HandleEvent(int eventId, const std::any& parameter) {
    if (current == nullptr) return;
    const std::shared_ptr<void> handling = currentObject_;
    current->Handle(eventId, parameter);
    CheckAll();
}

int GameFlow::Status() const { return current ? current->ID() : 0; }

void GameFlow::Update() {
    if (current != nullptr) CheckAll();
}

} // namespace Vek::Core
