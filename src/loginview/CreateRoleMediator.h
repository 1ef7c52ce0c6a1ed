#pragma once
// The role-creation window's mediator: the binding description pairs it with
// CreateRoleView, so the mediation binder makes one when the window wakes and drops it
// when the window goes. It holds the window; the window does its own work.

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class CreateRoleView;

class CreateRoleMediator {
public:
    void Inject(Engine::Injector& in);

    // Lent by the window for as long as it is registered.
    CreateRoleView* view = nullptr;
};

} // namespace Vek::Core
