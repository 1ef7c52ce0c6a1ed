#pragma once
// What the legend boss windows share: the account level, the boss hero records, the
// window opening with parameters, the delayed calls (set by the application's wiring;
// tests set their own), and the widget steps of the campaign windows.

#include "core/Hook.h"
#include "items/core/ItemNum.h"
#include "pve/campaignview/DungeonViewKit.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class Item;
}
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::LegendEquip {

class LegendEqConfigManager;
class LegendEqService;

struct LegendBossViewPorts {
    Core::Hook<int()> accountLevel{"LegendBossViewPorts.accountLevel"};
    // A new hero record of the hero id (the boss of a row); none for an unknown id.
    Core::Hook<std::shared_ptr<Hero::HeroInfo>(int heroId)> createHero{"LegendBossViewPorts.createHero"};
    Core::Hook<void(int menuId, std::vector<std::any> parameters)> openMenu{"LegendBossViewPorts.openMenu"};
    // The owned item of an id (made with count 0 when none is owned); none unset.
    Core::Hook<std::shared_ptr<CommonUI::Item>(int id)> ownedItem{"LegendBossViewPorts.ownedItem"};
    // The account's confinement switch (bit 0: the forge levels are capped).
    Core::Hook<std::uint32_t()> levelLimit{"LegendBossViewPorts.levelLimit"};
    // A system message that asks first and runs `ok` on confirmation.
    Core::Hook<void(int id, std::function<void()> ok)> confirm{"LegendBossViewPorts.confirm"};
    static LegendBossViewPorts& Current();
};

int AccountLevel();
LegendEqConfigManager* Config();
LegendEqService* Service();
void OpenMenu(int menuId, std::vector<std::any> parameters = {});
// Without a confirmation port the action runs at once.
void Confirm(int id, std::function<void()> ok);
std::string HeroName(const Hero::HeroInfo* hero);
// On screens that need notch margins: moves the left and right anchors of the widget at
// `path` under `root` (the root itself for an empty path) by `by` units.
void ShiftForNotch(Engine::GameObject* root, std::string_view path, int by);
// Shows (or hides) an effect holder and plays (or stops) every particle system under it,
// each set to run once.
// A cost entry "id,count"; id 0 when it has fewer than two parts.
Inventory::ItemNum Material(const std::string& entry);
// How many of an item the player owns (0 unknown).
std::int64_t OwnedCount(int id);
// Each "id,count" entry owned in full; a malformed entry costs nothing.
bool OwnsAll(const std::vector<std::string>& materials);
void RunParticlesOnce(Engine::GameObject* holder, bool play);

using Dungeon::Delay;
using Dungeon::DestroyChildren;
using Dungeon::OnClick;
using Dungeon::SetLabel;
using Dungeon::SetShown;
using Dungeon::ShowSysmsg;
using Dungeon::Text;

} // namespace Vek::Module::LegendEquip
