/*
 * Sends the registration when redBtn is clicked and closes at once without waiting for an answer;
 * with no service it just closes. CloseButton leaves without registering.
 */
#include "pvp/tournamentex/view/GlobalPVPExRegisterView.h"

#include "engine/ui/UIEvents.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"

namespace Vek::Module::NationWar {

void GlobalPVPExRegisterView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"redBtn", [this] { OnRedBtnClick(); }}, {"CloseButton", [this] { Hide(); }}});
    Window::Awake();
}

void GlobalPVPExRegisterView::OnRedBtnClick() {
    if (GlobalPVPExService* service = GlobalPVPExViewService()) service->SendGlobalPVPExRegister();
    Hide();
}

} // namespace Vek::Module::NationWar
