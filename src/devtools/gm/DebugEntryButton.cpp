/*
 * Ties a button's visibility to a stored mode. Refresh() decides it, and runs both when the object
 * is enabled and when the mode-changed signal fires. Awake() subscribes to that signal and
 * OnDestroy() leaves it.
 */
#include "devtools/gm/DebugEntryButton.h"

#include "devtools/DebugLogManager.h"
#include "devtools/gm/DevToolsServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::DevTools {

void DebugEntryButton::Awake() {
    if (Engine::GameObject* button = GetGameObject()->FindChild(kButtonPath))
        Engine::UIEventListener::Get(button)->onClick = {[](Engine::GameObject*) {
                                                             // Looked up at each click, so services set after
                                                             // Awake() are still found.
                                                             DevToolsServices* services =
                                                                 DevToolsServices::current;
                                                             if (services && services->openPanel)
                                                                 services->openPanel();
                                                         },
                                                         this, "OpenPanel"};
    modeListener_ = DebugLogManager::GmModeChanged().AddListener([this] { Refresh(); });
}

void DebugEntryButton::OnEnable() { Refresh(); }

// The listener captures this, so it must be gone from the signal before the component is.
void DebugEntryButton::OnDestroy() { DebugLogManager::GmModeChanged().RemoveListener(modeListener_); }

void DebugEntryButton::Refresh() {
    DevToolsServices* services = DevToolsServices::current;
    // Without services there are no preferences to ask, and the button stays hidden.
    const bool on = services && DebugLogManager::IsGmModeOn(services->prefs);
    if (Engine::GameObject* button = GetGameObject()->FindChild(kButtonPath)) button->SetActive(on);
}

} // namespace Vek::Module::DevTools
