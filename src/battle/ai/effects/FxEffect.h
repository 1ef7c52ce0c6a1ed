#pragma once
// The visual effect every other effect uses to show a record on a unit, and its lord
// variant. Shown, the presenter makes the visual's object; headless (or when nothing is
// shown) an empty object named after the record stands in for it under the battle's
// effect root, so the effects that keep a visual and destroy it later work alike.

#include "battle/core/units/EffectParam.h"

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class FxData;
class HeroAI;
class MasterAI;
class TextEffectData;
class UnitAI;

class FxParam : public EffectParam {
public:
    explicit FxParam(UnitAI* target = nullptr) : target(target) {}
    UnitAI* target = nullptr;
};

class FxEffect {
public:
    explicit FxEffect(const FxData& data) : data(data) {}
    void Start(const FxParam& param);
    Engine::GameObject* effectObject() const { return effectObject_; }
    // Starts the record's visual on the unit for an effect that shows it while it lasts and
    // destroys it when it ends; answers its object, none without a record.
    static Engine::GameObject* Play(const FxData* record, UnitAI& on);

    // The strike's caster when the dispatch starts the visual: a record that says so ends
    // with that hero's broken action or death. None when another effect starts it.
    HeroAI* caster = nullptr;
    // Kept by the effect that started it until that effect ends it.
    bool lasting = false;
    const FxData& data;

private:
    Engine::GameObject* effectObject_ = nullptr;
};

class MasterFxParam : public EffectParam {
public:
    UnitAI* target = nullptr;
    MasterAI* master = nullptr;
};

// A text pop-up over a unit; played in shown battles only.
class TextEffect {
public:
    static void Start(const TextEffectData& data, const FxParam& param);
};

// A lord's visual: started only for a lord's strike.
class MasterFxEffect {
public:
    explicit MasterFxEffect(const FxData& data) : data(data) {}
    void Start(const MasterFxParam& param);
    const FxData& data;
};

} // namespace Vek::Module::Battle
