#pragma once
// The soldiers of a troop: figures of the view that stand for equal shares of their
// hero's HP. The troop keeps which of them stand, the same whether the battle is shown
// or not, and tells the view what they do: they follow the hero's moves, chase and
// fight its target when it fights, strike when it strikes, fall as its HP drops and
// stand up again as it is healed, show its control states and cheer a won battle. They
// take no ids, draw nothing and raise nothing the battle hears.

#include "battle/core/data/BattleEnums.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string_view>
#include <vector>

namespace Vek::Module::Battle {

class HeroAI;
class SoldierData;
class UnitAI;
struct SoldierOrder;

class TroopSoldiers : public Engine::Component {
public:
    std::string_view TypeName() const override { return "TroopSoldiers"; }

    // Makes the troop's count figures and listens to the hero; a hero that starts
    // wounded keeps only its HP share of them standing.
    void Drive(HeroAI& hero, const SoldierData* soldier, int count);
    // Stops listening to the hero (a quick result settles the battle without figures).
    void DisableDelegate();
    // The troop jumped to a new place: the soldiers stand at their cells at once.
    void PlaceAtCells() const;
    // Which soldiers stand, in formation order.
    std::vector<bool> Standing() const;
    // How many stand for the HP: its share of the maximum, rounded up in single
    // precision; none when the maximum is not above 0.
    static int StandingFor(double hp, double hpMax, int count);

protected:
    void OnDestroy() override { DisableDelegate(); }

private:
    struct Soldier {
        bool dead = false;
        bool revived = false; // stood up again, with a little less than full HP
    };
    void OnHeroStateChange();
    void OnHeroHpChange(double delta);
    // Lays down or stands up soldiers until as many stand as the hero's HP share.
    void OnDeleteHpToHero();
    void OnAddHpToHero();
    void OnHeroAttack();
    void OnEffectState(StateEffectType type, bool on);
    void OnBattleEnd(bool isWin);
    void KillSoldier(int count);
    void ReviveSoldier(int count);
    int Alive() const;
    void Tell(const SoldierOrder& order) const;

    Engine::Ref<HeroAI> hero_;
    std::vector<Soldier> soldiers_;
    std::vector<Engine::Subscription> subscriptions_;
    int stateListener_ = 0;
};

} // namespace Vek::Module::Battle
