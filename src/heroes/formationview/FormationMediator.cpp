/*
 * Forwards roster, main hero and account level signals to the formation window. The constructor
 * subscribes to each signal it is given, and the handlers look the window up through a reference
 * that may have become empty. The last level is kept so that account news without a new level is
 * dropped.
 */
#include "heroes/formationview/FormationMediator.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formationview/FormationView.h"

namespace Vek::Module::UIFormation {

FormationMediator::FormationMediator(FormationView& shown,
                                     std::shared_ptr<Hero::HeroListChangeSignal> heroList,
                                     Engine::Signal<>* mainHeroChange,
                                     Engine::Signal<int, int>* accInfoChange)
    : view(&shown), heroListChange(std::move(heroList)), level(Hero::HeroInfo::accountLevel) {
    // The shared pointer is kept as a member because the subscription holds only a bare pointer to
    // the signal.
    if (heroListChange)
        heroList_ = Engine::Subscription(heroListChange.get(), heroListChange->AddListener([this] {
            if (FormationView* window = view.Get()) window->UpdateHeroList();
        }));
    if (mainHeroChange)
        mainHero_ = Engine::Subscription(mainHeroChange, mainHeroChange->AddListener([this] {
            if (FormationView* window = view.Get()) window->MainChange();
        }));
    if (accInfoChange)
        accInfo_ = Engine::Subscription(accInfoChange, accInfoChange->AddListener([this](int, int after) {
            if (after == level) return;
            level = after;
            if (FormationView* window = view.Get()) window->ChangeLevel();
        }));
}

FormationMediator::~FormationMediator() {
    // The handlers capture this object, so they must be gone before it is.
    heroList_.Remove();
    mainHero_.Remove();
    accInfo_.Remove();
}

} // namespace Vek::Module::UIFormation
