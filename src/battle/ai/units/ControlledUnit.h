#pragma once
// The units the battle creator builds: the kernel's hero, lord and plain unit with
// their effect states and the reactions to them, the chase behaviour, and the states'
// counters in the per-step digest.

#include "battle/ai/units/BattlePresenter.h"
#include "battle/ai/units/ControlBehaviors.h"
#include "battle/ai/units/EffectStateVO.h"
#include "battle/ai/units/UnitControl.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/DigestSink.h"

namespace Vek::Module::Battle {

template <class Base>
class ControlledUnit : public Base {
public:
    EffectStateVO effectState;
    UnitControl control{*this, effectState};

    void Chase() override { this->behaviorMaster->template ChangeBehavior<Battle::Chase>(); }
    void Search() override {
        control.ClearControlLayerUnlessHeld();
        Base::Search();
    }
    bool ReviveRecontrol() override { return control.ReviveRecontrol(); }
    bool IsSilenced() const override { return effectState.GetState(StateEffectType::Silence); }
    EffectStateVO* effectStateVO() override { return &effectState; }
    bool InEffectState(int type) const override {
        return effectState.GetState(static_cast<StateEffectType>(type));
    }
    void AddDigest(DigestSink& sink) const override {
        Base::AddDigest(sink);
        for (int count : effectState.states) sink.Add(count);
        sink.Add(static_cast<int>(control.lastControl));
    }

protected:
    void OnCreate() override {
        Base::OnCreate();
        effectState.OnStateChange.AddListener([this](StateEffectType type, bool on, UnitAI* caster) {
            control.OnEffectStateChange(type, on, caster);
        });
        // The fallen figure shows its death and lies beneath the living until it fades.
        this->OnDie.AddListener([this](UnitAI*) {
            BattlePresenter::Current().AvatarAction(*this, "die");
            BattlePresenter::Current().Layer(*this, kBottomLayer);
        });
    }

private:
    // The figures' bottom sorting layer, under the living units' layer 1.
    static constexpr int kBottomLayer = 0;
};

using HeroUnit = ControlledUnit<HeroAI>;
using MasterUnit = ControlledUnit<MasterAI>;
using PlainUnit = ControlledUnit<UnitAI>;

} // namespace Vek::Module::Battle
