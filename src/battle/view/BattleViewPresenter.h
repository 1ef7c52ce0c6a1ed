#pragma once
// The presenter of a shown battle: what the simulation tells its view, handed to the
// battle's view and the figures it draws. Nothing here answers the simulation.

#include "battle/ai/units/BattlePresenter.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace Vek::Module::Battle {

class BattleView;

// The releases of the cut-scene items on screen, by step. The overlay may complete an item
// more than once (a touch repeats the stored completions) or complete a step's items
// through one of them. The bubbles on screen are one talk: each new bubble clears the one
// before, whose completion never comes. So a bubble's completion releases every item of
// its step, and a bubble of another step (two scenes may play at once) ends the talk it
// clears; any other completion releases the oldest item of its step still held. A
// completion with none left does nothing.
class CinemaCompletions {
public:
    using Step = std::pair<const void*, std::size_t>;
    void Hold(Step step, std::function<void()> release);
    // A bubble of the step goes on screen, clearing the talk of any other step.
    void Talk(Step step);
    void Complete(Step step, bool wholeStep = false);
    std::size_t Held(Step step) const;

private:
    std::map<Step, std::deque<std::function<void()>>> held_;
    std::optional<Step> talk_;
};

class BattleViewPresenter final : public IBattlePresenter {
public:
    explicit BattleViewPresenter(BattleView& view) : view_(&view) {}

    void AvatarAction(const UnitAI& unit, const std::string& action) override;
    std::string ShownAction(const UnitAI& unit) const override;
    void Facing(const UnitAI& unit, Engine::Vector3 direction) override;
    void Freeze(const UnitAI& unit, bool frozen) override;
    void Flash(const UnitAI& unit) override;
    void Fade(const UnitAI& unit, bool in) override;
    void Layer(const UnitAI& unit, int layer) override;
    void Enlarge(const UnitAI& unit, bool enlarged) override;
    void TweenScale(const UnitAI& unit, float s, float tweenTime, float delay) override;
    Engine::GameObject* Visual(const FxData* fx, const UnitAI& on) override;
    Engine::GameObject* CasterVisual(const FxData* fx, const UnitAI& on, UnitAI& caster) override;
    Engine::GameObject* LastingVisual(const FxData* fx, const UnitAI& on) override;
    void TrackedVisual(const FxData* fx, int objectId, Engine::Vector3 at) override;
    void TrackedAvatar(const FxData* fx, int objectId, Engine::Vector3 at) override;
    void EndTrackedVisual(int objectId, float afterSeconds) override;
    void ShowTrackedVisual(int objectId, bool shown) override;
    void PopUp(const UnitAI& unit, const std::string& text, bool isBonus) override;
    void Shake(float seconds, float delay) override;
    void Darken(float seconds) override;
    void ChainLightning(const std::vector<const UnitAI*>& chain, float seconds,
                        const ChainData* data) override;
    void SoldierFigures(const UnitAI& hero, const SoldierData* soldier, int count) override;
    void Soldiers(const UnitAI& hero, const SoldierOrder& order) override;
    void Aim(const SkillAI& cast, const UnitAI& target, const FxData* fx) override;
    void AimGone(const SkillAI& cast) override;
    void Link(const void* key, const UnitAI& from, const UnitAI& to, const FxData& line, const FxData* atFrom,
              const FxData* atTo) override;
    void Unlink(const void* key) override;
    // A reinforcement's banner holds the battle until it has gone; other holds pass.
    void Hold(const std::string& kind, const std::string& what, std::function<void()> release) override;
    // A cut-scene item goes to the battle's tutorial overlay; without one it passes at once.
    void Cinema(const CinemaCue& cue, std::function<void()> release) override;

private:
    Engine::Ref<BattleView> view_;
    std::shared_ptr<CinemaCompletions> completions_ = std::make_shared<CinemaCompletions>();
};

} // namespace Vek::Module::Battle
