/*
 * Shows what it is given and passes touches on, without pricing or selecting anything itself. The
 * owning window fills it through Init, sets onTouch and switches the marker with Selected.
 */
#include "player/farmview/FarmPlantItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Farmland {

void FarmPlantItem::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) {
                                                                  // onTouch is looked up at the moment of the click,
                                                                  // so the window can set it after this Awake has run;
                                                                  // while it is empty a click does nothing.
                                                                  if (onTouch) onTouch(*this);
                                                              },
                                                              this, "OnTouch"};
}

void FarmPlantItem::Init(const std::string& cropSprite, const std::string& icon,
                         const std::string& countText) {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* crop = self->FindChild("Crop"))
        if (auto* sprite = crop->GetComponent<Engine::UISprite>()) sprite->spriteName = cropSprite;
    // An empty icon name means the yield item is not known, and the template's picture stays.
    if (Engine::GameObject* shown = self->FindChild("Icon"); shown && !icon.empty())
        if (auto* sprite = shown->GetComponent<Engine::UISprite>()) sprite->spriteName = icon;
    if (Engine::GameObject* count = self->FindChild("Count"))
        if (auto* label = count->GetComponent<Engine::UILabel>()) label->text(countText);
}

void FarmPlantItem::Selected(bool selected) {
    if (Engine::GameObject* marker = GetGameObject()->FindChild("Selected")) marker->SetActive(selected);
}

} // namespace Vek::Module::Farmland
