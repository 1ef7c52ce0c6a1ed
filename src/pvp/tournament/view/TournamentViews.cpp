#include "pvp/tournament/view/TournamentViews.h"

#include "engine/scene/GameObject.h"
#include "pvp/tournament/view/GPVPStep1Avatar.h"
#include "pvp/tournament/view/GPVPStep1PopUp.h"
#include "pvp/tournament/view/GPVPStep1UIControler.h"
#include "pvp/tournament/view/GPVPStep1UpEffectPanel.h"
#include "pvp/tournament/view/GPVPStepAvatarControler.h"
#include "pvp/tournament/view/GlobalPVPGateController.h"
#include "pvp/tournament/view/GlobalPVPPlayerTip.h"
#include "pvp/tournament/view/GlobalPVPStep1View.h"
#include "pvp/tournament/view/GlobalPVPView.h"
#include "ui/template/TemplateComponents.h"

#include <cstdlib>

namespace Vek::Module::NationWar {

void RegisterTournamentTemplateComponents() {
    UI::RegisterTemplateComponent<GlobalPVPView>("Vek.Module.NationWar.GlobalPVPView");
    UI::RegisterTemplateComponent<GlobalPVPprogress>("Vek.Module.NationWar.GlobalPVPprogress");
    UI::RegisterTemplateComponent<GlobalPVPStep1View>("Vek.Module.NationWar.GlobalPVPStep1View");
    UI::RegisterTemplateComponent<GPVPStep1UIControler>("Vek.Module.NationWar.GPVPStep1UIControler");
    UI::RegisterTemplateComponent<GPVPStep1PopUp>("Vek.Module.NationWar.GPVPStep1PopUp");
    UI::RegisterTemplateComponent<GlobalPVPGateController>("Vek.Module.NationWar.GlobalPVPGateController");
    UI::RegisterTemplateComponent<GPVPStepAvatarControler>("Vek.Module.NationWar.GPVPStepAvatarControler");
    UI::RegisterTemplateComponent<GPVPStep1Avatar>("Vek.Module.NationWar.GPVPStep1Avatar");
    UI::RegisterTemplateComponent<GPVPStep1UpEffectPanel>("Vek.Module.NationWar.GPVPStep1UpEffectPanel");
    // An effect names the delay of its animation event and whether it is the text effect.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GPVPStep1EffectControler",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* controler = node.AddComponent<GPVPStep1EffectControler>();
            if (const auto delay = texts.find("eventDelay"); delay != texts.end()) {
                char* end = nullptr;
                const float seconds = std::strtof(delay->second.c_str(), &end);
                if (end != delay->second.c_str()) controler->eventDelay = seconds;
            }
            if (const auto text = texts.find("textEvent"); text != texts.end())
                controler->textEvent = text->second == "true";
            return controler;
        });
    UI::RegisterTemplateComponent<GlobalPVPPlayerTip>("Vek.Module.NationWar.GlobalPVPPlayerTip");
}

} // namespace Vek::Module::NationWar
