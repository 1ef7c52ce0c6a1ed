/*
 * Forwards status queries and events to the linked game flow; unlinked, it reports -1 and ignores
 * events.
 */
#include "net/GameFlowLink.h"

#include "core/GameFlow.h"

#include <any>

namespace Vek::Core {

int GameFlowLink::Status() const { return flow_ ? flow_->Status() : -1; }

void GameFlowLink::HandleEvent(int eventId, int parameter) {
    if (flow_) flow_->HandleEvent(eventId, std::any(parameter));
}

} // namespace Vek::Core
