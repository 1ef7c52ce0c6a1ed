#pragma once
// The game flow: a state machine over the client's life from start-up to play and
// back. Exactly one state is current; every frame, and after every event, the
// machine asks it for its successor and switches. States are new objects at every
// switch, made by the application context (see FlowStateClass).

#include "core/FlowStateClass.h"
#include "core/Hook.h"
#include "engine/scene/Component.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {

class GameFlow : public Engine::Component {
public:
    static Core::Hook<GameFlow*> instance;

    GameFlow();
    ~GameFlow() override;

    // Makes `count` empty slots.
    void Init(int count);
    // Throws std::out_of_range for an id outside the slots; a taken slot or a class
    // that is not a state is logged and not registered.
    void RegState(int id, FlowStateClass state);
    // Starts the machine with its first state (once).
    void Run(int id);
    // Throws std::out_of_range for an id outside the slots; an empty slot is logged.
    void Switch(int id);
    // Switches as long as the current state answers a successor; a state entered a
    // third time within one call ends it with a warning.
    void CheckAll();
    // Passes the event to the current state, then checks; dropped before Run.
    void HandleEvent(int eventId, const std::any& parameter = {});
    // The current state's id, 0 when there is none.
    int Status() const;

    bool IsRegistered(int id) const;
    std::string_view TypeName() const override { return "GameFlow"; }

protected:
    void Update() override;

private:
    std::vector<std::optional<FlowStateClass>> stypes;
    std::shared_ptr<void> currentObject_; // owns the current state
    IGameStatus* current = nullptr;
    std::string currentName_;
};

} // namespace Vek::Core
