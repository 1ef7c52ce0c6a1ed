#include "pvp/arena/LadderViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"

namespace Vek::Module::NationWar::LadderView {

namespace {
Engine::GameObject* At(Engine::GameObject* root, std::string_view path) {
    return root ? (path.empty() ? root : root->FindChild(path)) : nullptr;
}
} // namespace

using Utils::Text;

void SetLabel(Engine::GameObject* root, std::string_view path, std::string text) {
    Engine::GameObject* target = At(root, path);
    if (auto* label = target ? target->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* target = At(root, path)) target->SetActive(shown);
}

void SetSprite(Engine::GameObject* root, std::string_view path, std::string sprite) {
    Engine::GameObject* target = At(root, path);
    if (auto* widget = target ? target->GetComponent<Engine::UISprite>() : nullptr)
        widget->spriteName = std::move(sprite);
}

void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name) {
    Engine::GameObject* target = At(root, path);
    if (!target) return;
    Engine::UIEventListener::Get(target)->onClick = {
        [call = std::move(action)](Engine::GameObject*) { call(); }, owner, name};
}

} // namespace Vek::Module::NationWar::LadderView
