#pragma once
// What the boss windows share: the lord level (set by the application's wiring; tests
// set their own) and the campaign windows' widget steps.

#include "core/Hook.h"
#include "pve/campaignview/DungeonViewKit.h"

#include <functional>
#include <string>

namespace Vek::Module::GemBoss {

struct BossViewPorts {
    Core::Hook<int()> lordLevel{"BossViewPorts.lordLevel"};
    static BossViewPorts& Current();
};

int LordLevel();
using Dungeon::DestroyChildren;
using Dungeon::Now;
using Dungeon::OnClick;
using Dungeon::SetLabel;
using Dungeon::SetShown;
using Dungeon::ShowSysmsg;
using Dungeon::Text;

} // namespace Vek::Module::GemBoss
