#pragma once
// UI modules: one feature area the player has entered, with the back stack of its
// full-screen and popup windows and its locks.

#include "ui/framework/Hook.h"
#include "ui/framework/MenuChangeVO.h"
#include "ui/framework/MenuConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::UI {

class IMenuConfigSource;

// One back-stack entry: replaying `vo` reopens the window with the same data.
struct MenuStackVO {
    std::int32_t menuId = 0;
    const MenuConfig* config = nullptr;
    MenuChangeVOPtr vo;
};

class ModuleVO {
public:
    virtual ~ModuleVO() = default;

    std::int32_t moduleId = 0;
    std::int32_t lastModuleId = 0;
    Hook OnEnter;
    Hook OnExit;
    Hook OnChange;
    std::vector<MenuStackVO> menuStack; // back() is the top
    bool isGlobalLock = false;
    bool isActive = false;
    std::vector<std::int32_t> localLockTargetModuleList;

    bool IsGlobalLock() const { return isGlobalLock; }
    void IsGlobalLock(bool value) { isGlobalLock = value; }
    bool IsActive() const { return isActive; }
    void IsActive(bool value) { isActive = value; }

    void AddLocalLockTargetModule(std::int32_t moduleId);
    void RemoveLocalLockTargetModule(std::int32_t moduleId);
    bool IsLocalLockTargetModule(std::int32_t moduleId) const;
    void AddLocalLockTargetModuleByMenu(const IMenuConfigSource& menus, std::int32_t menuId);
    void RemoveLocalLockTargetModuleByMenu(const IMenuConfigSource& menus, std::int32_t menuId);
    bool IsLocalLockTargetModuleByMenu(const IMenuConfigSource& menus, std::int32_t menuId) const;
};

using ModuleVOPtr = std::shared_ptr<ModuleVO>;

} // namespace Vek::Module::UI
