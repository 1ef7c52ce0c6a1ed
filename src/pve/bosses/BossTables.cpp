/*
 * Fills equipment boss rows from CSV cells, and names the gem and equipment boss row classes both
 * to the config manager and as a span of class information. GetTroopId splits comma-separated
 * cells, for item ids as well as troop ids.
 */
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
        // For "12,7" the first pass finds the comma at 2, adds 12 and sets start to 3; the second
        // finds none, adds 7 and returns.
        ids.push_back(Utils::StringUtils::ToInt32(
            troopIdStr.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) return ids;
        start = at + 1;
    }
}

void EquipBoss::ParseCsv(std::span<const std::string> cells, EquipBossConfig& row) {
    using Utils::StringUtils;
    // A cell without a value reads as empty text, which GetTroopId turns into an empty list.
    const auto text = [cells](int index) { return StringUtils::GetString(cells, index).value_or(""); };
    row.id(StringUtils::GetInt32(cells, 0));
    row.openLevel(StringUtils::GetInt32(cells, 1));
    row.troopIds = GemBoss::GetTroopId(text(5));
    row.itemIds = GemBoss::GetTroopId(text(6));
    row.bossId(StringUtils::GetInt32(cells, 7));
    row.chapterName(text(8));
    row.description(text(9));
    row.wipeStarCount(StringUtils::GetInt32(cells, 10));
}

void RegisterBossTables(Core::ConfigManager& manager) {
    manager.Register<GemBoss::GemBossConfig>();
    manager.Register<EquipBoss::EquipBossConfig>();
}

std::span<const Core::RowClassInfo> BossTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<GemBoss::GemBossConfig>(),
                                                  Core::RowClassInfoOf<EquipBoss::EquipBossConfig>()};
    // The array is static, so the returned span stays valid.
    return kClasses;
}

} // namespace Vek::Module
