/*
 * Enters the siege windows and their inner parts in the template component registry, pairing each
 * class with a fixed text name.
 */
#include "pvp/siege/view/SiegeWindows.h"

#include "engine/scene/GameObject.h"

#include "pvp/siege/view/SiegeBuildItem.h"
#include "pvp/siege/view/SiegeEffectPlay.h"
#include "pvp/siege/view/SiegeEmptyCity.h"
#include "pvp/siege/view/SiegeInvitePanelView.h"
#include "pvp/siege/view/SiegeMyCityInfo.h"
#include "pvp/siege/view/SiegeOccupyTip.h"
#include "pvp/siege/view/SiegePanelView.h"
#include "pvp/siege/view/SiegePlayTipPanelView.h"
#include "pvp/siege/view/SiegeReplayPanelView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

// The text is the lookup key and is independent of the C++ identifier, so renaming a class does
// not call for a new key, while changing a key breaks templates that use the old one. List and
// cell classes are registered as well as windows: the replay list, for example, looks for a
// SiegeReplayCell on each cloned row, and without that component the row stays unfilled.
void RegisterSiegeTemplateComponents() {
    UI::RegisterTemplateComponent<SiegePanelView>("Vek.Module.NationWar.SiegePanelView");
    UI::RegisterTemplateComponent<SiegeBuildItem>("Vek.Module.NationWar.SiegeBuildItem");
    UI::RegisterTemplateComponent<SiegeMyCityInfo>("Vek.Module.NationWar.SiegeMyCityInfo");
    UI::RegisterTemplateComponent<SiegeEffectPlay>("Vek.Module.NationWar.SiegeEffectPlay");
    UI::RegisterTemplateComponent<SiegeOccupyTip>("Vek.Module.NationWar.SiegeOccupyTip");
    UI::RegisterTemplateComponent<SiegeEmptyCity>("Vek.Module.NationWar.SiegeEmptyCity");
    UI::RegisterTemplateComponent<SiegePlayTipPanelView>("Vek.Module.NationWar.SiegePlayTipPanelView");
    UI::RegisterTemplateComponent<SiegeInvitePanelView>("Vek.Module.NationWar.SiegeInvitePanelView");
    UI::RegisterTemplateComponent<SiegeInviteCell>("Vek.Module.NationWar.SiegeInviteCell");
    UI::RegisterTemplateComponent<SiegeReplayPanelView>("Vek.Module.NationWar.SiegeReplayPanelView");
    UI::RegisterTemplateComponent<SiegeReplayList>("Vek.Module.NationWar.SiegeReplayList");
    UI::RegisterTemplateComponent<SiegeReplayCell>("Vek.Module.NationWar.SiegeReplayCell");
}

} // namespace Vek::Module::NationWar
