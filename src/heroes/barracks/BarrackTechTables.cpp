/*
 * Registers the technology and level tables with the config manager, hands out their row classes,
 * and answers which hero rows a level's attributes reach.
 */
#include "heroes/barracks/BarrackTechTables.h"

#include "data/config/ConfigManager.h"
#include "player/props/PropProvider.h"
#include "player/props/PropStatic.h"
#include "proto/MessageDescriptor.h"

namespace Vek::Module::BarrackTech {
namespace {

// Only the first entry's mask is read. With match 5 (binary 101) bits 0 and 2 are set, so the row
// is front and back but not middle. An empty list or an unresolved first handle gives false.
bool MaskBit(const LevelConfig& row, int bit) {
    if (row.props.empty()) return false;
    const Props::PropNum* entry = Props::PropStatic::ToPropNum(row.props.front());
    return entry && ((entry->match >> bit) & 1u) != 0;
}

} // namespace

bool IsFront(const LevelConfig& row) { return MaskBit(row, 0); }
bool IsMiddle(const LevelConfig& row) { return MaskBit(row, 1); }
bool IsBack(const LevelConfig& row) { return MaskBit(row, 2); }

void RegisterBarrackTechTables(Core::ConfigManager& manager) {
    manager.Register<InfoConfig>();
    manager.Register<LevelConfig>();
}

std::span<const Core::RowClassInfo> BarrackTechRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<InfoConfig>(),
                                                  Core::RowClassInfoOf<LevelConfig>()};
    return kClasses;
}

} // namespace Vek::Module::BarrackTech
