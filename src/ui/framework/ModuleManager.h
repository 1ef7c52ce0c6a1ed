#pragma once
// The UI modules the player is in, newest on top, with their back stacks and locks.

#include "core/Hook.h"
#include "ui/framework/Hook.h"
#include "ui/framework/ModuleVO.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vek::Module::UI {

class MenuManager;

struct ModuleSignal {
    static IdSignal moduleStackPushSignal;
    static IdSignal moduleStackPopSignal;
    static IdSignal moduleVoChangeSignal;
};

struct ModuleModel {
    std::map<std::int32_t, ModuleVOPtr> moduleDict;
    std::vector<std::int32_t> moduleStack; // back() is the newest
};

class ModuleManager {
public:
    static Core::Hook<ModuleManager*> instance;

    ModuleManager();
    ~ModuleManager();
    ModuleManager(const ModuleManager&) = delete;
    ModuleManager& operator=(const ModuleManager&) = delete;

    // Set-up after injection: takes the window manager.
    void Initialize(MenuManager* menus);

    ModuleModel model;
    MenuManager* menuManager = nullptr;
    bool isFirstInitialize = true;

    ModuleVOPtr LastestModuleVo() const;
    ModuleVOPtr GlobalLockModuleVO() const;
    bool IsGlobalLock() const { return GlobalLockModuleVO() != nullptr; }
    bool CheckModuleVoActive(std::int32_t moduleId) const;
    bool IsModuleExist(std::int32_t moduleId) const { return model.moduleDict.contains(moduleId); }
    ModuleVOPtr GetModuleVo(std::int32_t moduleId) const;
    ModuleVOPtr AddModuleVo(std::int32_t moduleId, ModuleVOPtr vo = nullptr);
    bool RemoveModuleVo(std::int32_t moduleId);
    void RemoveAll();
    ModuleVOPtr AdjustModuleVoStack(std::int32_t moduleId);
    bool IsLocalLockTargetModule(std::int32_t moduleId) const;
    bool IsLocalLockTargetModuleByMenu(std::int32_t menuId) const;
    bool RemoveMenuFromStack(std::int32_t menuId);

    // Whether a back-stack entry of the module is visible (the module's active state).
    bool ComputeActive(const ModuleVO& vo) const;
};

} // namespace Vek::Module::UI
