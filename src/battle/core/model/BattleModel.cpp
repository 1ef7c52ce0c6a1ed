/*
 * Fetches the battle-type table from the injected configuration manager and answers row lookups
 * from it; Inject has to run before Initialize, or the table stays empty.
 */
#include "battle/core/model/BattleModel.h"

#include "battle/core/model/BattleTypeConfig.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"

namespace Vek::Module::Battle {

BattleModel::BattleModel() = default;
BattleModel::~BattleModel() = default;

void BattleModel::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
}

void BattleModel::Initialize() {
    if (configManager) configs = configManager->GetConfig<std::int32_t, BattleTypeConfig>();
    if (!configs)
        Core::Debugger::LogError("BattleModel: no battle-type table");
    else
        Core::Debugger::Log("BattleModel: " + std::to_string(configs->Count()) + " battle types");
    // The model counts as ready even without a table; lookups then answer null.
    status_ = Core::InitState::Inited;
}

void BattleModel::Cleanup() {
    // Drops only this model's share of the table; the manager pointer stays, so Initialize can
    // fetch it again.
    configs.reset();
    status_ = Core::InitState::None;
}

const BattleTypeConfig* BattleModel::GetBattleTypeConfig(int battleType) const {
    return configs ? (*configs)[battleType] : nullptr;
}

} // namespace Vek::Module::Battle
