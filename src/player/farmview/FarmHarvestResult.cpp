/*
 * Fills the pop-up, centres its row by measuring both parts, then activates it and plays its clip,
 * whose end destroys the object. Each pop-up therefore serves a single item.
 */
#include "player/farmview/FarmHarvestResult.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::Farmland {
namespace {

// Moves the widget sideways only and keeps the template's y and z.
void PlaceX(Engine::Component* widget, float x) {
    Engine::GameObject* object = widget->GetGameObject();
    const Engine::Vector3 at = object->LocalPosition();
    object->SetLocalPosition({x, at.y, at.z});
}

} // namespace

void FarmHarvestResult::Init(const CommonUI::Item& item) {
    Engine::GameObject* self = GetGameObject();
    auto* icon = self->GetComponentAt<Engine::UISprite>("Icon");
    auto* label = self->GetComponentAt<Engine::UILabel>("Label");
    if (icon) icon->spriteName = item.AssetName();
    if (label)
        label->text(item.FullName() + Utils::Localized::Instance().Replace(kTimesText) +
                    std::to_string(item.Count()));
    if (icon && label) {
        // Both centred on their own position: the row's middle goes to the pop-up's.
        const float iconWidth = float(icon->width());
        // Measured after the text is set, since the size depends on it.
        const float textWidth = label->printedSize().x;
        // With an icon 40 wide and a text 100 wide the row is 144 wide, so left is -72, the icon
        // sits at -52 and the label at 22.
        const float left = -(iconWidth + kGap + textWidth) / 2;
        PlaceX(icon, left + iconWidth / 2);
        PlaceX(label, left + iconWidth + kGap + textWidth / 2);
    }
    self->SetActive(true);
    auto* clip = self->GetComponent<Engine::Animation>();
    if (!clip || !clip->Play(kClip)) {
        Core::Debugger::LogWarning(std::string("FarmHarvestResult: no clip ") + kClip + " on " +
                                   self->Path());
        return;
    }
    // The object may be gone before the clip ends, so the callback checks a weak reference.
    Engine::Ref<Engine::GameObject> shown(self);
    clip->onClipEnd = [shown] {
        if (Engine::GameObject* done = shown.Get()) Engine::Object::Destroy(done);
    };
}

} // namespace Vek::Module::Farmland
