/*
 * Keeps modules by id in a dictionary and their order in a stack, and updates both together when a
 * module is added or removed. The push and pop signals go out after that update, so listeners see
 * the new state. Questions about windows and menu rows go to the MenuManager taken by Initialize,
 * and until it is set they answer false.
 */
#include "ui/framework/ModuleManager.h"

#include "ui/framework/MenuManager.h"
#include "ui/framework/UiLog.h"

#include <algorithm>

namespace Vek::Module::UI {

IdSignal ModuleSignal::moduleStackPushSignal;
IdSignal ModuleSignal::moduleStackPopSignal;
IdSignal ModuleSignal::moduleVoChangeSignal;

Core::Hook<ModuleManager*> ModuleManager::instance{"ModuleManager.instance"};

ModuleManager::ModuleManager() { instance = this; }

// Clears the global pointer only if it is still this object, so a manager created later stays
// registered when an older one goes.
ModuleManager::~ModuleManager() {
    if (instance == this) instance = nullptr;
}

// Only the first call counts; a later one with another manager is ignored.
void ModuleManager::Initialize(MenuManager* menus) {
    if (!isFirstInitialize) return;
    isFirstInitialize = false;
    menuManager = menus;
}

ModuleVOPtr ModuleManager::LastestModuleVo() const {
    if (model.moduleStack.empty()) return nullptr;
    return GetModuleVo(model.moduleStack.back());
}

// Searches from the newest module down: if modules 3 and 7 both hold the lock and 7 is newer, 7 is
// returned.
ModuleVOPtr ModuleManager::GlobalLockModuleVO() const {
    for (auto it = model.moduleStack.rbegin(); it != model.moduleStack.rend(); ++it) {
        ModuleVOPtr vo = GetModuleVo(*it);
        if (vo && vo->isGlobalLock) return vo;
    }
    return nullptr;
}

bool ModuleManager::ComputeActive(const ModuleVO& vo) const {
    if (!menuManager) return false;
    return std::any_of(vo.menuStack.begin(), vo.menuStack.end(), [this](const MenuStackVO& entry) {
        return menuManager->CheckMenuVisible(entry.menuId);
    });
}

bool ModuleManager::CheckModuleVoActive(std::int32_t moduleId) const {
    ModuleVOPtr vo = GetModuleVo(moduleId);
    return vo && !vo->menuStack.empty() && ComputeActive(*vo);
}

ModuleVOPtr ModuleManager::GetModuleVo(std::int32_t moduleId) const {
    auto it = model.moduleDict.find(moduleId);
    return it == model.moduleDict.end() ? nullptr : it->second;
}

// Adding an id that is already present replaces its ModuleVO and with it the back stack;
// AdjustModuleVoStack moves a module to the top and keeps both.
ModuleVOPtr ModuleManager::AddModuleVo(std::int32_t moduleId, ModuleVOPtr vo) {
    if (!vo) vo = std::make_shared<ModuleVO>();
    vo->moduleId = moduleId;
    bool wasEmpty = model.moduleStack.empty();
    // Read before the stack changes. With the stack at [1, 2], adding 3 records 2 as lastModuleId;
    // on an empty stack the module records its own id.
    std::int32_t previousTop = wasEmpty ? moduleId : model.moduleStack.back();
    std::erase(model.moduleStack, moduleId);
    model.moduleStack.push_back(moduleId);
    model.moduleDict[moduleId] = vo;
    vo->lastModuleId = previousTop;
    LogInfo("ModuleManager AddModuleVO : " + std::to_string(moduleId) +
            "   ModuleStackCount : " + std::to_string(model.moduleStack.size()) +
            "   ModuleDictCount : " + std::to_string(model.moduleDict.size()));
    ModuleSignal::moduleStackPushSignal(moduleId);
    return vo;
}

bool ModuleManager::RemoveModuleVo(std::int32_t moduleId) {
    if (model.moduleStack.empty() || !model.moduleDict.contains(moduleId)) return false;
    std::erase(model.moduleStack, moduleId);
    model.moduleDict.erase(moduleId);
    // By now GetModuleVo returns null for this id, so listeners have only the id to work with.
    ModuleSignal::moduleStackPopSignal(moduleId);
    LogInfo("ModuleManager RemoveModuleVO : " + std::to_string(moduleId) +
            "   ModuleStackCount : " + std::to_string(model.moduleStack.size()) +
            "   ModuleDictCount : " + std::to_string(model.moduleDict.size()));
    return true;
}

// Raises no pop signals, unlike removing the modules one by one.
void ModuleManager::RemoveAll() {
    model.moduleStack.clear();
    model.moduleDict.clear();
}

// Raises no signal and leaves lastModuleId as it was; an unknown id gives null.
ModuleVOPtr ModuleManager::AdjustModuleVoStack(std::int32_t moduleId) {
    ModuleVOPtr vo = GetModuleVo(moduleId);
    if (model.moduleStack.empty() || !vo) return nullptr;
    std::erase(model.moduleStack, moduleId);
    model.moduleStack.push_back(moduleId);
    return vo;
}

bool ModuleManager::IsLocalLockTargetModule(std::int32_t moduleId) const {
    return std::any_of(model.moduleDict.begin(), model.moduleDict.end(), [moduleId](const auto& entry) {
        return entry.second->IsLocalLockTargetModule(moduleId);
    });
}

bool ModuleManager::IsLocalLockTargetModuleByMenu(std::int32_t menuId) const {
    const MenuConfig* row = menuManager ? menuManager->GetMenuConfig(menuId) : nullptr;
    return row && IsLocalLockTargetModule(row->ModuleId());
}

bool ModuleManager::RemoveMenuFromStack(std::int32_t menuId) {
    const MenuConfig* row = menuManager ? menuManager->GetMenuConfig(menuId) : nullptr;
    ModuleVOPtr vo = row ? GetModuleVo(row->ModuleId()) : nullptr;
    if (!vo) return false;
    auto it = std::find_if(vo->menuStack.rbegin(), vo->menuStack.rend(),
                           [menuId](const MenuStackVO& entry) { return entry.menuId == menuId; });
    if (it == vo->menuStack.rend()) return false;
    // Drops only the newest entry of the menu. The base of a reverse iterator lies one past its
    // element, hence the step: removing 5 from [5, 8, 5, 9] leaves [5, 8, 9].
    vo->menuStack.erase(std::next(it).base());
    return true;
}

} // namespace Vek::Module::UI
