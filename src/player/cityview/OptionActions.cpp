/*
 * Maps a menu id to a plain function through a constant table and runs it with the caller's
 * services. An action dispatches a signal through the module context, calls a feature port, goes
 * through a weakly held service, or opens a menu itself. No state is kept here; the context, the
 * menu manager and the weakly held services may be absent at the click, so actions that use them
 * check first.
 */
#include "player/cityview/OptionActions.h"

#include "core/ModuleContext.h"
#include "player/cityview/CityViewServices.h"
#include "pve/tower/TowerService.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"

#include <algorithm>
#include <any>
#include <iterator>

namespace Vek::Module::ImperialCity {
namespace {

constexpr int kNotOpenMessage = 23;
constexpr int kTournamentNotYetOpenMessage = 809;
// The disrupt option opens the furnace on its second page.
constexpr int kFurnaceDisruptPage = 2;

// Each signal type gets its own instantiation with the same signature, so a table row can hold its
// address. Without a context the click does nothing.
template <class S>
void Dispatch(const CityViewServices& services) {
    if (services.moudleContext) services.moudleContext->DispatchSignal<S>();
}

void OpenTournament(const CityViewServices& services) {
    const auto tournament = services.globalPVPService.lock();
    // Only a live service with time still left blocks the entry. An expired service goes on to the
    // menu, the reverse of the extended tournament below, where a missing service gives the
    // message.
    if (tournament && tournament->model.leftOpenTime > 0)
        services.Message(kTournamentNotYetOpenMessage);
    else
        services.OpenMenu(static_cast<int>(UI::MenuType::GlobalPVPView));
}

void OpenExtendedTournament(const CityViewServices& services) {
    const auto tournament = services.globalPVPExService.lock();
    if (tournament && tournament->model.isExOpen)
        services.OpenMenu(static_cast<int>(UI::MenuType::GlobalPVPExEntry));
    else
        services.Message(kNotOpenMessage);
}

// The tower opens its window on the reply to its state request.
void SendTowerLevelInfo(const CityViewServices& services) {
    if (const auto tower = services.towerService.lock()) tower->SendTowerLevelInfo();
}

void OpenFurnaceOnDisrupt(const CityViewServices& services) {
    if (!services.menuManager) return;
    // The parameter list is a shared vector with one std::any holding an int; a reader has to
    // any_cast to int, since std::any does no numeric conversion.
    services.menuManager->OpenMenu(UI::MenuType::SeikoFurnaceView, "ResetView",
                                   std::make_shared<std::vector<std::any>>(1, std::any(kFurnaceDisruptPage)));
}

struct OptionAction {
    std::int32_t menuId;
    void (*run)(const CityViewServices&);
};

// Captureless lambdas convert to function pointers, so they can stand beside named functions in a
// constexpr table. Ids must stay unique because the lookup stops at the first match, but two ids
// may share an action, as 223 and 224 do.
constexpr OptionAction kActions[] = {
    {96, [](const CityViewServices& s) { s.features.openSiege(); }},
    {118, [](const CityViewServices& s) { s.features.openContest(); }},
    {223, [](const CityViewServices& s) { s.features.openSuccor(); }},
    {224, [](const CityViewServices& s) { s.features.openSuccor(); }},
    {230, &OpenTournament},
    {325, &Dispatch<Core::MinionEnterSignal>},
    {345, [](const CityViewServices& s) { s.features.openRedHeroEntry(); }},
    {360, &OpenExtendedTournament},
    {385, &SendTowerLevelInfo},
    {400, [](const CityViewServices& s) { s.features.openPrecious(); }},
    {620, &Dispatch<Core::GoldHeroOpenTrigramSignal>},
    {630, &OpenFurnaceOnDisrupt},
    {730, &Dispatch<Core::WorkShopOpenSignal>},
    {740, &Dispatch<Core::WorkShopResourceSignal>},
    {780, &Dispatch<Core::VioletHeroSignal>},
    {781, &Dispatch<Core::VioletHeroGodhoodCollect>},
    {840, &Dispatch<Core::CarmotCollectEnterSignal>},
    {843, &Dispatch<Core::CarmotHeroEntrySignal>},
    {980, &Dispatch<Core::DarkHeroCollectEntrySignal>},
    {981, &Dispatch<Core::DarkHeroEntrySignal>},
    {1000, &Dispatch<Core::ExtraEntrySignal1>},
    {1010, &Dispatch<Core::ExtraEntrySignal2>},
    {1020, &Dispatch<Core::ExtraEntrySignal3>},
    {1030, &Dispatch<Core::ExtraEntrySignal4>},
    {1040, &Dispatch<Core::ExtraEntrySignal5>},
    {1050, &Dispatch<Core::ExtraEntrySignal6>},
};

} // namespace

bool RunOptionAction(const CityViewServices& services, std::int32_t menuId) {
    const auto* action = std::find_if(std::begin(kActions), std::end(kActions),
                                      [menuId](const OptionAction& a) { return a.menuId == menuId; });
    if (action == std::end(kActions)) return false;
    // True means the id was found, not that something opened: 385 with an expired tower service
    // still returns true.
    action->run(services);
    return true;
}

} // namespace Vek::Module::ImperialCity
