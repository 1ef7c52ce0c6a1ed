#pragma once
// What the legend boss windows share: the account level, the boss hero records, the
// window opening with parameters, the delayed calls (set by the application's wiring;
// tests set their own), and the widget steps of the campaign windows.

#include "pve/campaignview/DungeonViewKit.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::LegendEquip {

class LegendEqConfigManager;
class LegendEqService;

struct LegendBossViewPorts {
    std::function<int()> accountLevel;
    // A new hero record of the hero id (the boss of a row); none for an unknown id.
    std::function<std::shared_ptr<Hero::HeroInfo>(int heroId)> createHero;
    std::function<void(int menuId, std::vector<std::any> parameters)> openMenu;
    // Some owned hero's legend level (its quest step), the highest.
    std::function<int()> highestLegendLevel;
    static LegendBossViewPorts& Current();
};

int AccountLevel();
LegendEqConfigManager* Config();
LegendEqService* Service();
void OpenMenu(int menuId, std::vector<std::any> parameters = {});
void Delay(std::function<void()> call, float seconds);
std::string HeroName(const Hero::HeroInfo* hero);

using Dungeon::DestroyChildren;
using Dungeon::OnClick;
using Dungeon::SetLabel;
using Dungeon::SetShown;
using Dungeon::ShowSysmsg;
using Dungeon::Text;

} // namespace Vek::Module::LegendEquip
