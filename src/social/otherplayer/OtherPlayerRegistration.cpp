#include "social/otherplayer/OtherPlayerRegistration.h"

#include "engine/scene/GameObject.h"
#include "social/otherplayer/OtherEquipIcon.h"
#include "social/otherplayer/OtherEquipPages.h"
#include "social/otherplayer/OtherEquipView.h"
#include "social/otherplayer/OtherPlayerPanel.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/CommonMenuButton.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::OtherPlayer {

namespace {
template <class T>
void Register(const char* name) {
    UI::RegisterTemplateComponent(name, [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
} // namespace

void RegisterOtherPlayerTemplateComponents() {
    Register<OtherPlayerPanel>("Vek.Module.OtherPlayer.OtherPlayerPanel");
    Register<OtherEquipView>("Vek.Module.OtherPlayer.OtherEquipView");
    Register<OtherEquipIcon>("Vek.Module.OtherPlayer.OtherEquipIcon");
    Register<OtherEquipProp>("Vek.Module.OtherPlayer.OtherEquipProp");
    Register<OtherEquipRefine>("Vek.Module.OtherPlayer.OtherEquipRefine");
    Register<OtherAccessoryProp>("Vek.Module.OtherPlayer.OtherAccessoryProp");
    Register<OtherAccessoryTemper>("Vek.Module.OtherPlayer.OtherAccessoryTemper");
    // Shared widgets other features may have registered already.
    if (UI::FindTemplateComponent("Vek.Module.CommonUI.PlayerIcon") == nullptr)
        Register<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
    if (UI::FindTemplateComponent("Vek.Module.Widgets.CommonMenuButton") == nullptr)
        Register<Widgets::CommonMenuButton>("Vek.Module.Widgets.CommonMenuButton");
}

} // namespace Vek::Module::OtherPlayer
