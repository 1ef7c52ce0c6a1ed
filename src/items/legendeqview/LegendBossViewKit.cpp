#include "items/legendeqview/LegendBossViewKit.h"

#include "heroes/core/HeroInfo.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqService.h"

namespace Vek::Module::LegendEquip {

LegendBossViewPorts& LegendBossViewPorts::Current() {
    static LegendBossViewPorts ports;
    return ports;
}

int AccountLevel() {
    const auto& level = LegendBossViewPorts::Current().accountLevel;
    return level ? level() : 0;
}

LegendEqConfigManager* Config() { return LegendEqConfigManager::instance; }
LegendEqService* Service() { return LegendEqService::instance; }

void OpenMenu(int menuId, std::vector<std::any> parameters) {
    const auto& open = LegendBossViewPorts::Current().openMenu;
    if (open) open(menuId, std::move(parameters));
}

void Delay(std::function<void()> call, float seconds) {
    const auto& delay = Dungeon::DungeonViewPorts::Current().delay;
    if (delay)
        delay(std::move(call), seconds);
    else
        call();
}

std::string HeroName(const Hero::HeroInfo* hero) { return hero ? hero->config.name() : std::string(); }

} // namespace Vek::Module::LegendEquip
