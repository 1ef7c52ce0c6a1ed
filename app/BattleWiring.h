#pragma once
// Plugs the battle core into the client: the battle screen's window class, the own side
// from the hero roster, the formation and the lord skills, the hero rows of the battle
// heroes, the generic battle handler's view of the player's data and of the scripts,
// the application's pause and the music.

namespace Vek::Core {
class AssetManager;
class AudioClipManager;
class ModuleContext;
class TimeManager;
} // namespace Vek::Core

#include <memory>
#include <vector>

namespace Vek::Module::Battle {
class HeroInfo;
}

namespace Vek::App {

// The window classes; before the context is made.
void RegisterBattleParts();

// The application's pause shows a running battle's pause panel; the battle switches the
// game's music and the battle's.
void PlugBattle(Core::ModuleContext& context, Core::AssetManager* assets, Core::TimeManager* time,
                Core::AudioClipManager* sound);
// The roster's fighting heroes in formation order, each as a battle holder at full HP; the
// roster itself is left as it is.
std::vector<std::shared_ptr<Module::Battle::HeroInfo>> FightingHeroes();
// Lets go of what the window figures ask through, before the services go.
void UnplugBattleFigures();

} // namespace Vek::App
