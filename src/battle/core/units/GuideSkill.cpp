#include "battle/core/units/GuideSkill.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/EffectPositions.h"
#include "battle/core/units/LineAligner.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Renderer.h"

namespace Vek::Module::Battle {

namespace {

Engine::Vector3 EffectAt(const UnitAI* unit, const FxData& fx) {
    return GetTargetEffectPosition(unit, fx.position, fx.positionOffset, fx.positionOffsetSpace);
}

// The channel's drawn link: a thin bright line on the battle's large-effects layer.
const Engine::Color kGuideLink{0.55f, 0.8f, 1.0f, 1.0f};
constexpr float kGuideWidth = 0.1f;
constexpr int kFxLayer = 5;

bool HasTemplate(const FxData* fx) { return fx != nullptr && !fx->assetLoader.assetGUID.empty(); }

// The visual effect of a record on a unit: an object under the unit at the effect's place.
Engine::GameObject* PlayEffect(const FxData& fx, UnitAI* unit) {
    Engine::GameObject* object = Engine::GameObject::Create(fx.assetLoader.assetGUID, unit->GetGameObject());
    object->SetPosition(EffectAt(unit, fx));
    return object;
}

void DestroyObject(Engine::GameObject* object) {
    if (object != nullptr) Engine::GameObject::Destroy(object);
}

} // namespace

GuideSkill::GuideSkill() = default;
GuideSkill::~GuideSkill() = default;

void GuideSkill::Run() {
    if (lighteningFxData == nullptr) return;
    objList.clear();
    const Engine::Vector3 start =
        BattleUtility::LogicOnly ? Engine::Vector3::Zero() : EffectAt(caster, *lighteningFxData);
    for (UnitAI* target : targets)
        if (caster != nullptr && target != nullptr) Link(target, start);
    MakeChannelEffect();
}

void GuideSkill::Link(UnitAI* target, Engine::Vector3 start) {
    if (!BattleUtility::LogicOnly) {
        const FxData& link = *lighteningFxData;
        const std::string name =
            HasTemplate(&link) ? link.assetLoader.assetGUID : "Missing_" + std::string(link.Name());
        Engine::GameObject* object = Engine::GameObject::Create(name, BattleUtility::BattleObject());
        BattleUtility::PlayAudio(link.audioGUIDLoader);
        object->SetPosition(start);
        if (damageFxData != nullptr && damageFxData->space == EffectSpace::Self)
            object->SetParent(caster->GetGameObject(), true);
        // The link's object is its line: one unit along its own z, which the aligner stands
        // between the two ends and stretches to them.
        auto* drawn = object->AddComponent<Engine::LineRenderer>();
        drawn->useWorldSpace = false;
        drawn->SetPosition(0, {0.0f, 0.0f, -0.5f});
        drawn->SetPosition(1, {0.0f, 0.0f, 0.5f});
        drawn->color = kGuideLink;
        drawn->width = kGuideWidth;
        drawn->sortingOrder = kFxLayer;
        auto* line = object->AddComponent<LineAligner>();
        line->line = object;
        line->start = caster->GetGameObject();
        line->end = target->GetGameObject();
        if (damageFxData != nullptr)
            line->endOffset = EffectAt(target, *damageFxData) - target->GetGameObject()->LocalPosition();
        line->startOffset = link.positionOffset;
        // The other side faces the other way.
        if (caster->side == 1)
            line->startOffset = {-line->startOffset.x, line->startOffset.y, -line->startOffset.z};
        lineDic[target] = line;
        if (HasTemplate(damageFxData)) lineEffectDic[target] = PlayEffect(*damageFxData, target);
    }
    // Linked alike shown and headless: a dead target's stun goes in the same step either way.
    objList.push_back(target);
    if (stunnedData != nullptr) {
        buffs_.push_back(std::make_unique<Buff>(stunnedData));
        Buff* stun = buffs_.back().get();
        stun->Start(caster, target);
        stunnedDic[target] = stun;
    }
}

void GuideSkill::MakeChannelEffect() {
    DestroyObject(guideFx);
    guideFx = nullptr;
    if (!HasTemplate(guideFxData) || BattleUtility::LogicOnly) return;
    guideFx = PlayEffect(*guideFxData, caster);
}

void GuideSkill::DoUpdate() {
    for (UnitAI* unit : objList) {
        if (unit == nullptr || unit->IsAlive()) continue;
        // Each link of a dead target goes once; a clearing later finds it gone.
        if (auto line = lineDic.find(unit); line != lineDic.end()) {
            DestroyObject(line->second->GetGameObject());
            lineDic.erase(line);
        }
        if (auto effect = lineEffectDic.find(unit); effect != lineEffectDic.end()) {
            DestroyObject(effect->second);
            lineEffectDic.erase(effect);
        }
        if (auto stun = stunnedDic.find(unit); stun != stunnedDic.end()) {
            stun->second->Remove();
            stunnedDic.erase(stun);
        }
    }
    CheckUnitAIDie();
}

void GuideSkill::CheckUnitAIDie() {
    for (UnitAI* target : targets)
        if (target != nullptr && target->IsAlive()) return;
    if (caster == nullptr || caster->currentSkill() == nullptr ||
        caster->currentSkill()->state() != SkillState::HOLD)
        return;
    caster->currentSkill()->ForceComplete(false);
    enabled(false);
}

void GuideSkill::ClearList() {
    // In the order of the links, never of the units' addresses: a stun's removal is heard.
    for (UnitAI* unit : objList) {
        if (auto line = lineDic.find(unit); line != lineDic.end() && line->second != nullptr)
            DestroyObject(line->second->GetGameObject());
        if (auto effect = lineEffectDic.find(unit); effect != lineEffectDic.end())
            DestroyObject(effect->second);
        if (auto stun = stunnedDic.find(unit); stun != stunnedDic.end()) stun->second->Remove();
    }
    objList.clear();
    lineDic.clear();
    lineEffectDic.clear();
    stunnedDic.clear();
    DestroyObject(guideFx);
    guideFx = nullptr;
}

} // namespace Vek::Module::Battle
