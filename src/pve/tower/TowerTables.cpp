/*
 * Turns a floor's reward text into item ids and counts for one lord level, and hands the tower's
 * three row types to the configuration layer. The text is cut three times with the same splitter:
 * into segments, then the chosen segment into entries, then each entry into fields.
 */
#include "pve/tower/TowerTables.h"

#include "data/config/ConfigManager.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module {
namespace {

// The parts are views into `text`, so its storage must outlive them. Empty parts are kept and at
// least one part comes back, which is why `fields[0]` can be read without a check below.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

} // namespace

std::optional<std::vector<TowerItemNum>> RewardsForLevel(std::string_view text, int lordLevel) {
    if (text.empty()) return std::nullopt;
    std::optional<std::string_view> choice;
    // With "1,5#10$2,3|4,1", level 12 passes the second segment and gives {2,3} and {4,1}; level 9
    // keeps {1,5}. Text order decides, not the highest threshold.
    for (const std::string_view segment : Split(text, '#')) {
        const std::size_t dollar = segment.find('$');
        if (dollar == std::string_view::npos)
            choice = segment;
        else if (lordLevel >= Utils::StringUtils::ToInt32(segment.substr(0, dollar)))
            choice = segment.substr(dollar + 1);
    }
    if (!choice) return std::nullopt;
    std::vector<TowerItemNum> rewards;
    for (const std::string_view entry : Split(*choice, '|')) {
        const auto fields = Split(entry, ',');
        rewards.push_back({Utils::StringUtils::ToInt32(fields[0]),
                           fields.size() > 1 ? Utils::StringUtils::ToInt32(fields[1]) : 0});
    }
    return rewards;
}

void RegisterTowerTables(Core::ConfigManager& manager) {
    manager.Register<TowerBossConfig>();
    manager.Register<TowerCardConfig>();
    manager.Register<TowerLevelConfig>();
}

std::span<const Core::RowClassInfo> TowerTableRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<TowerBossConfig>(),
                                                  Core::RowClassInfoOf<TowerCardConfig>(),
                                                  Core::RowClassInfoOf<TowerLevelConfig>()};
    return kClasses;
}

} // namespace Vek::Module
