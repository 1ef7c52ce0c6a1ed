/*
 * Turns an effect record into a whole skill cast by some unit. Start draws for the chance, settles
 * who casts (the effect's caster, or a unit found through the carried buff), swaps in a forked
 * copy if asked, and then casts either straight at the effect's target or with that target
 * attached to the cast afterwards.
 */
#include "battle/ai/effects/CasterEffect.h"

#include "battle/ai/effects/DamageEffect.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Battle {

namespace {

HeroAI* AsHero(UnitAI* unit) { return !BaseAI::IsNothing(unit) ? unit->AsHero() : nullptr; }

// The copy that casts instead of the unit, at the chosen place, of the unit's legion.
HeroAI* Fork(HeroAI& unit, const CasterEffectData& data, const UnitAI* target) {
    Engine::GameObject* object =
        Engine::GameObject::Create(unit.GetGameObject()->Name() + "_Caster", BattleUtility::BattleObject());
    // A missing target falls back to the unit's own position.
    const UnitAI* place =
        data.forkCasterPosition == CasterPosition::Target && !BaseAI::IsNothing(target) ? target : &unit;
    object->SetPosition(place->GetGameObject()->Position());
    HeroAI* copy = unit.MakeCopyTo(*object, false, true);
    copy->legion = unit.legion;
    return copy;
}

} // namespace

void CasterEffect::Start(const CasterEffectData& data, const DamageParam& param) {
    // The draw comes before every other check, and a draw equal to the probability does not cast.
    if (BattleUtility::RandomDouble() >= data.probability) return;
    HitVO* hit = param.hitVO;
    HeroAI* casting = param.caster;
    bool proxy = false;
    if (hit != nullptr && hit->carryBuff != nullptr) {
        const Buff& buff = *hit->carryBuff;
        // A buff whose source is gone falls back to its Caster(); a source that is no hero gives
        // null and ends the start below.
        if (data.casterSpecify == CasterSpecify::BuffSource)
            casting = !BaseAI::IsNothing(buff.source) ? AsHero(buff.source) : buff.Caster();
        else
            casting = AsHero(hit->buffCarrier);
        proxy = true;
    }
    if (BaseAI::IsNothing(casting) || !CheckEffectAvoidance(data, casting) || data.skillData == nullptr)
        return;
    // Forking waits until the checks above pass, so no copy is created for a start that ends
    // there.
    if (data.forkCaster) casting = Fork(*casting, data, param.target);
    // A strike that came from a wave casts at the effect's target; the record may ask it too.
    if (data.CastFromWave || (hit != nullptr && hit->castFromWave)) {
        casting->CastSkill(data.skillData, true, 0, false, false, param.target);
        return;
    }
    SkillAI* cast = casting->CastSkill(data.skillData, true, 0, false, proxy, nullptr);
    if (cast != nullptr && !BaseAI::IsNothing(param.target)) cast->extnTarget = param.target;
}

} // namespace Vek::Module::Battle
