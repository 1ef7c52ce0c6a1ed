#pragma once
// What the boss windows share: the lord level (set by the application's wiring; tests
// set their own), the steps of their scrolled lists and the campaign windows' widget steps.

#include "core/Hook.h"
#include "engine/scene/Vector.h"
#include "pve/campaignview/DungeonViewKit.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::GemBoss {

struct BossViewPorts {
    Core::Hook<int()> lordLevel{"BossViewPorts.lordLevel"};
    static BossViewPorts& Current();
};

int LordLevel();

// Moves the content of the scroll view on `scroll` by `by` (panel units): the panel's
// object goes by it and its clip offset the other way, as a drag moves them.
void ScrollBy(Engine::GameObject* scroll, Engine::Vector2 by);
// The content back where the template put it: every move since (the window's own scrolls
// and the player's drags alike) shows in the clip offset, which the template leaves at 0.
void ScrollToRest(Engine::GameObject* scroll);

using Dungeon::DestroyChildren;
using Dungeon::Now;
using Dungeon::OnClick;
using Dungeon::SetLabel;
using Dungeon::SetShown;
using Dungeon::ShowSysmsg;
using Dungeon::Text;

} // namespace Vek::Module::GemBoss
