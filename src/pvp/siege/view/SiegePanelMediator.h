#pragma once
// Connects the siege window to the siege signals while the window exists: the city's
// snapshots redraw it, a won rob and the server's notices reach its tip layer, and the
// report, invitation and red-city switches refresh their marks and buttons.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Module::NationWar {

class SiegePanelView;

class SiegePanelMediator {
public:
    explicit SiegePanelMediator(SiegePanelView& view);
    ~SiegePanelMediator();
    SiegePanelMediator(const SiegePanelMediator&) = delete;
    SiegePanelMediator& operator=(const SiegePanelMediator&) = delete;

private:
    Engine::Ref<SiegePanelView> view_;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Vek::Module::NationWar
