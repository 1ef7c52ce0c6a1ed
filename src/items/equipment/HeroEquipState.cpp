/*
 * Owns the mark states of the heroes and condenses those of the fighting heroes into the marks on
 * the equipment menu button. States are made on request or for the whole roster, and each full
 * recalculation ends in UpdateFormationHero, which sends the marks and raises OnUpdate.
 */
#include "items/equipment/HeroEquipState.h"

#include "hud/MainUISignals.h"

namespace Vek::Module::Inventory {

EqHeroState& HeroEquipState::Made(std::uint32_t heroUid) {
    auto state = std::make_unique<EqHeroState>(heroUid, equipment, silver);
    // The sources are handed over before the first Update, so that it already works with them.
    state->accessories = accessories;
    state->lordLevel = lordLevel;
    state->SetJewels(jewels);
    state->Update();
    return *(hstates_[heroUid] = std::move(state));
}

EqHeroState& HeroEquipState::operator[](std::uint32_t heroUid) {
    const auto found = hstates_.find(heroUid);
    return found != hstates_.end() ? *found->second : Made(heroUid);
}

void HeroEquipState::InitAllHeroes() {
    // Destroys all states, so references taken from operator[] earlier are no longer valid.
    hstates_.clear();
    if (roster)
        for (const std::uint32_t uid : roster()) Made(uid);
    UpdateFormationHero();
}

void HeroEquipState::Update() {
    for (auto& [uid, state] : hstates_) state->Update();
    UpdateFormationHero();
}

void HeroEquipState::UpdateFormationHero() {
    equipable = mountable = enhanceable = upgradable = false;
    if (fighters)
        for (const std::uint32_t uid : fighters()) {
            // Uses find, not operator[], so a fighter without a state adds nothing and none is
            // made here.
            const auto found = hstates_.find(uid);
            if (found == hstates_.end()) continue;
            equipable |= found->second->equipable;
            mountable |= found->second->mountable;
            enhanceable |= found->second->enhanceable;
            upgradable |= found->second->upgradable;
        }
    if (signal) {
        // The two marks exclude each other: a waiting equipment switches the arrow off even when a
        // jewel can be mounted.
        signal->Dispatch(kEquipMenu, !equipable && (mountable || upgradable),
                         MainUI::MenuButtonMark::YellowArrow);
        signal->Dispatch(kEquipMenu, equipable, MainUI::MenuButtonMark::RedPoint);
    }
    OnUpdate();
}

} // namespace Vek::Module::Inventory
