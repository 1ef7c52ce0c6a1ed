/*
 * Builds the pop-up text from the given name and a localized marker and plays it at the hero's
 * head; a battle of logic only, or a hero without an object, shows nothing.
 */
#include "battle/ai/effects/ChangeText.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Battle {

namespace {
constexpr int kIncreaseMarker = 49;
constexpr int kDecreaseMarker = 50;
} // namespace

void PopUpChange(const HeroAI& hero, const std::string& what, bool increase, bool isBonus) {
    if (BattleUtility::LogicOnly || hero.GetGameObject() == nullptr) return;
    Engine::Vector3 at = hero.GetGameObject()->Position();
    // Without unit data the text floats at the object's own position and carries an empty name.
    at.y += hero.unitData != nullptr ? hero.unitData->height : 0.0f;
    const std::string marker = Utils::Text(increase ? kIncreaseMarker : kDecreaseMarker);
    BattleUtility::PlayTextEffect(what + marker, isBonus, at,
                                  hero.unitData != nullptr ? std::string(hero.unitData->Name()) : "",
                                  hero.side);
}

} // namespace Vek::Module::Battle
