#pragma once
// Connect the firework windows to the model's signals while a window is shown: each
// window makes its mediator on its deferred show and drops it on its deferred hide, and
// a mediator acts only while its window exists.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Module::Firework {

class FireworkFortressView;
class FireworkModel;
class FireworkRankView;
class FireworkView;

// The map redraws on a map update, moves its stage mark on a rank change, and plays the
// pass effect when a fortress is cleared.
class FireworkMediator {
public:
    FireworkMediator(FireworkView& view, FireworkModel& fmodel);
    ~FireworkMediator();
    FireworkMediator(const FireworkMediator&) = delete;
    FireworkMediator& operator=(const FireworkMediator&) = delete;

private:
    Engine::Ref<FireworkView> view_;
    std::vector<Engine::Subscription> listeners_;
};

// The fortress window shows a fortress's data and then its status changes.
class FireworkFortressMediator {
public:
    FireworkFortressMediator(FireworkFortressView& view, FireworkModel& fmodel);
    ~FireworkFortressMediator();
    FireworkFortressMediator(const FireworkFortressMediator&) = delete;
    FireworkFortressMediator& operator=(const FireworkFortressMediator&) = delete;

private:
    Engine::Ref<FireworkFortressView> view_;
    std::vector<Engine::Subscription> listeners_;
};

// The rank window redraws on the passer list and on a rank change, and asks for the list
// as soon as it is registered.
class FireworkRankMediator {
public:
    FireworkRankMediator(FireworkRankView& rankview, FireworkModel& fmodel);
    ~FireworkRankMediator();
    FireworkRankMediator(const FireworkRankMediator&) = delete;
    FireworkRankMediator& operator=(const FireworkRankMediator&) = delete;

private:
    Engine::Ref<FireworkRankView> view_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Firework
