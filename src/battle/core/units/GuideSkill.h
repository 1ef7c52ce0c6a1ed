#pragma once
// The links of a channelled skill: a line from the caster to each target, an effect on
// each target and on the caster, and a stun buff on each target while linked. The skill
// makes the links when it strikes and clears them when it ends; the links end the
// channel early once every target is dead. Headless, only the stun buffs are made; a dead
// target loses its stun in the same step shown or headless.

#include "battle/core/world/BaseAI.h"
#include "engine/scene/Vector.h"

#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class Buff;
class BuffData;
class FxData;
class LineAligner;
class UnitAI;

class GuideSkill : public BaseAI {
public:
    GuideSkill();
    ~GuideSkill() override;

    const FxData* lighteningFxData = nullptr;
    const FxData* damageFxData = nullptr;
    const FxData* guideFxData = nullptr;
    const BuffData* stunnedData = nullptr;
    UnitAI* caster = nullptr;
    std::vector<UnitAI*> targets;
    std::vector<UnitAI*> objList;
    std::map<UnitAI*, LineAligner*> lineDic;
    std::map<UnitAI*, Engine::GameObject*> lineEffectDic;
    std::map<UnitAI*, Buff*> stunnedDic;
    Engine::GameObject* guideFx = nullptr;

    void Run();
    void DoUpdate() override;
    void CheckUnitAIDie();
    void ClearList();

private:
    void Link(UnitAI* target, Engine::Vector3 start);
    void MakeChannelEffect();
    std::vector<std::unique_ptr<Buff>> buffs_;
};

} // namespace Vek::Module::Battle
