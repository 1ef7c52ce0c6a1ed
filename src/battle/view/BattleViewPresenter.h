#pragma once
// The presenter of a shown battle: what the simulation tells its view, handed to the
// battle's view and the figures it draws. Nothing here answers the simulation.

#include "battle/ai/units/BattlePresenter.h"
#include "engine/scene/Object.h"

namespace Vek::Module::Battle {

class BattleView;

class BattleViewPresenter final : public IBattlePresenter {
public:
    explicit BattleViewPresenter(BattleView& view) : view_(&view) {}

    void AvatarAction(const UnitAI& unit, const std::string& action) override;
    void Facing(const UnitAI& unit, Engine::Vector3 direction) override;
    void Freeze(const UnitAI& unit, bool frozen) override;
    void Flash(const UnitAI& unit) override;
    void Fade(const UnitAI& unit, bool in) override;
    void Layer(const UnitAI& unit, int layer) override;
    void Enlarge(const UnitAI& unit, bool enlarged) override;
    void Visual(const FxData* fx, const UnitAI& on) override;
    void TrackedVisual(const FxData* fx, int objectId, Engine::Vector3 at) override;
    void EndTrackedVisual(int objectId) override;
    void PopUp(const UnitAI& unit, const std::string& text) override;
    void Shake(float seconds, float delay) override;
    void Darken(float seconds) override;
    void ChainLightning(const std::vector<const UnitAI*>& chain, float seconds,
                        const ChainData* data) override;
    void SoldierFigures(const UnitAI& hero, const SoldierData* soldier, int count) override;
    void Aim(const SkillAI& cast, const UnitAI& target, const FxData* fx) override;
    void AimGone(const SkillAI& cast) override;
    // The view has no cut-scene, banner or wait of its own yet: each item is logged and
    // released at once.
    void Hold(const std::string& kind, const std::string& what, std::function<void()> release) override;

private:
    Engine::Ref<BattleView> view_;
};

} // namespace Vek::Module::Battle
