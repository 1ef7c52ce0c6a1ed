#pragma once
// Plugs the trial and the red-hero dungeon into the client once the application
// context exists: the trial model's item, VIP, preference and asset ports and its
// battle's way back to the map; the trial windows' ports and signals; the trial's
// signal-to-command pairs; the red-hero dungeon's window, item and home-city ports and
// the item sources' chapter links.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core {
class AssetManager;
class IPreferences;
class ModuleContext;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}
namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::App {

// The tables and the window classes; before the context is made.
void RegisterTrialParts();

// The reward-list popup (menu 64) with the items; `onClosed` runs on the next close
// only. `cached`: the popup waits in the window manager's cache while a battle screen
// holds the window lock.
void OpenRewardList(Module::UI::UiWiring* windows,
                    std::vector<std::shared_ptr<Module::Inventory::Item>> items,
                    std::function<void()> onClosed, bool cached = false);
// The same with item words; false (nothing opened) when no word makes an item.
bool OpenRewardWords(Module::UI::UiWiring* windows, const std::vector<std::uint64_t>& words,
                     std::function<void()> onClosed);

void PlugTrial(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AssetManager* assets,
               Module::ImperialCity::ImperialCityService* city, Core::IPreferences* prefs);

} // namespace Vek::App
