#pragma once
// Forwards the home-city signals to the screen or to one cell, once the screen has
// started: structure lists, record changes, option views, collections, level-ups,
// the barracks' research, the faction choice, image changes and the merchant's
// option list. It listens from its creation with the screen to its destruction.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "player/city/ImperialCitySignals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core {
class CountryChooseFinishSignal;
}

namespace Vek::Module::ImperialCity {

class ImperialCityPanelView;
class ImperialCityService;
class ImperialCityStructureVO;
struct CityViewServices;

class ImperialCityPanelMediator {
public:
    ImperialCityPanelMediator(ImperialCityPanelView& view, CityViewServices& services);
    ~ImperialCityPanelMediator();
    ImperialCityPanelMediator(const ImperialCityPanelMediator&) = delete;
    ImperialCityPanelMediator& operator=(const ImperialCityPanelMediator&) = delete;

    Engine::Ref<ImperialCityPanelView> view;
    ImperialCityService* service = nullptr;
    std::shared_ptr<ImperialCityInitSignal> imperialCityInitSignal;
    std::shared_ptr<ImperialCityStructureVOChangeSignal> imperialCityStructureVOChangeSignal;
    std::shared_ptr<ImperialCityOpenOptionViewSignal> imperialCityOpenOptionViewSignal;
    std::shared_ptr<ImperialCityCloseOptionViewSignal> imperialCityCloseOptionViewSignal;
    std::shared_ptr<ImperialCityCollectResSignal> imperialCityCollectResSignal;
    std::shared_ptr<ImperialCityUpLevelResSignal> imperialCityUpLevelResSignal;
    std::shared_ptr<Core::CountryChooseFinishSignal> countryChooseFinishSignal;
    std::shared_ptr<ImperialCityStructureImageChangeSignal> imperialCityStructureImageChangeSignal;

private:
    // The screen once it has started; none before, when the next show refreshes it anyway.
    ImperialCityPanelView* Started() const;

    void onImperialCityInit();
    void onStructureVOChange(ImperialCityStructureVO* vo);
    void onShowOptionView(std::int32_t structureId);
    void onHideOptionView();
    void onCollectRes(ImperialCityStructureVO* vo, std::uint32_t count);
    void onUpLevelRes(ImperialCityStructureVO* vo);
    void OnBarrackTechBusyChange(bool busy);
    void OnChooseCountry();
    void OnStructureImageChange(std::int32_t structureId);
    void OnShowOptionView2(std::int32_t structureId, std::vector<std::int32_t> menuIds);

    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::ImperialCity
