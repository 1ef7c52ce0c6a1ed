/*
 * Wraps decoded heroes so that a player record can carry them behind its own hero interface, and
 * unwraps them again when their heads are drawn.
 */
#include "pvp/heads/PlayerHeroes.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroProperty.h"
#include "widgets/icons/HeroIconList.h"

namespace Vek::Module::NationWar {

std::uint64_t PlayerHero::BattlePoints() const {
    // Missing properties count as 0, and so does a negative total, which would otherwise wrap to a
    // huge unsigned number.
    if (!hero_ || !hero_->heroProp) return 0;
    const std::int64_t points = hero_->heroProp->BattlePoints();
    return points > 0 ? static_cast<std::uint64_t>(points) : 0;
}

void PlayerHeroes::Give(CommonUI::CommonPlayer& player, const std::vector<std::uint32_t>& keys, int level) {
    std::vector<std::shared_ptr<CommonUI::IHeroInfo>> heroes;
    for (auto& hero : Hero::HeroInfo::ParseHeroList(keys, level, true))
        heroes.push_back(std::make_shared<PlayerHero>(std::move(hero)));
    // The new list replaces the old one as a whole; if no key could be decoded, the player holds
    // an empty list rather than none.
    player.heroes = std::move(heroes);
}

std::vector<std::shared_ptr<CommonUI::IHeadHero>> PlayerHeroes::Heads(const CommonUI::CommonPlayer* player) {
    std::vector<std::shared_ptr<CommonUI::IHeadHero>> heads;
    if (!player || !player->heroes) return heads;
    for (const auto& info : *player->heroes) {
        const auto* hero = dynamic_cast<const PlayerHero*>(info.get());
        if (hero && hero->hero()) heads.push_back(hero->hero());
    }
    return heads;
}

void PlayerHeroes::Show(Engine::GameObject* list, const CommonUI::CommonPlayer* player) {
    if (!list) return;
    if (auto* heads = list->GetComponent<CommonUI::HeroIconList>()) heads->source(Heads(player));
}

} // namespace Vek::Module::NationWar
