#pragma once
// The only road from the battle simulation to its view. Simulation code tells the
// presenter what happened and never asks whether the battle is shown: no call answers
// anything the simulation reads, draws from the battle's generator or runs a timer
// that feeds back. A headless battle has the presenter that does nothing; tests use
// the recording one, which logs each call as a line.

#include "engine/scene/Vector.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class UnitAI;
class SkillAI;
class FxData;
class ChainData;
class SoldierData;
class CinemaStepData;

// What a troop's soldiers are told. A soldier is its place in the troop's formation;
// index -1 is every soldier the order concerns (the living ones; all of them for Win).
enum class SoldierOrderKind : int {
    Follow = 0,   // back to their formation cells behind the hero
    Fight = 1,    // chase and fight the target
    Attack = 2,   // strike with the hero
    Die = 3,      // fall thrown back; hidden: the figure also goes out of sight
    Revive = 4,   // stand up again and fight the target
    Win = 5,      // cheer
    StateOn = 6,  // the hero's effect state (a StateEffectType) shows on them
    StateOff = 7, // and goes
    Place = 8,    // stand at their cells at once
};

struct SoldierOrder {
    SoldierOrderKind kind = SoldierOrderKind::Follow;
    int index = -1;
    const UnitAI* target = nullptr;
    bool hidden = false;
    int state = 0;
};

// One shown item of a cut-scene step: the step's record, the hero it concerns, the
// bubble's text as shown and, for a lord-skill pointer, the lord skill's id. `scene`
// and `stepIndex` name the step; the completions of one step's items are alike, so a
// view may complete any of them with any completion of that step.
struct CinemaCue {
    std::string kind; // "Bubble", "Bust", "Face", "SkillStep" or "MasterSkillStep"
    std::string what; // what a hold of the kind logs
    const CinemaStepData* step = nullptr;
    const UnitAI* hero = nullptr;
    std::string text;
    int skillId = 0;
    const void* scene = nullptr;
    std::size_t stepIndex = 0;
};

class IBattlePresenter {
public:
    virtual ~IBattlePresenter() = default;
    // The unit's figure.
    virtual void AvatarAction(const UnitAI& unit, const std::string& action) = 0;
    // The action the unit's figure shows; empty without a figure.
    virtual std::string ShownAction(const UnitAI& /*unit*/) const { return {}; }
    virtual void Facing(const UnitAI& unit, Engine::Vector3 direction) = 0;
    virtual void Freeze(const UnitAI& unit, bool frozen) = 0;
    virtual void Flash(const UnitAI& unit) = 0;
    virtual void Fade(const UnitAI& unit, bool in) = 0;
    virtual void Layer(const UnitAI& unit, int layer) = 0;
    virtual void Enlarge(const UnitAI& unit, bool enlarged) = 0;
    // The figure grows (or shrinks) to s times its size over tweenTime seconds after delay
    // seconds, and keeps that size.
    virtual void TweenScale(const UnitAI& /*unit*/, float /*s*/, float /*tweenTime*/, float /*delay*/) {}
    // A visual record played on a unit, answering its shown object (none when nothing is
    // shown), and one that follows a moving simulation object (a projectile, a wave) by the
    // object's unique id until it ends.
    virtual Engine::GameObject* Visual(const FxData* fx, const UnitAI& on) = 0;
    // A visual a hero's strike played: one whose record says so ends when that hero's
    // action is broken or the hero dies.
    virtual Engine::GameObject* CasterVisual(const FxData* fx, const UnitAI& on, UnitAI& /*caster*/) {
        return Visual(fx, on);
    }
    // A visual an effect keeps on the unit and ends itself by destroying its object (a buff
    // group's, a shield's, a state's): shown until then, where Visual's plays once and goes.
    virtual Engine::GameObject* LastingVisual(const FxData* fx, const UnitAI& on) { return Visual(fx, on); }
    virtual void TrackedVisual(const FxData* fx, int objectId, Engine::Vector3 at) = 0;
    // The same drawn as a sprite-sheet figure (the visual's asset is an avatar) that turns
    // to face its flight on screen; a presenter without figures shows the plain visual.
    virtual void TrackedAvatar(const FxData* fx, int objectId, Engine::Vector3 at) {
        TrackedVisual(fx, objectId, at);
    }
    // The visual stays where it is for `afterSeconds` of display time, then goes.
    virtual void EndTrackedVisual(int objectId, float afterSeconds) = 0;
    // Hides or shows the visual that follows the object.
    virtual void ShowTrackedVisual(int objectId, bool shown) = 0;
    // A text over the unit, on the bonus channel or the malus one.
    virtual void PopUp(const UnitAI& unit, const std::string& text, bool isBonus) = 0;
    // The screen.
    virtual void Shake(float seconds, float delay) = 0;
    virtual void Darken(float seconds) = 0;
    virtual void ChainLightning(const std::vector<const UnitAI*>& chain, float seconds,
                                const ChainData* data) = 0;
    // Soldiers are figures of the view that follow their hero: the troop makes count of
    // them, in formation order, and then tells them what to do.
    virtual void SoldierFigures(const UnitAI& hero, const SoldierData* soldier, int count) = 0;
    virtual void Soldiers(const UnitAI& hero, const SoldierOrder& order) = 0;
    // The aim marker of a cast on its main target, until the cast's first hit or break.
    virtual void Aim(const SkillAI& cast, const UnitAI& target, const FxData* fx) = 0;
    virtual void AimGone(const SkillAI& cast) = 0;
    // A link standing between two units (a soul chain): its line's visual and the visuals
    // at its two ends, until Unlink with the same key: any address the simulation keeps for
    // the link's life.
    virtual void Link(const void* /*key*/, const UnitAI& /*from*/, const UnitAI& /*to*/,
                      const FxData& /*line*/, const FxData* /*atFrom*/, const FxData* /*atTo*/) {}
    virtual void Unlink(const void* /*key*/) {}
    // A cut-scene step, a banner or a wait of the view: the battle takes no step until
    // release is called (once). A view that shows none releases at once.
    virtual void Hold(const std::string& /*kind*/, const std::string& /*what*/,
                      std::function<void()> release) {
        release();
    }
    // A cut-scene item holds the battle as Hold does; a view that shows none passes it on to Hold.
    virtual void Cinema(const CinemaCue& cue, std::function<void()> release) {
        Hold(cue.kind, cue.what, std::move(release));
    }
};

class HeadlessPresenter final : public IBattlePresenter {
public:
    void AvatarAction(const UnitAI&, const std::string&) override {}
    void Facing(const UnitAI&, Engine::Vector3) override {}
    void Freeze(const UnitAI&, bool) override {}
    void Flash(const UnitAI&) override {}
    void Fade(const UnitAI&, bool) override {}
    void Layer(const UnitAI&, int) override {}
    void Enlarge(const UnitAI&, bool) override {}
    Engine::GameObject* Visual(const FxData*, const UnitAI&) override { return nullptr; }
    void TrackedVisual(const FxData*, int, Engine::Vector3) override {}
    void EndTrackedVisual(int, float) override {}
    void ShowTrackedVisual(int, bool) override {}
    void PopUp(const UnitAI&, const std::string&, bool) override {}
    void Shake(float, float) override {}
    void Darken(float) override {}
    void ChainLightning(const std::vector<const UnitAI*>&, float, const ChainData*) override {}
    void SoldierFigures(const UnitAI&, const SoldierData*, int) override {}
    void Soldiers(const UnitAI&, const SoldierOrder&) override {}
    void Aim(const SkillAI&, const UnitAI&, const FxData*) override {}
    void AimGone(const SkillAI&) override {}
};

// Logs "<call> <unit id> <argument>" lines in call order.
class RecordingPresenter final : public IBattlePresenter {
public:
    std::vector<std::string> calls;

    void AvatarAction(const UnitAI& unit, const std::string& action) override;
    // The action last logged for the unit.
    std::string ShownAction(const UnitAI& unit) const override;
    void Facing(const UnitAI& unit, Engine::Vector3 direction) override;
    void Freeze(const UnitAI& unit, bool frozen) override;
    void Flash(const UnitAI& unit) override;
    void Fade(const UnitAI& unit, bool in) override;
    void Layer(const UnitAI& unit, int layer) override;
    void Enlarge(const UnitAI& unit, bool enlarged) override;
    void TweenScale(const UnitAI& unit, float s, float tweenTime, float delay) override;
    Engine::GameObject* Visual(const FxData* fx, const UnitAI& on) override;
    // Logs as a visual with " lasting" after the record's name.
    Engine::GameObject* LastingVisual(const FxData* fx, const UnitAI& on) override;
    void TrackedVisual(const FxData* fx, int objectId, Engine::Vector3 at) override;
    // Logs the seconds the visual stays, empty for none.
    void EndTrackedVisual(int objectId, float afterSeconds) override;
    void ShowTrackedVisual(int objectId, bool shown) override;
    void PopUp(const UnitAI& unit, const std::string& text, bool isBonus) override;
    void Shake(float seconds, float delay) override;
    void Darken(float seconds) override;
    void ChainLightning(const std::vector<const UnitAI*>& chain, float seconds,
                        const ChainData* data) override;
    void SoldierFigures(const UnitAI& hero, const SoldierData* soldier, int count) override;
    // Logs "Soldiers <hero id> <kind name> <index>" and the target's id, "hidden" or the state.
    void Soldiers(const UnitAI& hero, const SoldierOrder& order) override;
    void Aim(const SkillAI& cast, const UnitAI& target, const FxData* fx) override;
    void AimGone(const SkillAI& cast) override;
    void Link(const void* key, const UnitAI& from, const UnitAI& to, const FxData& line, const FxData* atFrom,
              const FxData* atTo) override;
    void Unlink(const void* key) override;
    // Logs "Hold 0 <kind> <what>" and keeps the battle held for holdFrames calls of Tick.
    void Hold(const std::string& kind, const std::string& what, std::function<void()> release) override;
    int holdFrames = 0;
    // One displayed frame: the holds whose frames ran out are released, oldest first.
    void Tick();
    std::size_t HoldsShowing() const { return holds_.size(); }

    // How many logged lines begin with the call's name.
    int Count(const std::string& call) const;

private:
    void Log(const std::string& call, int id, const std::string& argument);
    std::vector<std::pair<int, std::function<void()>>> holds_;
    std::map<int, std::string> actions_;
};

// The presenter of the running battle; the headless one until a view installs its own.
class BattlePresenter {
public:
    static IBattlePresenter& Current();
    // Installs a presenter (none goes back to the headless one); answers the previous.
    static std::shared_ptr<IBattlePresenter> Use(std::shared_ptr<IBattlePresenter> presenter);
    // Holds the battle for a view's item; then runs between two steps once the view
    // released it, or at once headless (the view is then not told).
    static void ShowHold(const std::string& kind, const std::string& what, std::function<void()> then);
    // The same for a cut-scene item.
    static void ShowCinema(const CinemaCue& cue, std::function<void()> then);

private:
    static std::shared_ptr<IBattlePresenter> current_;
};

} // namespace Vek::Module::Battle
