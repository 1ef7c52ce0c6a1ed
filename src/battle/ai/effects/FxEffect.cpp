/*
 * Puts a record's visual on a unit and holds the object that stands for it. Start asks the
 * presenter first, and an empty object fills in when it answers none; Play and the lord variant
 * both run through Start with a temporary wrapper.
 */
#include "battle/ai/effects/FxEffect.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace Vek::Module::Battle {

void FxEffect::Start(const FxParam& param) {
    if (param.target == nullptr) return;
    IBattlePresenter& presenter = BattlePresenter::Current();
    // The caster is tested before lasting, so a visual with both set is made as a caster's.
    // Through Play the caster stays null, which leads to the lasting one.
    effectObject_ = caster != nullptr ? presenter.CasterVisual(&data, *param.target, *caster)
                    : lasting         ? presenter.LastingVisual(&data, *param.target)
                                      : presenter.Visual(&data, *param.target);
    if (effectObject_ == nullptr)
        effectObject_ = Engine::GameObject::Create(std::string(data.Name()), BattleUtility::BattleObject());
    // A shown visual is heard as well; a headless battle has only its placeholder.
    if (!BattleUtility::LogicOnly) BattleUtility::PlayAudio(data.audioGUIDLoader);
}

Engine::GameObject* FxEffect::Play(const FxData* record, UnitAI& on) {
    if (record == nullptr) return nullptr;
    // The wrapper dies on return and takes nothing with it; ending the object is then up to
    // whoever called.
    FxEffect visual(*record);
    visual.lasting = true;
    visual.Start(FxParam(&on));
    return visual.effectObject();
}

void TextEffect::Start(const TextEffectData& data, const FxParam& param) {
    if (param.target != nullptr) BattlePresenter::Current().PopUp(*param.target, data.text, data.isBonus);
}

void MasterFxEffect::Start(const MasterFxParam& param) {
    FxEffect visual(data);
    visual.Start(FxParam(param.target));
}

} // namespace Vek::Module::Battle
