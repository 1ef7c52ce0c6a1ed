#pragma once
// Forwards the home-city signals to the screen or to one cell, once the screen has
// started: structure lists, record changes, option views, collections, level-ups,
// image changes and the merchant's option list.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Vek::Module::ImperialCity {

class ImperialCityPanelView;
struct CityViewServices;

class ImperialCityPanelMediator {
public:
    ImperialCityPanelMediator(ImperialCityPanelView& view, CityViewServices& services);
    ~ImperialCityPanelMediator();
    ImperialCityPanelMediator(const ImperialCityPanelMediator&) = delete;
    ImperialCityPanelMediator& operator=(const ImperialCityPanelMediator&) = delete;

private:
    ImperialCityPanelView* Started() const;

    Engine::Ref<ImperialCityPanelView> view_;
    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::ImperialCity
