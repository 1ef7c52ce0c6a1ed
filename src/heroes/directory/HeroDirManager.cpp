/*
 * Rebuilds the directory's entries from the hero tables, leaving the list empty when no tables are
 * loaded, and answers ownership by looking up the entry's config id in HeroManager.
 */
#include "heroes/directory/HeroDirManager.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"

namespace Vek::Module::Hero {

bool HeroDirVo::IsGet() const {
    return heroInfo && HeroManager::getHero(static_cast<int>(heroInfo->config.id()));
}

void HeroDirManager::GetHeroVo() {
    heroVoList.clear();
    HeroConfigManager* tables = HeroConfigManager::instance;
    if (!tables) return;
    for (const auto& hero : tables->getAllHero()) heroVoList.push_back(std::make_shared<HeroDirVo>(hero));
}

} // namespace Vek::Module::Hero
