#include "pve/bosses/BossTables.h"

#include "data/config/ConfigManager.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module {

std::vector<int> GemBoss::GetTroopId(std::string_view troopIdStr) {
    std::vector<int> ids;
    if (troopIdStr.empty()) return ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = troopIdStr.find(',', start);
        ids.push_back(Utils::StringUtils::ToInt32(
            troopIdStr.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) return ids;
        start = at + 1;
    }
}

void RegisterBossTables(Core::ConfigManager& manager) {
    manager.Register<GemBoss::GemBossConfig>();
    manager.Register<EquipBoss::EquipBossConfig>();
}

std::span<const Core::RowClassInfo> BossTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<GemBoss::GemBossConfig>(),
                                                  Core::RowClassInfoOf<EquipBoss::EquipBossConfig>()};
    return kClasses;
}

} // namespace Vek::Module
