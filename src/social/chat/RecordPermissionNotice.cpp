/*
 * Wires the close button, if the template has one, to hide the window, then lets the base window
 * finish its own Awake.
 */
#include "social/chat/RecordPermissionNotice.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::Chat {

void RecordPermissionNotice::Awake() {
    if (Engine::GameObject* close = GetGameObject()->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    Window::Awake();
}

} // namespace Vek::Module::Chat
