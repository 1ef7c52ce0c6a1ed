/*
 * Copies the skill effects of ridden horses onto their heroes as one text, and empties that text
 * when a hero is left without a horse. Who rides what is asked of HeroHorse, so those relations
 * must be in place before InitAllHeroes runs.
 */
#include "items/horses/HorseManager.h"

#include "core/Debugger.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseItem.h"

namespace Vek::Module::Horse {

void HorseManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Binder().GetOrBindSingle<HorseFarmItem>()) horseFarmItem = found.get();
}

void HorseManager::Clear() { HeroHorse::Clear(); }

// Heroes without a horse are skipped, not emptied; ClearHorseSkill does that.
void HorseManager::InitAllHeroes() {
    Hero::UserHeroData* roster = heroes ? heroes : Hero::UserHeroData::instance;
    if (!roster) return;
    for (const auto& hero : roster->GetAllRef()) {
        if (!hero) continue;
        const HeroHorse::Ptr ridden = HeroHorse::HeroHasHorse(static_cast<int>(hero->uid()));
        if (!ridden || !ridden->horse) continue;
        const HorseItem& horse = *ridden->horse;
        std::string effects = horse.horseInfoConfig ? horse.horseInfoConfig->skillEffects() : std::string();
        // The second skill is appended after a bar: "a" and "b" become "a|b".
        if (horse.horseSecSkillConfig) effects += "|" + horse.horseSecSkillConfig->skillEffects();
        hero->horseSkillEffect(std::move(effects));
    }
}

// Call it once the hero-horse relation is gone, as a relation still found ends it early.
void HorseManager::ClearHorseSkill(std::uint32_t heroUid) {
    // A horse swap unbinds the old horse after or before the new one is bound.
    if (HeroHorse::HeroHasHorse(static_cast<int>(heroUid))) return;
    Hero::UserHeroData* roster = heroes ? heroes : Hero::UserHeroData::instance;
    const auto hero = roster ? roster->Find(heroUid) : nullptr;
    if (!hero) return;
    // Logged before the text is emptied, because the line quotes the old effects.
    Core::Debugger::Log("HorseManager: hero " + std::to_string(heroUid) + " drops the horse skill \"" +
                        hero->horseSkillEffect() + "\"");
    hero->horseSkillEffect(std::string());
}

void HorseManager::InitHorseIdentifyData() {
    if (horseFarmItem) horseFarmItem->InitializeData();
}

} // namespace Vek::Module::Horse
