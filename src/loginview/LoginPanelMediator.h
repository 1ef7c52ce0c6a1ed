#pragma once
// Follows the login signals for the login panel: which sub-view to show, list
// refreshes (also when a server opens or the server list arrives), the agreement
// check box set from outside. Every handler waits until the panel has started.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class LoginPanelView;

class LoginPanelMediator {
public:
    LoginPanelMediator() = default;
    ~LoginPanelMediator();
    LoginPanelMediator(const LoginPanelMediator&) = delete;
    LoginPanelMediator& operator=(const LoginPanelMediator&) = delete;

    Engine::Ref<LoginPanelView> view;

    void Inject(Engine::Injector& injector);
    void OnRegister();
    void OnRemove();

private:
    template <class Signal, class Handler>
    void Listen(Signal& signal, Handler handler);
    bool Ready() const;

    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Core
