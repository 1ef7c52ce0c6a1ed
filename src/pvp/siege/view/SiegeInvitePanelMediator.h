#pragma once
// Connects the invitations window to the siege service while the window exists: every
// invitation that comes in redraws the selected tab.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

namespace Vek::Module::NationWar {

class SiegeInvitePanelView;

class SiegeInvitePanelMediator {
public:
    explicit SiegeInvitePanelMediator(SiegeInvitePanelView& view);
    ~SiegeInvitePanelMediator();
    SiegeInvitePanelMediator(const SiegeInvitePanelMediator&) = delete;
    SiegeInvitePanelMediator& operator=(const SiegeInvitePanelMediator&) = delete;

private:
    Engine::Ref<SiegeInvitePanelView> view_;
    Engine::Subscription invite_;
};

} // namespace Vek::Module::NationWar
