/*
 * Connects the city's signals to the screen. The constructor subscribes a handler to each signal
 * and collects the removers, which the destructor runs. Every handler asks Started() for the
 * screen first and drops the event when there is none. Record events are then passed to the cell
 * with the record's id, option events to the option view, and the rest to the screen's own refresh
 * methods.
 */
#include "player/cityview/ImperialCityPanelMediator.h"

#include "engine/inject/FollowSignal.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityOptionView.h"
#include "player/cityview/ImperialCityPanelView.h"
#include "player/cityview/ImperialCityStructureCell.h"
#include "proto/ManorStructure.h"
#include "startup/AppSignals.h"

namespace Vek::Module::ImperialCity {

ImperialCityPanelMediator::ImperialCityPanelMediator(ImperialCityPanelView& screen,
                                                     CityViewServices& services)
    : view(&screen), service(services.service) {
    // These five signals belong to the service, so without one their pointers stay null; the
    // others come from the view services.
    if (service) {
        imperialCityInitSignal = service->initSignal;
        imperialCityStructureVOChangeSignal = service->voChangeSignal;
        imperialCityCollectResSignal = service->collectResSignal;
        imperialCityUpLevelResSignal = service->upLevelResSignal;
        imperialCityStructureImageChangeSignal = service->imperialCityStructureImageChangeSignal;
    }
    imperialCityOpenOptionViewSignal = services.openOptionView;
    imperialCityCloseOptionViewSignal = services.closeOptionView;
    countryChooseFinishSignal = services.countryChooseFinish;
    // The signals are held until the listeners are off: the screen may outlive the service.
    auto listen = [this](const auto& signal, auto handler) {
        // Each subscription leaves its undo function in remove_, the one place the destructor
        // looks for what to take off.
        Engine::FollowSignal(signal, std::move(handler), remove_);
    };
    listen(imperialCityInitSignal, [this] { onImperialCityInit(); });
    listen(imperialCityStructureVOChangeSignal,
           [this](ImperialCityStructureVO* vo) { onStructureVOChange(vo); });
    listen(imperialCityOpenOptionViewSignal, [this](std::int32_t id) { onShowOptionView(id); });
    listen(imperialCityCloseOptionViewSignal, [this] { onHideOptionView(); });
    listen(imperialCityCollectResSignal,
           [this](ImperialCityStructureVO* vo, std::uint32_t count) { onCollectRes(vo, count); });
    listen(imperialCityUpLevelResSignal, [this](ImperialCityStructureVO* vo) { onUpLevelRes(vo); });
    listen(services.barrackTechBusyChange, [this](bool busy) { OnBarrackTechBusyChange(busy); });
    listen(countryChooseFinishSignal, [this] { OnChooseCountry(); });
    listen(imperialCityStructureImageChangeSignal, [this](std::int32_t id) { OnStructureImageChange(id); });
    // This signal is a global object, so its address is passed instead of a shared pointer. It
    // outlives the mediator, and the handler captures this, so the removal in the destructor is
    // essential.
    listen(&ImperialCitySignal::showOptionView, [this](std::int32_t id, std::vector<std::int32_t> list) {
        OnShowOptionView2(id, std::move(list));
    });
}

ImperialCityPanelMediator::~ImperialCityPanelMediator() {
    for (auto& remove : remove_) remove();
}

ImperialCityPanelView* ImperialCityPanelMediator::Started() const {
    // The Ref gives null once the screen is gone, so a late signal is dropped like one that comes
    // too early.
    ImperialCityPanelView* screen = view.Get();
    return screen && screen->IsHadStarted() ? screen : nullptr;
}

void ImperialCityPanelMediator::onImperialCityInit() {
    // A list that arrives before the map has been asked for is ignored here. The screen refreshes
    // itself when the map is built, and reads the list from the service then.
    if (ImperialCityPanelView* screen = Started(); screen && screen->IsImperialCityInited())
        screen->UpdateView();
}

void ImperialCityPanelMediator::onStructureVOChange(ImperialCityStructureVO* vo) {
    ImperialCityPanelView* screen = Started();
    if (ImperialCityStructureCell* cell = screen && vo ? screen->GetStructureCell(vo->id) : nullptr) {
        // The record is handed over before the refresh, so that the cell draws the new one and not
        // the one it held.
        cell->Vo(vo);
        cell->UpdateView();
    }
}

void ImperialCityPanelMediator::onShowOptionView(std::int32_t structureId) {
    if (ImperialCityPanelView* screen = Started(); screen && screen->OptionView())
        screen->OptionView()->ShowView(structureId);
}

void ImperialCityPanelMediator::onHideOptionView() {
    if (ImperialCityPanelView* screen = Started(); screen && screen->OptionView())
        screen->OptionView()->HideView();
}

void ImperialCityPanelMediator::onCollectRes(ImperialCityStructureVO* vo, std::uint32_t count) {
    ImperialCityPanelView* screen = Started();
    // The record is tested before its id is read; a null record or an id without a cell ends the
    // call, so neither the effect nor the number appears.
    ImperialCityStructureCell* cell = screen && vo ? screen->GetStructureCell(vo->id) : nullptr;
    if (!cell) return;
    cell->PlayCollectEffect();
    screen->PopUpNumber(vo->id, count);
}

void ImperialCityPanelMediator::onUpLevelRes(ImperialCityStructureVO* vo) {
    ImperialCityPanelView* screen = Started();
    if (ImperialCityStructureCell* cell = screen && vo ? screen->GetStructureCell(vo->id) : nullptr)
        cell->PlayUpLeveledEffect();
}

void ImperialCityPanelMediator::OnBarrackTechBusyChange(bool) {
    // The flag is dropped: both the start and the end of the research just refresh the barracks
    // cell.
    OnStructureImageChange(static_cast<std::int32_t>(ImperialCityStructureId::Barrack));
}

void ImperialCityPanelMediator::OnChooseCountry() {
    // The signal brings no faction; UpdateSoldierAnimation reads it from the account data.
    if (ImperialCityPanelView* screen = Started()) screen->UpdateSoldierAnimation();
}

void ImperialCityPanelMediator::OnStructureImageChange(std::int32_t structureId) {
    ImperialCityPanelView* screen = Started();
    // Unlike a record change, this leaves the cell's record alone and redraws with the one it has.
    if (ImperialCityStructureCell* cell = screen ? screen->GetStructureCell(structureId) : nullptr)
        cell->UpdateView();
}

void ImperialCityPanelMediator::OnShowOptionView2(std::int32_t structureId,
                                                  std::vector<std::int32_t> menuIds) {
    // The list is handed on even when empty, which keeps the option view from falling back to the
    // structure's own options.
    if (ImperialCityPanelView* screen = Started(); screen && screen->OptionView())
        screen->OptionView()->ShowView(structureId, std::move(menuIds));
}

} // namespace Vek::Module::ImperialCity
