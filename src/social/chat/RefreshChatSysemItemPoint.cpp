/*
 * Redirects a cloned mark's icon and label through the clone map, so they follow the copy.
 */
#include "social/chat/RefreshChatSysemItemPoint.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Chat {

void RefreshChatSysemItemPoint::RemapReferences(const Engine::CloneMap& map) {
    icon = map.Map(icon.Get());
    label = map.Map(label.Get());
}

} // namespace Vek::Module::Chat
