#pragma once
// The battle service: the entry of the battle core. It owns the battle data bundle,
// loading the edition's bundle when the data initialisation starts it, gives the
// battle context the bundle and the battle-type table, and clears the context when
// the player leaves.

#include "core/IModel.h"

#include <functional>
#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class AssetManager;
}

namespace Vek::Module::Battle {

class BattleModel;
class BundleProvider;

class BattleManager : public Core::IModel {
public:
    BattleManager();
    ~BattleManager() override;

    static BattleManager* instance;
    // The bundle's battle version, copied when the bundle arrives.
    static int battle_version;

    Core::AssetManager* assetManager = nullptr;
    BattleModel* battleModel = nullptr;
    std::shared_ptr<BundleProvider> _bundleprov;
    // The content's edition: the nostalgic one loads its own bundle.
    std::function<bool()> isNostalgic;

    void Inject(Engine::Injector& injector);

    // Loads the bundle; Inited once the asset has answered, loaded or not.
    void Initialize() override;
    // Drops the bundle and the battle-type table from the battle context and clears it.
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    BundleProvider* bundleProv() const { return _bundleprov.get(); }

private:
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::Battle
