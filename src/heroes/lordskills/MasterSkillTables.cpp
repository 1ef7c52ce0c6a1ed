#include "heroes/lordskills/MasterSkillTables.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

#include <string>

namespace Vek::Module::MasterSkill {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

} // namespace

void RegisterMasterSkillTables(Core::ConfigManager& manager) {
    manager.Register<MasterSkillConfig>();
    manager.Register<MasterSkillGridConfig>();
}

std::span<const Core::RowClassInfo> MasterSkillRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<MasterSkillConfig>(), Info<MasterSkillGridConfig>()};
    return kClasses;
}

} // namespace Vek::Module::MasterSkill
