// The battle service's making of battle records from what a feature or the game server holds.

#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "proto/S_Battle_Request_0x210.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"

namespace Vek::Module::Battle {

std::shared_ptr<BattleVO> BattleManager::_CreateBattleVO(int battleType, bool /*isReplay*/) {
    auto battle = std::make_shared<BattleVO>();
    battle->battleManager = this;
    battle->battleType = battleType;
    battle->isGlobalLock = true;
    UI::ModuleManager* modules = UI::ModuleManager::instance;
    const UI::MenuConfig* row =
        modules && modules->menuManager ? modules->menuManager->GetMenuConfig(kBattleMenuId) : nullptr;
    if (row == nullptr) {
        // Without the battle window's row the record cannot take the screen; it still runs.
        Core::Debugger::LogError("BattleManager: no menu row " + std::to_string(kBattleMenuId) +
                                 " for the battle window; the battle of type " + std::to_string(battleType) +
                                 " is not registered as a module");
        return battle;
    }
    battle->moduleId = row->moduleId;
    modules->AddModuleVo(row->moduleId, battle);
    return battle;
}

std::shared_ptr<BattleVO> BattleManager::_CreateBattleVO(
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> msg) {
    auto battle = _CreateBattleVO(static_cast<int>(msg->battleSys));
    battle->id = static_cast<int>(msg->battleNum);
    battle->preLevel = static_cast<int>(msg->preLvl());
    battle->preExp = static_cast<int>(msg->preExp());
    battle->getExp = static_cast<int>(msg->expGet());
    if (msg->autoBattleSpecified()) battle->autoPlayCondition = msg->autoBattle() != 0;
    battle->msg = std::move(msg);
    return battle;
}

std::vector<LegionData*> BattleManager::GetNPCLegions(const std::vector<int>& legionIds) const {
    std::vector<LegionData*> legions;
    legions.reserve(legionIds.size());
    for (int id : legionIds) {
        LegionData* legion = _bundleprov ? _bundleprov->GetLegionData(id) : nullptr;
        if (legion == nullptr) {
            Core::Debugger::LogError("GetNPCLegions legionData == null :" + std::to_string(id));
        } else {
            Core::Debugger::Log("GetNPCLegions " + std::to_string(id));
        }
        legions.push_back(legion);
    }
    return legions;
}

} // namespace Vek::Module::Battle
