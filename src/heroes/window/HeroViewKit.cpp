/*
 * Looks up nodes by path for the hero views and acts on what it finds there. The label, visibility
 * and click helpers resolve their node in the same way, so an absent node makes a setter do
 * nothing and a getter answer with an empty text or false.
 */
#include "heroes/window/HeroViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Hero {

namespace {
// An empty path means the root itself, so a helper can also act on the node it is given.
Engine::GameObject* At(Engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    return path.empty() ? root : root->FindChild(path);
}
} // namespace

void SetLabel(Engine::GameObject* root, std::string_view path, const std::string& text) {
    if (Engine::GameObject* node = At(root, path))
        if (auto* label = node->GetComponent<Engine::UILabel>()) label->text(text);
}

std::string LabelText(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* node = At(root, path);
    auto* label = node ? node->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

void ShowChild(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* node = At(root, path)) node->SetActive(shown);
}

// Reads the node's own flag, so a child under a hidden parent can still count as shown.
bool ChildShown(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* node = At(root, path);
    return node && node->ActiveSelf();
}

void OnClick(Engine::Component* owner, Engine::GameObject* root, std::string_view path,
             std::function<void()> action, const char* name) {
    if (Engine::GameObject* node = At(root, path))
        Engine::UIEventListener::Get(node)->onClick = {
            [run = std::move(action)](Engine::GameObject*) { run(); }, owner, name};
}

using Utils::Text;

// Adds local positions without regard to scale or rotation: an anchor at (10, 20) under a parent
// at (100, 0) with offset (5, -5) puts the tips at (115, 15).
void ShowBeside(Engine::GameObject& tips, const Engine::GameObject& anchor, float offsetX, float offsetY) {
    const Engine::Vector3 parent = anchor.Parent() ? anchor.Parent()->LocalPosition() : Engine::Vector3{};
    tips.SetLocalPosition(anchor.LocalPosition() + Engine::Vector3{offsetX, offsetY, 0.f} + parent);
    tips.SetActive(true);
}

} // namespace Vek::Module::Hero
