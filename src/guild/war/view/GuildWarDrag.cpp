/*
 * Turns a click on its object into hiding the camp pop-up, which it looks for on demand and then
 * remembers.
 */
#include "guild/war/view/GuildWarDrag.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "guild/war/view/GWEnterCampView.h"

namespace Vek::Module::GuildWar {

void GuildWarDrag::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void GuildWarDrag::OnClick() {
    // The search is repeated on later clicks as long as no pop-up has been found.
    if (!enterCampView) {
        Engine::GameObject* top = GetGameObject();
        while (top->Parent()) top = top->Parent();
        enterCampView = top->GetComponentInChildren<GWEnterCampView>(true);
    }
    GWEnterCampView* popup = enterCampView.Get();
    if (popup && popup->GetGameObject()->ActiveSelf()) popup->Hide();
}

} // namespace Vek::Module::GuildWar
