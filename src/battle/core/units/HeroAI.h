#pragma once
// The battle unit of a hero: its gauge, which fills by fighting and triggers its
// active skill, its energy meter for the violet skill, its avoidance windows and its
// attack cool-down, read from its own copy of the hero's attributes.

#include "battle/core/units/HeroProps.h"
#include "battle/core/units/UnitAI.h"
#include "engine/inject/Signal.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class HeroData;
class SkillAI;

class HeroAI : public UnitAI {
public:
    HeroAI();

    std::shared_ptr<IHeroProps> heroProp;
    const HeroData* unitData = nullptr;
    HeroAI* summonBy = nullptr; // the origin of a copy
    double mp = 0.0;
    double mpMax = 100.0;
    double mpAddAtk = 0.0;
    bool isMpLocked = false;
    double energy = 0.0;
    double energyMax = 0.0;
    float mpTimer = 0.0f;
    float getMpTimer = 0.0f;
    double attackCdMax = 0.0;
    // Hundredths: the least factor of a gauge gain (constant 1607 of the constant table).
    int gaugeFloor = 0;
    // Battle frame until which each avoidance group is blocked.
    std::vector<int> avoidance;

    Engine::Signal<double> OnMpChange;
    Engine::Signal<HeroAI*> OnMpFilled;

    void DoUpdate() override;
    // The applied change: a copy's change lands on its origin; nothing while locked.
    virtual double ChangeGauge(double delta);
    double GetGaugeAddPer() const;
    void AddEnerge(double value);
    void Avoid(int id, float dura);
    bool CheckAvoid(int id) const;
    // The cool-down from the record's and the attack speed; a speed of 0 or less keeps
    // the previous maximum (and is logged) rather than dividing by it.
    void ResetAttackCdMax();
    // The basic attack: nothing while the cool-down runs or a strike is under way;
    // otherwise the attack starts on the target, the cool-down restarts and the gauge
    // gains the record's gain per attack. Answers whether it attacked.
    bool Attack(UnitAI* target);
    SkillAI* attackAIBase = nullptr;

    // A copy on another object, sharing the attributes, board and record.
    HeroAI* MakeCopyTo(Engine::GameObject& go, bool bChess, bool isOccupy);
};

} // namespace Vek::Module::Battle
