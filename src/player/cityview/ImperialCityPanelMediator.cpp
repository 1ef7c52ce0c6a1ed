#include "player/cityview/ImperialCityPanelMediator.h"

#include "hud/MainUISignals.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityOptionView.h"
#include "player/cityview/ImperialCityPanelView.h"
#include "player/cityview/ImperialCityStructureCell.h"
#include "proto/ManorStructure.h"

namespace Vek::Module::ImperialCity {

ImperialCityPanelView* ImperialCityPanelMediator::Started() const {
    ImperialCityPanelView* view = view_.Get();
    return view && view->IsHadStarted() ? view : nullptr;
}

ImperialCityPanelMediator::ImperialCityPanelMediator(ImperialCityPanelView& view, CityViewServices& services)
    : view_(&view) {
    // The shared signals are held until the listeners are off: the screen may outlive the service.
    auto listen = [this](auto signal, auto handler) {
        if (!signal) return;
        const Engine::ListenerId id = signal->AddListener(std::move(handler));
        remove_.push_back([signal, id] { signal->RemoveListener(id); });
    };
    auto cellOf = [this](std::int32_t id) {
        ImperialCityPanelView* v = Started();
        return v ? v->GetStructureCell(id) : nullptr;
    };
    ImperialCityService* service = services.service;
    if (service) {
        listen(service->initSignal, [this] {
            if (ImperialCityPanelView* v = Started(); v && v->IsImperialCityInited()) v->UpdateView();
        });
        listen(service->voChangeSignal, [cellOf](ImperialCityStructureVO* vo) {
            if (ImperialCityStructureCell* cell = vo ? cellOf(vo->id) : nullptr) {
                cell->Vo(vo);
                cell->UpdateView();
            }
        });
        listen(service->collectResSignal, [this, cellOf](ImperialCityStructureVO* vo, std::uint32_t count) {
            ImperialCityStructureCell* cell = vo ? cellOf(vo->id) : nullptr;
            if (!cell) return;
            cell->PlayCollectEffect();
            if (ImperialCityPanelView* v = Started()) v->PopUpNumber(vo->id, count);
        });
        listen(service->upLevelResSignal, [cellOf](ImperialCityStructureVO* vo) {
            if (ImperialCityStructureCell* cell = vo ? cellOf(vo->id) : nullptr) cell->PlayUpLeveledEffect();
        });
        listen(service->imperialCityStructureImageChangeSignal, [cellOf](std::int32_t id) {
            if (ImperialCityStructureCell* cell = cellOf(id)) cell->UpdateView();
        });
    }
    listen(services.openOptionView, [this](std::int32_t id) {
        if (ImperialCityPanelView* v = Started(); v && v->OptionView()) v->OptionView()->ShowView(id);
    });
    listen(services.closeOptionView, [this] {
        if (ImperialCityPanelView* v = Started(); v && v->OptionView()) v->OptionView()->HideView();
    });
    listen(services.barrackTechBusyChange, [cellOf](bool) {
        if (ImperialCityStructureCell* cell =
                cellOf(static_cast<std::int32_t>(ImperialCityStructureId::Barrack)))
            cell->UpdateView();
    });
    listen(services.countryChooseFinish, [this] {
        if (ImperialCityPanelView* v = Started()) v->UpdateSoldierAnimation();
    });
    listen(services.solarTermsOver, [this] {
        if (ImperialCityPanelView* v = view_.Get()) v->OnSolarTermsOver();
    });
    // The service stores the asset first (it listens from its initialisation on).
    listen(&ImperialCitySignal::merchantBubble, [this](const std::string&) {
        if (ImperialCityPanelView* v = Started()) v->ChangeMerchantBubble();
    });
    listen(&MainUI::MainUISignal::mainUIShowSignal, [this](MainUI::MainUIPanelView* hud) {
        if (ImperialCityPanelView* v = view_.Get()) v->OnMainUIShow(hud);
    });
    listen(&MainUI::MainUISignal::mainUIHideSignal, [this] {
        if (ImperialCityPanelView* v = view_.Get()) v->OnMainUIHide();
    });
    listen(&ImperialCitySignal::showOptionView, [this](std::int32_t id, std::vector<std::int32_t> list) {
        if (ImperialCityPanelView* v = Started(); v && v->OptionView())
            v->OptionView()->ShowView(id, std::move(list));
    });
}

ImperialCityPanelMediator::~ImperialCityPanelMediator() {
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::ImperialCity
