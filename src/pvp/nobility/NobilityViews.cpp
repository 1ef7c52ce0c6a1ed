/*
 * Connects the nobility windows to the rest of the program. RegisterNobilityTemplateComponents
 * makes their classes known by template name, and PlugNobilityViews fills the one shared
 * NobilityViewPorts that the windows read through Current(). Ports it does not set, such as
 * battleExit, realNameGate and countryMail, have to be filled elsewhere.
 */
#include "pvp/nobility/NobilityViews.h"

#include "battle/core/service/BattlePreviewSignals.h"
#include "engine/scene/GameObject.h"
#include "pvp/arena/LadderFigure.h"
#include "pvp/nobility/NobilityCity.h"
#include "pvp/nobility/NobilityHouse.h"
#include "pvp/nobility/NobilityManager.h"
#include "pvp/nobility/NobilityPlayerTip.h"
#include "pvp/nobility/NobilityRankList.h"
#include "pvp/nobility/NobilityRankView.h"
#include "pvp/nobility/NobilityReplayList.h"
#include "pvp/nobility/NobilityReplayView.h"
#include "pvp/nobility/NobilityView.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/UiWiring.h"

namespace Vek::Module::NationWar {

NobilityViewPorts& NobilityViewPorts::Current() {
    // Created on the first call and shared by all callers afterwards, so a port set once is seen
    // by every window.
    static NobilityViewPorts ports;
    return ports;
}

// The strings are lookup keys, so renaming a class must not change them unless the templates
// change too.
void RegisterNobilityTemplateComponents() {
    UI::RegisterTemplateComponent<NobilityCity>("Vek.Module.NationWar.NobilityCity");
    UI::RegisterTemplateComponent<NobilityHouse>("Vek.Module.NationWar.NobilityHouse");
    UI::RegisterTemplateComponent<NobilityView>("Vek.Module.NationWar.NobilityView");
    UI::RegisterTemplateComponent<NobilityPlayerTip>("Vek.Module.NationWar.NobilityPlayerTip");
    UI::RegisterTemplateComponent<NobilityRankView>("Vek.Module.NationWar.NobilityRankView");
    UI::RegisterTemplateComponent<NobilityRankList>("Vek.Module.NationWar.NobilityRankList");
    UI::RegisterTemplateComponent<NRankCP>("Vek.Module.NationWar.NRankCP");
    UI::RegisterTemplateComponent<NobilityRankCell>("Vek.Module.NationWar.NobilityRankCell");
    UI::RegisterTemplateComponent<NobilityReplayView>("Vek.Module.NationWar.NobilityReplayView");
    UI::RegisterTemplateComponent<NobilityReplayList>("Vek.Module.NationWar.NobilityReplayList");
    UI::RegisterTemplateComponent<NReplayCP>("Vek.Module.NationWar.NReplayCP");
    UI::RegisterTemplateComponent<NobilityReplayCell>("Vek.Module.NationWar.NobilityReplayCell");
    LadderFigure::RegisterTemplateComponent();
}

void PlugNobilityViews(NobilityManager& manager, NobilityModel& model, UI::UiWiring& ui) {
    NobilityViewPorts& ports = NobilityViewPorts::Current();
    // The ports keep plain pointers to the manager and the model, so both must outlive the use of
    // the windows.
    ports.nobilityManager = &manager;
    ports.model = &model;
    ports.user = manager.user();
    // The closures copy this pointer, so the wiring must stay alive as long as the ports may be
    // called. Menus() is asked again on each call, and a request made while it returns null is
    // dropped.
    UI::UiWiring* windows = &ui;
    ports.openMenu = [windows](int menu, std::function<void(UI::Window&)> opened) {
        UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // An empty callback takes the one-argument overload, so no empty function is handed on to
        // be called later.
        if (!opened) {
            menus->OpenMenu(menu);
            return;
        }
        menus->OpenMenu(menu, std::move(opened));
    };
    ports.closeMenu = [windows](int menu) {
        if (UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
}

} // namespace Vek::Module::NationWar
