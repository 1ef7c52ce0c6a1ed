/*
 * Loads the battle bundle asset, turns its bytes into a BundleData and puts that into the
 * provider, then reports through done whether there is one.
 */
#include "battle/core/service/BattleBundleLoad.h"

#include "battle/core/data/BundleData.h"
#include "battle/core/data/BundleProvider.h"
#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/bundle/Asset.h"

#include <span>

namespace Vek::Module::Battle {

void LoadBattleBundle(Core::AssetManager& assets, bool nostalgic, std::shared_ptr<BundleProvider> provider,
                      std::function<void(bool loaded)> done) {
    const std::string name = nostalgic ? "BattleBundle_nostalgic" : "BattleBundle";
    // Provider and done are captured by value, so both stay alive until the callback runs,
    // whatever the caller does with its own.
    assets.Load(name, false, [provider, done](const std::string& asset, Engine::AssetPtr object) {
        auto bytes = std::dynamic_pointer_cast<Engine::TextAsset>(object);
        std::shared_ptr<BundleData> bundle;
        if (!bytes) {
            Core::Debugger::LogError("BattleBundle: the asset " + asset + " did not load");
        } else {
            const std::string& raw = bytes->bytes();
            bundle = BundleProvider::Materialise(
                std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));
        }
        // Init also runs with a null bundle after a failure, and before done, so a listener finds
        // the provider already settled.
        provider->Init(bundle);
        if (bundle)
            Core::Debugger::Log("BattleBundle loaded: battle version " +
                                std::to_string(bundle->battleVersion) + ", " +
                                std::to_string(bundle->legions.size()) + " legions, " +
                                std::to_string(bundle->troops.size()) + " troops");
        if (done) done(bundle != nullptr);
    });
}

} // namespace Vek::Module::Battle
