#include "activities/shop/store/AutoHeroSelectView.h"

#include "activities/shop/store/ShopAutoBuyPanel.h"
#include "activities/shop/store/ShopManager.h"

#include <algorithm>

namespace Vek::Module::Shop {

ShopManager* AutoHeroSelectView::Manager() const { return manager ? manager : ShopManager::instance; }

void AutoHeroSelectView::initSendHeroList(std::uint64_t heroWord, std::uint64_t switches) {
    oldHeroStatus_ = heroWord;
    uputs_ = switches;
    selectHeros_.clear();
    for (std::size_t k = 0; k < kMostHeroes; ++k)
        if (const auto hero = static_cast<int>((heroWord >> (8 * k)) & 0xFFu)) selectHeros_.push_back(hero);
}

bool AutoHeroSelectView::SelectHeroHead(int heroId) {
    const auto it = std::find(selectHeros_.begin(), selectHeros_.end(), heroId);
    if (it != selectHeros_.end()) {
        selectHeros_.erase(it);
        return false;
    }
    if (selectHeros_.size() >= kMostHeroes || !Offerable(heroId)) return false;
    selectHeros_.push_back(heroId);
    return true;
}

std::uint64_t AutoHeroSelectView::ChosenWord() const {
    std::vector<std::uint32_t> heroes(selectHeros_.begin(), selectHeros_.end());
    return ShopAutoBuyPanel::HeroWord(heroes);
}

void AutoHeroSelectView::OnClickSelect() { closeMenu(ChosenWord(), uputs_); }

void AutoHeroSelectView::OnCloseView() { closeMenu(oldHeroStatus_, uputs_); }

void AutoHeroSelectView::closeMenu(std::uint64_t heroWord, std::uint64_t switches) {
    ShopManager* m = Manager();
    if (!m) return;
    if (m->ports.backToAutoBuy) m->ports.backToAutoBuy(ShopManager::Mysterious, heroWord, switches);
    if (m->ports.closeMenu) m->ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::Shop
