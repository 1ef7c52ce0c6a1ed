/*
 * Maintains a module's list of lock targets; the ByMenu variants first turn a menu id into its
 * module id.
 */
#include "ui/framework/ModuleVO.h"

#include "ui/framework/MenuConfigTable.h"

#include <algorithm>

namespace Vek::Module::UI {

// Keeps ids unique, so one removal undoes repeated adds.
void ModuleVO::AddLocalLockTargetModule(std::int32_t id) {
    if (!IsLocalLockTargetModule(id)) localLockTargetModuleList.push_back(id);
}

void ModuleVO::RemoveLocalLockTargetModule(std::int32_t id) { std::erase(localLockTargetModuleList, id); }

bool ModuleVO::IsLocalLockTargetModule(std::int32_t id) const {
    return std::find(localLockTargetModuleList.begin(), localLockTargetModuleList.end(), id) !=
           localLockTargetModuleList.end();
}

// A menu without a config row is ignored.
void ModuleVO::AddLocalLockTargetModuleByMenu(const IMenuConfigSource& menus, std::int32_t menuId) {
    if (const MenuConfig* row = menus.Get(menuId)) AddLocalLockTargetModule(row->ModuleId());
}

// Locks are per module: if menus 11 and 12 belong to module 3, a lock added through 11 is removed
// through 12.
void ModuleVO::RemoveLocalLockTargetModuleByMenu(const IMenuConfigSource& menus, std::int32_t menuId) {
    if (const MenuConfig* row = menus.Get(menuId)) RemoveLocalLockTargetModule(row->ModuleId());
}

bool ModuleVO::IsLocalLockTargetModuleByMenu(const IMenuConfigSource& menus, std::int32_t menuId) const {
    const MenuConfig* row = menus.Get(menuId);
    return row && IsLocalLockTargetModule(row->ModuleId());
}

} // namespace Vek::Module::UI
