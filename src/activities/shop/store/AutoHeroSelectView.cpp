/*
 * Lets the player pick heroes and hands the pick back as a packed word. OnEventShow unpacks the
 * received word into two lists: sendHerosList, which clicks leave alone and which gives the first
 * marks, and selectHeros_, which clicks change through SelectHeroHead. Confirming packs
 * selectHeros_ anew, while closing returns the word as received; both pass through closeMenu with
 * the switch word unchanged.
 */
#include "activities/shop/store/AutoHeroSelectView.h"

#include "activities/shop/store/AutoHeroSelectCell.h"

#include "activities/shop/store/ShopAutoBuyPanel.h"
#include "activities/shop/store/ShopManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

#include <algorithm>

namespace Vek::Module::Shop {

// A manager set on the window goes before the shared instance. Either can be null, so callers test
// the result.
ShopManager* AutoHeroSelectView::Manager() const { return manager ? manager : ShopManager::instance; }

void AutoHeroSelectView::Awake() {
    const auto bind = [this](const char* path, void (AutoHeroSelectView::*handler)(), const char* name) {
        if (Engine::GameObject* button = GetGameObject()->FindChild(path))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, handler](Engine::GameObject*) { (this->*handler)(); }, this, name};
    };
    bind("sureBtn", &AutoHeroSelectView::OnClickSelect, "OnClickSelect");
    bind("closeBtn", &AutoHeroSelectView::OnCloseView, "OnCloseView");
    if (Engine::GameObject* cell = GetGameObject()->FindChild("heroCell")) cell->SetActive(false);
    Window::Awake();
}

void AutoHeroSelectView::OnEventShow(std::uint64_t heroWord, std::uint64_t switches) {
    // The lists have to be filled first, since the marks below are read from sendHerosList. Cells
    // kept from an earlier opening still carry its marks, and the loop resets them.
    initSendHeroList(heroWord, switches);
    if (!cellsMade_) MakeCells();
    for (AutoHeroSelectCell* cell : cells_) cell->IsShow(ContainHeroGrogHeroId(cell->heroId()));
}

void AutoHeroSelectView::MakeCells() {
    cellsMade_ = true;
    ShopManager* m = Manager();
    Engine::GameObject* container = GetGameObject() ? GetGameObject()->FindChild("heroContainer") : nullptr;
    Engine::GameObject* cellTemplate = GetGameObject() ? GetGameObject()->FindChild("heroCell") : nullptr;
    if (!m || !container || !cellTemplate || !m->ports.heroDirectory) return;
    const auto offered = m->Consts().GetIntValues(kOfferedHeroesConst);
    int k = 0;
    for (const ShopHero& hero : m->ports.heroDirectory()) {
        // A hero needs to be famous, fit a byte and be listed in the constant. The cells follow
        // the directory's order, not the constant's.
        if (!hero.isFamous || !Offerable(hero.id) ||
            std::find(offered.begin(), offered.end(), hero.id) == offered.end())
            continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, container);
        copy->SetName(std::to_string(hero.id));
        copy->SetActive(true);
        copy->SetLocalScale({1, 1, 1});
        // The eighth cell, k = 7, is in column 2 of row 1: x = 125 * 2 + 70 = 320, y = -120 - 60 =
        // -180.
        copy->SetLocalPosition({125.f * static_cast<float>(k % kCellsPerRow) + 70.f,
                                -120.f * static_cast<float>(k / kCellsPerRow) - 60.f, 0});
        // Counted before the component test, so the next copy never lands on this one's place; the
        // cell's own index is therefore k - 1.
        ++k;
        auto* cell = copy->GetComponent<AutoHeroSelectCell>();
        if (!cell) continue;
        cell->SetHead(hero, k - 1);
        cell->OnClick = [this](int heroId, AutoHeroSelectCell& chosen) {
            SelectHeroHead(heroId);
            // The mark is read back from the list because SelectHeroHead returns false both for a
            // hero dropped and for one refused.
            chosen.IsShow(checkHeroID(heroId));
        };
        cells_.push_back(cell);
    }
}

void AutoHeroSelectView::initSendHeroList(std::uint64_t heroWord, std::uint64_t switches) {
    oldHeroStatus_ = heroWord;
    uputs_ = switches;
    clearList();
    for (std::size_t k = 0; k < kMostHeroes; ++k)
        if (const auto hero = static_cast<int>((heroWord >> (8 * k)) & 0xFFu)) {
            sendHerosList.push_back(hero);
            selectHeros_.push_back(hero);
        }
}

bool AutoHeroSelectView::ContainHeroGrogHeroId(int heroId) const {
    return std::find(sendHerosList.begin(), sendHerosList.end(), heroId) != sendHerosList.end();
}

bool AutoHeroSelectView::checkHeroID(int heroId) const {
    return std::find(selectHeros_.begin(), selectHeros_.end(), heroId) != selectHeros_.end();
}

void AutoHeroSelectView::clearList() {
    sendHerosList.clear();
    selectHeros_.clear();
}

bool AutoHeroSelectView::SelectHeroHead(int heroId) {
    if (checkHeroID(heroId)) {
        // Removes every entry with this id, so a hero repeated in the received word goes in one
        // click.
        std::erase(selectHeros_, heroId);
        return false;
    }
    // Tested after the removal above, so a full list can still give up a hero.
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
