/*
 * Routes the two buttons of the camp pop-up to the camp panel or the construction panel, handing
 * over the camp record; a click puts the pop-up away before the next window opens.
 */
#include "guild/war/view/GWEnterCampView.h"

#include "guild/view/GuildViewKit.h"
#include "guild/war/view/GuildWarViews.h"

namespace Vek::Module::GuildWar {

void GWEnterCampView::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "enterBtn", [this] { onEnterClick(); }, this, "onEnterClick");
    Guild::BindClick(
        self, "buildBtn", [this] { onBuildClick(); }, this, "onBuildClick");
    Window::Awake();
}

void GWEnterCampView::Hide() {
    // With menu id 0 the base Hide is bypassed, so OnHide must be called here.
    if (MenuId() != 0) {
        Window::Hide();
        return;
    }
    OnHide();
    GetGameObject()->SetActive(false);
}

void GWEnterCampView::onEnterClick() {
    Hide();
    if (vo && views) views->OpenWith(kCampMenu, "setData", {vo});
}

void GWEnterCampView::onBuildClick() {
    Hide();
    if (vo && views) views->OpenWith(kBuildMenu, "setData", {vo});
}

} // namespace Vek::Module::GuildWar
