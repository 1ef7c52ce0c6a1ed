#pragma once
// Loads the battle data bundle of the content's edition ("BattleBundle", or
// "BattleBundle_nostalgic") into a provider, in the data-object form the battle code
// reads. A bundle that fails to load or is refused leaves the provider empty; both
// outcomes are logged.

#include <functional>
#include <memory>

namespace Vek::Core {
class AssetManager;
}

namespace Vek::Module::Battle {

class BundleProvider;

void LoadBattleBundle(Core::AssetManager& assets, bool nostalgic, std::shared_ptr<BundleProvider> provider,
                      std::function<void(bool loaded)> done = {});

} // namespace Vek::Module::Battle
