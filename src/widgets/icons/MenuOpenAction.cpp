/*
 * Fills the announcement window with a name and a picture and starts its star clip. Awake looks up
 * the parts and makes a background click hide the window; Play then writes to whichever parts were
 * found and does not show the window itself.
 */
#include "widgets/icons/MenuOpenAction.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::CommonUI {

void MenuOpenAction::RemapReferences(const Engine::CloneMap& map) {
    Window::RemapReferences(map);
    StarPanelAnimation = map.Map(StarPanelAnimation);
    skillName = map.Map(skillName);
    skillAssets = map.Map(skillAssets);
}

void MenuOpenAction::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Parts already assigned are kept; the lookup by name fills just the gaps.
    if (!skillName) skillName = self->GetComponentAt<Engine::UILabel>("Name");
    if (!skillAssets) skillAssets = self->GetComponentAt<UIImage>("Picture");
    if (!StarPanelAnimation) StarPanelAnimation = self->GetComponentAt<Engine::Animation>("Stars");
    if (Engine::GameObject* background = self->FindChild("Bg"))
        Engine::UIEventListener::Get(background)->onClick = {[this](Engine::GameObject*) { Stop(); }, this,
                                                             "Stop"};
    Window::Awake();
}

void MenuOpenAction::Play(const std::string& name, const std::string& icon) {
    if (skillName) skillName->text(name);
    if (skillAssets) skillAssets->AssetName(icon);
    // The name and picture are already set here, so a window without stars still announces the
    // feature.
    if (!StarPanelAnimation) return;
    // Only the star clip runs, from its first frame.
    for (auto* other : StarPanelAnimation->GetGameObject()->GetComponents<Engine::Animation>())
        if (other != StarPanelAnimation) other->Stop();
    StarPanelAnimation->Play(kStarClip);
}

} // namespace Vek::Module::CommonUI
