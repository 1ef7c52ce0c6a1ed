/*
 * Looks up the card row of a caster's soldier card and floats its skill text over that hero. Start
 * goes through the replaceable cardOf, and a null caster or a missing row ends it before anything
 * is shown.
 */
#include "battle/ai/effects/BattleTextPopEffect.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleScreen.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace Vek::Module::Battle {

std::function<const Core::PB::MinionCardsConfig*(std::uint64_t)> BattleTextPopEffect::cardOf =
    [](std::uint64_t card) -> const Core::PB::MinionCardsConfig* {
    if (card == 0 || Core::ConfigManager::instance == nullptr) return nullptr;
    const auto table = Core::ConfigManager::instance->GetConfig<std::int32_t, Core::PB::MinionCardsConfig>();
    // Just the low byte of the card number picks the row: 0x1203 looks up row 3.
    return table ? (*table)[static_cast<std::int32_t>(card & 0xFFu)] : nullptr;
};

Engine::Vector3 BattleTextPopEffect::TextPosition(const BattleTextPopData& data, const HeroAI& caster) {
    Engine::Vector3 offset = data.positionOffset;
    // A side other than 0 has its x offset mirrored, so 2 becomes -2, while y and z stay.
    if (caster.side != 0) offset.x = -offset.x;
    const Engine::Vector3 at = caster.GetGameObject()->Position();
    return {at.x + offset.x, at.y + caster.height + offset.y, at.z + offset.z};
}

void BattleTextPopEffect::Start(const BattleTextPopData& data, const HeroAI* caster) {
    if (caster == nullptr) return;
    // An emptied cardOf counts as no row, so it ends in the log below instead of being called.
    const Core::PB::MinionCardsConfig* card = cardOf ? cardOf(caster->soldierCard) : nullptr;
    if (card == nullptr) {
        Core::Debugger::Log("theBuqusConfig = null");
        return;
    }
    Core::Debugger::Log("Battle text pop-up \"" + card->skillPropText() + "\" of " + card->name() +
                        " over hero " + std::to_string(caster->heroId));
    BattleUtility::PlayItemTextEffect(card->skillPropText(), BattleTextChannel::SoldierSkillPopText,
                                      TextPosition(data, *caster), card->name(), caster->side);
}

} // namespace Vek::Module::Battle
