/*
 * Ties the view to the invitation signal through a checked reference, and removes the listener on
 * destruction because it captures the mediator itself, which is also why copying is forbidden.
 */
#include "pvp/siege/view/SiegeInvitePanelMediator.h"

#include "pvp/siege/model/SiegeSignal.h"
#include "pvp/siege/view/SiegeInvitePanelView.h"

namespace Vek::Module::NationWar {

SiegeInvitePanelMediator::SiegeInvitePanelMediator(SiegeInvitePanelView& view)
    : view_(&view), invite_(&SiegeSignal::inviteSignal, SiegeSignal::inviteSignal.AddListener([this] {
          if (SiegeInvitePanelView* shown = view_.Get()) shown->freshData();
      })) {}

SiegeInvitePanelMediator::~SiegeInvitePanelMediator() { invite_.Remove(); }

} // namespace Vek::Module::NationWar
