/*
 * Makes the lord, level-up and lock classes available by name. One function fills the type
 * registry it is given; the other registers window components with the template system, which
 * takes no registry argument. The strings are the lookup keys, independent of the C++ names:
 * renaming a class leaves them valid, while changing a string breaks whatever asks for the old
 * one.
 */
#include "player/lord/LordInjectables.h"

#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "player/lord/LevelUpItem.h"
#include "player/lord/LevelUpManager.h"
#include "player/lord/LevelUpView.h"
#include "player/lord/LockSetService.h"
#include "player/lord/LockSetView.h"
#include "player/lord/LockingPanel.h"
#include "player/lord/LordInfoPanelView.h"
#include "player/lord/RenameView.h"
#include "player/lord/SystemAssetsPanel.h"
#include "player/lord/SystemSetPanel.h"
#include "player/lord/SystemSetPanelView.h"
#include "player/lord/SystemUserPanel.h"
#include "startup/ModelCatalog.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/TabTemplates.h"
#include "widgets/effects/TextPopup.h"

#include <string>

namespace Vek::Module::LordInfo {

void RegisterLordInjectables(Engine::TypeRegistry& registry) {
    // The lock service goes in as a model with the single flag set, whereas the level-up manager
    // below is added to the registry directly, without attributes.
    Core::AddModel<LockSet::LockSetService>(registry, "Vek.Module.LordInfo.LockSet.LockSetService",
                                            Core::InjectItemAttribute{.single = true});
    registry.Add<LevelUp::LevelUpManager>("Vek.Module.LevelUp.LevelUpManager");
}

// Registers each component under its full name. The tab strip is the exception, as its components
// are registered together by their own function.
void RegisterLordTemplateComponents() {
    UI::RegisterTemplateComponent<LevelUp::LevelUpView>("Vek.Module.LevelUp.LevelUpView");
    UI::RegisterTemplateComponent<LevelUp::LevelUpItem>("Vek.Module.LevelUp.LevelUpItem");
    UI::RegisterTemplateComponent<LordInfoPanelView>("Vek.Module.LordInfo.LordInfoPanelView");
    UI::RegisterTemplateComponent<RenameView>("Vek.Module.LordInfo.RenameView");
    UI::RegisterTemplateComponent<SystemSetPanelView>("Vek.Module.LordInfo.SystemSetPanelView");
    // The settings' tabs are the shared tab strip, which other windows may register first.
    if (UI::FindTemplateComponent("Vek.Module.Widgets.TabButton") == nullptr)
        Widgets::RegisterTabTemplateComponents();
    UI::RegisterTemplateComponent<SystemSetPanel>("Vek.Module.LordInfo.SystemSetPanel");
    UI::RegisterTemplateComponent<SystemSetItem>("Vek.Module.LordInfo.SystemSetItem");
    UI::RegisterTemplateComponent<SystemAssetsPanel>("Vek.Module.LordInfo.SystemAssetsPanel");
    UI::RegisterTemplateComponent<SystemAssetsSetItem>("Vek.Module.LordInfo.SystemAssetsSetItem");
    UI::RegisterTemplateComponent<SystemUserPanel>("Vek.Module.LordInfo.SystemUserPanel");
    UI::RegisterTemplateComponent<LockSet::LockSetView>("Vek.Module.LordInfo.LockSet.LockSetView");
    UI::RegisterTemplateComponent<LockSet::LockBarLabel>("Vek.Module.LordInfo.LockSet.LockBarLabel");
    UI::RegisterTemplateComponent<LockSet::LockingPanel>("Vek.Module.LordInfo.LockSet.LockingPanel");
    // The popup comes from the effects widgets, not from the lord's windows, and uses the shared
    // form of registration.
    UI::RegisterSharedTemplateComponent<Effects::TextRandomPopup>("Vek.Module.Effects.TextRandomPopup");
}

} // namespace Vek::Module::LordInfo
