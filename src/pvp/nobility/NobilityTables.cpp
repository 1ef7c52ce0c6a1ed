/*
 * Derives display values from a nobility row and registers the table with the config manager.
 */
#include "pvp/nobility/NobilityTables.h"

#include "data/config/ConfigManager.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {

namespace {
using Utils::Text;
} // namespace

// Six ten-minute spans make an hour, so a row paying 50 yields 300.
int salaryPerHour(const NobilityConfig& row) { return row.salaryPer10Mins() * 6; }

std::string salaryString(const NobilityConfig& row) { return std::to_string(salaryPerHour(row)) + Text(275); }

std::string GetLordName(const NobilityConfig& row, std::uint32_t faction) {
    if (row.step() != 0) return row.name();
    return Text(faction == 0 ? 336 : faction == 1 ? 337 : 338);
}

// Grade 0 gives text 339 and grade 12 gives text 340, while grade 3 becomes its number in words
// plus text 341.
std::string StepToString(int step) {
    if (step < 1) return Text(339);
    if (step >= 10) return Text(340);
    return Utils::StringUtils::Number2Text(step) + Text(341);
}

void RegisterNobilityTables(Core::ConfigManager& manager) { manager.Register<NobilityConfig>(); }

std::span<const Core::RowClassInfo> NobilityTableRowClasses() {
    // Static storage keeps the returned span valid after the call.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<NobilityConfig>()};
    return kClasses;
}

} // namespace Vek::Module::NationWar
