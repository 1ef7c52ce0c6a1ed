#include "heroes/barracks/BarrackTechTables.h"

#include "data/config/ConfigManager.h"
#include "player/props/PropProvider.h"
#include "player/props/PropStatic.h"
#include "proto/MessageDescriptor.h"

namespace Vek::Module::BarrackTech {
namespace {

bool MaskBit(const LevelConfig& row, int bit) {
    if (row.props.empty()) return false;
    const Props::PropNum* entry = Props::PropStatic::ToPropNum(row.props.front());
    return entry && ((entry->match >> bit) & 1u) != 0;
}

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                if constexpr (std::is_same_v<typename Core::ConfigRow<T>::Key, std::string>)
                    return Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row));
                else
                    return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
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
    static const Core::RowClassInfo kClasses[] = {Info<InfoConfig>(), Info<LevelConfig>()};
    return kClasses;
}

} // namespace Vek::Module::BarrackTech
