#pragma once
// The growth lines that live in libraries of their own (step-up with its slots, the
// legend line, the red-point watcher tree) and what the growth state asks of them.
// Each library plugs its maker at start-up; without a maker the growth state keeps
// the received words only and the line reads as absent.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "core/Hook.h"
#include "engine/inject/Signal.h"

namespace Vek::Module::Hero {

class HeroVO;

// The growth state stores the step level and the slot bits; the step-up line follows.
class IUpstepLine {
public:
    virtual ~IUpstepLine() = default;
    virtual void OnInitLevel() = 0;
    virtual void OnUpstepLevel(int previous) = 0;
    virtual void OnGrowupLevel() = 0;
    virtual void ResetId() = 0;
    virtual void CleanCache() = 0;
    // Re-points the step records at `hero` and marks the step-up list changed.
    virtual void RefreshHeroUpstepModel(HeroVO& hero) = 0;
    // The step row's effect entry of `level` (-1: the current level), when it has one.
    virtual std::vector<std::string> SkillEffects(int level) const = 0;
    // Raised when the step level changed or the current record was recomputed.
    virtual Engine::Signal<>& upstepChangeSignal() = 0;
};

// The growth state stores the quest step and the legend flag; the legend line follows.
class ILegendLine {
public:
    virtual ~ILegendLine() = default;
    virtual void OnStep() = 0;
    virtual void OnLegend(bool isLegend) = 0;
    virtual void ResetId() = 0;
};

// The hero's legend equipment: the growth state stores the forge level, the equipment
// step, the quench level and the refine step; the equipment model rebuilds the lists
// they add and unpacks the element word.
class ILegendEqLine {
public:
    virtual ~ILegendEqLine() = default;
    virtual void updateForgeProp() = 0;
    virtual void updateStepProp() = 0;
    virtual void updateQuenchProp() = 0;
    virtual void updateRefineProp() = 0;
    // `change`: a hero change of the player's own (the quench effects follow).
    virtual void ParseLegendElements(std::uint32_t word, bool change) = 0;
};

// The hero's bonds; they refill the growth state's bond list.
class IYokeLine {
public:
    virtual ~IYokeLine() = default;
    virtual void refreshProp() = 0;
    virtual void ResetId() = 0;
    // Marks bond `bondId` activated as it arrives with another player's hero; an id the
    // hero has no bond of is skipped.
    virtual void SetActivated(int bondId) = 0;
};

// The hero's red-hero lines (training, growth, gifts).
class IRedHeroLine {
public:
    virtual ~IRedHeroLine() = default;
    // Past the training modules: the hero is red.
    virtual bool isRedHero() const = 0;
    // Training has begun: a star lit or a module passed.
    virtual bool trainingBegun() const = 0;
    // The red-hero row's skill effect, when the hero has a row.
    virtual void SkillEffects(std::vector<std::string>& effects) = 0;
    virtual void ResetId() = 0;
    // A battle copy's line starts at its source's training state, so the copy is as red.
    virtual void CopyTrainState(const IRedHeroLine& source) = 0;
};

// A hero's red-point watcher tree; it reports to the growth state's upstepChange.
class IHeroWatcherTree {
public:
    virtual ~IHeroWatcherTree() = default;
    virtual void clear() = 0;
};

struct HeroGrowthLines {
    static inline Core::Hook<std::unique_ptr<IUpstepLine>(HeroVO&)> makeUpstep{"HeroGrowthLines.makeUpstep"};
    static inline Core::Hook<std::unique_ptr<ILegendLine>(HeroVO&)> makeLegend{"HeroGrowthLines.makeLegend"};
    static inline Core::Hook<std::unique_ptr<ILegendEqLine>(HeroVO&)> makeLegendEq{
        "HeroGrowthLines.makeLegendEq"};
    static inline Core::Hook<std::unique_ptr<IHeroWatcherTree>(HeroVO&)> makeWatcher{
        "HeroGrowthLines.makeWatcher"};
    static inline Core::Hook<std::unique_ptr<IYokeLine>(HeroVO&)> makeYoke{"HeroGrowthLines.makeYoke"};
    static inline Core::Hook<std::unique_ptr<IRedHeroLine>(HeroVO&)> makeRedHero{
        "HeroGrowthLines.makeRedHero"};
};

} // namespace Vek::Module::Hero
