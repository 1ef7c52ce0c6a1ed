/*
 * Gives the boss windows one shared set of ports and moves their scrolled lists.
 */
#include "pve/bossesview/BossViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace Vek::Module::GemBoss {

BossViewPorts& BossViewPorts::Current() {
    // Built at the first call, then shared by all callers.
    static BossViewPorts ports;
    return ports;
}

int LordLevel() {
    const BossViewPorts& ports = BossViewPorts::Current();
    return ports.lordLevel ? ports.lordLevel() : 0;
}

void ScrollBy(Engine::GameObject* scroll, Engine::Vector2 by) {
    auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    if (!panel) return;
    const Engine::Vector3 scale = scroll->LocalScale();
    const Engine::Vector3 at = scroll->LocalPosition();
    // The step is in panel units, so the object's scale converts it for the position; the clip
    // offset takes it unscaled.
    scroll->SetLocalPosition({at.x + by.x * scale.x, at.y + by.y * scale.y, at.z});
    const Engine::Vector2 offset = panel->clipOffset();
    panel->clipOffset({offset.x - by.x, offset.y - by.y});
}

void ScrollToRest(Engine::GameObject* scroll) {
    // Moving by the offset itself brings it to 0: -120 - (-120).
    if (auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr)
        ScrollBy(scroll, panel->clipOffset());
}

} // namespace Vek::Module::GemBoss
