#pragma once
// A state of the game flow. The machine calls Run on entry, passes events to
// Handle and asks Check every frame (and after every event) for the state to go to.

#include <any>

namespace Vek::Core {

class IGameStatus {
public:
    virtual ~IGameStatus() = default;
    // Entry action; `prev` is the state being left (null for the first state).
    virtual void Run(IGameStatus* prev) = 0;
    virtual void Handle(int signal, const std::any& obj) = 0;
    virtual std::any TransData() const = 0;
    // The id of the state to switch to, or a negative number to stay.
    virtual int Check() = 0;
    virtual int ID() const = 0;
};

} // namespace Vek::Core
