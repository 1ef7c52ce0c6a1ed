/*
 * Ties the component classes of the other-player windows to the names under which the window
 * templates know them, one call per class, with a separate call for widgets that may already be
 * registered.
 */
#include "social/otherplayer/OtherPlayerRegistration.h"

#include "engine/scene/GameObject.h"
#include "hud/MenuButtonList.h"
#include "social/otherplayer/OtherEquipIcon.h"
#include "social/otherplayer/OtherEquipPages.h"
#include "social/otherplayer/OtherEquipView.h"
#include "social/otherplayer/OtherPlayerPanel.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/CommonMenuButton.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::OtherPlayer {

void RegisterOtherPlayerTemplateComponents() {
    // The string is separate from the class name and from the short name TypeName() returns, so
    // renaming the class does not change it.
    UI::RegisterTemplateComponent<OtherPlayerPanel>("Vek.Module.OtherPlayer.OtherPlayerPanel");
    UI::RegisterTemplateComponent<OtherEquipView>("Vek.Module.OtherPlayer.OtherEquipView");
    UI::RegisterTemplateComponent<OtherEquipIcon>("Vek.Module.OtherPlayer.OtherEquipIcon");
    UI::RegisterTemplateComponent<OtherEquipProp>("Vek.Module.OtherPlayer.OtherEquipProp");
    UI::RegisterTemplateComponent<OtherEquipRefine>("Vek.Module.OtherPlayer.OtherEquipRefine");
    UI::RegisterTemplateComponent<OtherAccessoryProp>("Vek.Module.OtherPlayer.OtherAccessoryProp");
    UI::RegisterTemplateComponent<OtherAccessoryTemper>("Vek.Module.OtherPlayer.OtherAccessoryTemper");
    // OtherPlayerPanel::ShowButtons looks for this component at its button path and draws no
    // detail buttons when it finds none.
    UI::RegisterTemplateComponent<MenuButtonList>("Vek.Module.MainUI.MenuButtonList");
    // Shared widgets other features may have registered already.
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
    UI::RegisterSharedTemplateComponent<Widgets::CommonMenuButton>("Vek.Module.Widgets.CommonMenuButton");
}

} // namespace Vek::Module::OtherPlayer
