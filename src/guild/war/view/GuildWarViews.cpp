/*
 * Gives the war views one shared set of hooks and forwards window requests to them, doing nothing
 * while a hook is unbound.
 */
#include "guild/war/view/GuildWarViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::GuildWar {

Core::Hook<GuildWarViews*> GuildWarViews::current{"GuildWarViews.current"};

GuildWarViews& GuildWarViews::Shared() {
    // Built on the first call and kept for the rest of the program.
    static GuildWarViews views;
    return views;
}

void GuildWarViews::OpenWith(int menu, const std::string& method, std::vector<std::any> args) const {
    if (openWith) openWith(menu, method, std::move(args));
}

void GuildWarViews::OpenMenu(int menu) const {
    if (openMenu) openMenu(menu);
}

void GuildWarViews::CloseMenu(int menu) const {
    if (closeMenu) closeMenu(menu);
}

void GuildWarViews::ShiftSideways(Engine::GameObject* root, const char* path, float units) {
    Engine::GameObject* target = root ? root->FindChild(path) : nullptr;
    if (!target) return;
    auto* widget = target->GetComponent<Engine::UIWidget>();
    if (widget && widget->isAnchored()) {
        // Both anchors move by the same amount, so the width stays. The cast drops fractions: 10.7
        // units shift an anchored widget by 10, but a plain position by 10.7.
        widget->leftAnchor.absolute += static_cast<int>(units);
        widget->rightAnchor.absolute += static_cast<int>(units);
        return;
    }
    Engine::Vector3 at = target->LocalPosition();
    at.x += units;
    target->SetLocalPosition(at);
}

} // namespace Vek::Module::GuildWar
