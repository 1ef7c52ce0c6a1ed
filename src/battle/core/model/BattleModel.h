#pragma once
// Holds the battle-type table: one row of rules per battle type, which the battle
// service applies when a battle starts and the session, world, preview handler and
// battle screens read through the battle record.

#include "battle/core/model/BattleType.h"
#include "core/IModel.h"

#include <cstdint>
#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class ConfigManager;
template <class K, class T>
class ConfigSet;
namespace PB {
class BattleTypeConfig;
}
} // namespace Vek::Core

namespace Vek::Module::Battle {

class BattleModel : public Core::IModel {
public:
    BattleModel();
    ~BattleModel() override;

    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::BattleTypeConfig>> configs;

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    // The row of the type; null when the table has none (or is not loaded).
    const Core::PB::BattleTypeConfig* GetBattleTypeConfig(int battleType) const;
    const Core::PB::BattleTypeConfig* GetBattleTypeConfig(BattleType battleType) const {
        return GetBattleTypeConfig(static_cast<int>(battleType));
    }

private:
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::Battle
