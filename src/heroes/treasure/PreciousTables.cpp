/*
 * Resolves the attribute handles of a treasure's level and rune rows into attribute objects, and
 * hands the three treasure tables to the config manager, both as registrations and as a list of
 * row classes.
 */
#include "heroes/treasure/PreciousTables.h"

#include "data/config/ConfigManager.h"
#include "player/props/PropStatic.h"
#include "proto/MessageDescriptor.h"

namespace Vek::Module {
namespace {

PreciousPropArray ToProps(const std::vector<std::int32_t>& handles) {
    PreciousPropArray props;
    // Results keep the row's order but close up over gaps: if the second of three handles fails to
    // resolve, the third lands at index 1.
    for (std::int32_t handle : handles)
        if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    return props;
}

} // namespace

PreciousPropArray PropArr(const PreciousLevelConfig& row) { return ToProps(row.props); }
PreciousPropArray PropArr(const PreciousRuneConfig& row) { return ToProps(row.props); }

void RegisterPreciousTables(Core::ConfigManager& manager) {
    manager.Register<PreciousForgeConfig>();
    manager.Register<PreciousLevelConfig>();
    manager.Register<PreciousRuneConfig>();
}

std::span<const Core::RowClassInfo> PreciousRowClasses() {
    // Static, because the returned span only points at this array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<PreciousForgeConfig>(),
                                                  Core::RowClassInfoOf<PreciousLevelConfig>(),
                                                  Core::RowClassInfoOf<PreciousRuneConfig>()};
    return kClasses;
}

} // namespace Vek::Module
