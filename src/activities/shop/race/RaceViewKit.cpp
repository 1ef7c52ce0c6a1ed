/*
 * Finds objects by path through Child, whose null result makes the other helpers do nothing, so a
 * template without some label or button is passed over silently.
 */
#include "activities/shop/race/RaceViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"

namespace Vek::Module::HorseRacing::RaceView {

Engine::GameObject* Child(Engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    return path.empty() ? root : root->FindChild(path);
}

void SetText(Engine::GameObject* root, std::string_view path, const std::string& text) {
    if (Engine::GameObject* object = Child(root, path))
        if (auto* label = object->GetComponent<Engine::UILabel>()) label->text(text);
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* object = Child(root, path)) object->SetActive(shown);
}

void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name) {
    Engine::GameObject* object = Child(root, path);
    if (!object) return;
    // `action` must not be empty: it is called without a test, and an empty std::function throws
    // when called. The clicked object is dropped, as race handlers take no argument.
    Engine::UIEventListener::Get(object)->onClick = {
        [action = std::move(action)](Engine::GameObject*) { action(); }, owner, name};
}

} // namespace Vek::Module::HorseRacing::RaceView
