/*
 * Wires two buttons to two service ports. Awake() attaches the click handlers, and each handler
 * passes the click straight on, keeping no state of its own.
 */
#include "devtools/gm/SpecialControlView.h"

#include "devtools/gm/DevToolsServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::DevTools {

// The buttons are looked up separately, so a page with only one of them still gets that one wired.
void SpecialControlView::Awake() {
    if (Engine::GameObject* button = GetGameObject()->FindChild(kClearRevisionPath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnClearRevision(); },
                                                         this, "OnClearRevision"};
    if (Engine::GameObject* button = GetGameObject()->FindChild(kForceUpdatePath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnForceUpdate(); },
                                                         this, "OnForceUpdate"};
}

void SpecialControlView::OnClearRevision() {
    // The services are read at click time, so ones set after Awake() are used; with no services or
    // an empty port, the click does nothing.
    if (DevToolsServices* services = DevToolsServices::current; services && services->clearRevision)
        services->clearRevision();
}

void SpecialControlView::OnForceUpdate() {
    if (DevToolsServices* services = DevToolsServices::current; services && services->forceUpdate)
        services->forceUpdate();
}

} // namespace Vek::Module::DevTools
