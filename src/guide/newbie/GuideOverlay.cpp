/*
 * Switches the scene root's guide blocker on and off, and holds the one shared GuidePorts object.
 */
#include "guide/newbie/GuideOverlay.h"

#include "core/ModuleRoot.h"
#include "engine/scene/GameObject.h"
#include "guide/newbie/GuidePorts.h"

namespace Vek::Module::NewbieGuide {

void GuideOverlay::Show(bool shown) {
    Core::ModuleRoot* root = Core::ModuleRoot::instance;
    // Without a root or view the call does nothing, and Shown answers false.
    if (Engine::GameObject* view = root ? root->newbiGuideView.Get() : nullptr) view->SetActive(shown);
}

bool GuideOverlay::Shown() {
    Core::ModuleRoot* root = Core::ModuleRoot::instance;
    Engine::GameObject* view = root ? root->newbiGuideView.Get() : nullptr;
    return view && view->ActiveSelf();
}

GuidePorts& GuidePorts::Current() {
    // Built on first use, then shared by all callers.
    static GuidePorts ports;
    return ports;
}

} // namespace Vek::Module::NewbieGuide
