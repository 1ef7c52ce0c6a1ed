/*
 * Draws lightning from unit to unit as a routine spread over several frames. Run starts the
 * routine, which fixes the anchor points and then hands each neighbouring pair to Jump, where the
 * bolt, shake, flash and sounds are made. The effect records are held as plain pointers and read
 * again at each jump, so they must outlive the routine.
 */
#include "battle/view/Chain.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/EffectPositions.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/view/BattleView.h"
#include "battle/view/EffectPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Renderer.h"
#include "widgets/effects/Shake.h"

namespace Vek::Module::Battle {

namespace {
const Engine::Color kLightning{0.6f, 0.85f, 1.0f, 1.0f};
constexpr float kBoltWidth = 0.08f;

// A missing record counts as not attached, so callers need no null test of their own.
bool OnSelf(const FxData* fx) { return fx != nullptr && fx->space == EffectSpace::Self; }
} // namespace

void Chain::Run() {
    if (lighteningFxData == nullptr) return;
    createLightening_ = StartRoutine(CreateLightening());
}

// Ends a chain that is still waiting, so no later jump runs on a destroyed component.
void Chain::OnDestroy() { StopRoutine(createLightening_); }

Engine::Routine Chain::CreateLightening() {
    // The anchors as the units stand now: the bolts do not follow them.
    const FxData& bolt = *lighteningFxData;
    std::vector<Engine::Vector3> points;
    points.reserve(targets.size());
    // A unit that has gone still fills a slot, which keeps points and targets on the same index.
    for (const Engine::Ref<const UnitAI>& unit : targets)
        points.push_back(unit.Get() != nullptr
                             ? GetTargetEffectPosition(unit.Get(), bolt.position, bolt.positionOffset,
                                                       bolt.positionOffsetSpace)
                             : Engine::Vector3::Zero());
    // Three units give two jumps, the second about 0.1 s after the first at the default delay.
    // Writing i + 1 < size also keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < targets.size(); ++i) {
        const UnitAI* from = targets[i].Get();
        const UnitAI* to = targets[i + 1].Get();
        // Looked up anew after each wait, since a unit may vanish while the chain is running.
        if (from != nullptr && to != nullptr) Jump(*from, *to, points[i], points[i + 1]);
        co_await Engine::WaitSeconds{delay};
    }
}

void Chain::Jump(const UnitAI& from, const UnitAI& to, Engine::Vector3 start, Engine::Vector3 end) {
    if (auto* shake = to.GetGameObject()->GetComponentInChildren<Effects::Shake>()) shake->DoShake(duration);
    Engine::GameObject* root = GetGameObject()->Parent();
    const FxData& bolt = *lighteningFxData;
    // The bolt lasts as long as the shake.
    Engine::GameObject* link = Engine::GameObject::Create("t_lightning", root);
    BattleUtility::PlayAudio(bolt.audioGUIDLoader);
    link->SetPosition(start);
    if (OnSelf(damageFxData)) link->SetParent(from.GetGameObject(), true);
    auto* line = link->AddComponent<Engine::LineRenderer>();
    line->color = kLightning;
    line->width = kBoltWidth;
    line->sortingOrder = static_cast<int>(EffectLayer::FxLarge);
    line->SetPosition(0, start);
    line->SetPosition(1, end);
    Engine::Object::Destroy(link, duration);
    // The shake and bolt are already under way here; only the flash depends on these two.
    if (damageFxData == nullptr || view == nullptr) return;
    const Engine::Vector3 struck = GetTargetEffectPosition(
        &to, damageFxData->position, damageFxData->positionOffset, bolt.positionOffsetSpace);
    Engine::GameObject* flash = view->ShowVisual(damageFxData, *root, {});
    flash->SetPosition(struck);
    if (OnSelf(damageFxData)) flash->SetParent(to.GetGameObject(), true);
    BattleUtility::PlayAudio(damageFxData->audioGUIDLoader);
}

} // namespace Vek::Module::Battle
