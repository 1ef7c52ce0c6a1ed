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
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/TextPopup.h"

#include <string>

namespace Vek::Module::LordInfo {
namespace {

template <class T>
void Component(const std::string& fullName) {
    UI::RegisterTemplateComponent(fullName, [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}

} // namespace

void RegisterLordInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<LockSet::LockSetService>(registry, "Vek.Module.LordInfo.LockSet.LockSetService",
                                            Core::InjectItemAttribute{.single = true});
    registry.Add<LevelUp::LevelUpManager>("Vek.Module.LevelUp.LevelUpManager");
}

void RegisterLordTemplateComponents() {
    Component<LevelUp::LevelUpView>("Vek.Module.LevelUp.LevelUpView");
    Component<LevelUp::LevelUpItem>("Vek.Module.LevelUp.LevelUpItem");
    Component<LordInfoPanelView>("Vek.Module.LordInfo.LordInfoPanelView");
    Component<RenameView>("Vek.Module.LordInfo.RenameView");
    Component<SystemSetPanelView>("Vek.Module.LordInfo.SystemSetPanelView");
    Component<SystemSetPanel>("Vek.Module.LordInfo.SystemSetPanel");
    Component<SystemSetItem>("Vek.Module.LordInfo.SystemSetItem");
    Component<SystemAssetsPanel>("Vek.Module.LordInfo.SystemAssetsPanel");
    Component<SystemAssetsSetItem>("Vek.Module.LordInfo.SystemAssetsSetItem");
    Component<SystemUserPanel>("Vek.Module.LordInfo.SystemUserPanel");
    Component<LockSet::LockSetView>("Vek.Module.LordInfo.LockSet.LockSetView");
    Component<LockSet::LockBarLabel>("Vek.Module.LordInfo.LockSet.LockBarLabel");
    Component<LockSet::LockingPanel>("Vek.Module.LordInfo.LockSet.LockingPanel");
    if (!UI::FindTemplateComponent("Vek.Module.Effects.TextRandomPopup"))
        Component<Effects::TextRandomPopup>("Vek.Module.Effects.TextRandomPopup");
}

} // namespace Vek::Module::LordInfo
