#pragma once
// The hero bag (menu 84, opened from the hero window): all the player's heroes as items
// of an item grid under four tabs (all, and one per range type), new heroes first, then
// fighting heroes, heroes out of the team and idle ones. Tapping a hero opens its tips
// card, whose buttons jump to the hero window's skills, stars or bonds tab.
// Parts by name: the tab bar "tabs" with "tab0" to "tab3" (each with "Label"), the grid's
// scrolling clip "grid" and its icon template "gridIcon" (an ItemIcon), "textLable",
// "numLable", "heroTips".

#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}
namespace Vek::Module::Widgets {
class TabButtonList;
}

namespace Vek::Module::Hero {

class HeroInfo;

// The tips card of one hero. Parts: "nameLabel", "heroTypeLabel", "heroPotential",
// "battlePowerLabel", "battleLabel", "levelLabel", "heroAttack", "heroHP", "button1" to
// "button3", "headIcon".
class HeroPackTips : public Engine::CloneableComponent<HeroPackTips> {
public:
    HeroPackTips() = default;
    HeroPackTips(const HeroPackTips& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroPackTips"; }

    void SetHero(std::shared_ptr<HeroInfo> h);
    void Close();
    void ToHeroInfo();
    void ToHeroUpstep();
    void RemoveHeroFromYoke();
    const std::shared_ptr<HeroInfo>& hero() const { return hero_; }

protected:
    void Awake() override;

private:
    std::shared_ptr<HeroInfo> hero_;
};

class HeroPackPanel : public Engine::CloneableComponent<HeroPackPanel, UI::Window> {
public:
    using HeroPtr = std::shared_ptr<HeroInfo>;
    static constexpr int kMenuId = 84;
    static constexpr int kTabs = 4;
    static constexpr int kCountBefore = 130, kCountAfter = 131;
    static constexpr std::array<int, kTabs> kTabTexts{231, 232, 233, 234};
    static constexpr const char* kGridPath = "grid";
    static constexpr const char* kIconPath = "gridIcon";
    static constexpr const char* kTabsPath = "tabs";

    HeroPackPanel() = default;
    HeroPackPanel(const HeroPackPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroPackPanel"; }

    // The bag's order: negative when a goes before b.
    static int battlePointSort(const HeroInfo& a, const HeroInfo& b,
                               const std::vector<std::uint32_t>& newHeroes);

    void restTab(int id);
    void SetHeroList(const std::vector<HeroPtr>& heroes);
    // A grid icon whose item is a hero opens the tips card; any other item does nothing.
    void OnHeadIconSelect(CommonUI::ItemIcon* icon);

    int curtab() const { return curtab_; }
    const std::vector<HeroPtr>& listed() const { return listed_; }
    Widgets::TabButtonList* tabList = nullptr;
    Inventory::ItemGrid* itemGrid = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    int curtab_ = 0;
    std::vector<HeroPtr> listed_;
};

} // namespace Vek::Module::Hero
