#pragma once
// Connects the formation window to the account, the roster and the main hero while the
// window exists: a new account level redraws the window for it, a roster change redraws
// the hero list, a new main hero both.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <memory>

namespace Vek::Module::Hero {
class HeroListChangeSignal;
}

namespace Vek::Module::UIFormation {

class FormationView;

class FormationMediator {
public:
    // Any signal may be missing (not plugged in this client): it is then not followed.
    FormationMediator(FormationView& view, std::shared_ptr<Hero::HeroListChangeSignal> heroList,
                      Engine::Signal<>* mainHero, Engine::Signal<int, int>* levelChange);
    ~FormationMediator();
    FormationMediator(const FormationMediator&) = delete;
    FormationMediator& operator=(const FormationMediator&) = delete;

private:
    Engine::Ref<FormationView> view;
    std::shared_ptr<Hero::HeroListChangeSignal> heroListChange;
    // The account level last seen.
    int level = 0;
    Engine::Subscription heroList_, mainHero_, accInfo_;
};

} // namespace Vek::Module::UIFormation
