/*
 * Small layout helpers that do nothing when their object or child is not found, so windows can
 * call them without checking.
 */
#include "items/forge/ForgeViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

#include <any>

namespace Vek::Module::Forge {

namespace {
constexpr float kPopSeconds = 0.2f;
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* child = root ? root->FindChild(path) : nullptr) child->SetActive(shown);
}

void SetLabel(Engine::GameObject* root, std::string_view path, const std::string& text) {
    if (auto* label = root ? root->GetComponentAt<Engine::UILabel>(path) : nullptr) label->text(text);
}

std::optional<int> FirstNumber(const UI::Parameters& parameters) {
    if (!parameters || parameters->empty()) return std::nullopt;
    // The pointer form of any_cast gives null instead of throwing when the value is not exactly an
    // int.
    if (const int* number = std::any_cast<int>(&parameters->front())) return *number;
    return std::nullopt;
}

void PopIn(Engine::GameObject* object) {
    if (!object) return;
    // The tween is given only its end scale, so the start is set beforehand.
    object->SetLocalScale({0.f, 0.f, 0.f});
    Engine::TweenScale::Begin(object, kPopSeconds, {1.f, 1.f, 1.f});
}

} // namespace Vek::Module::Forge
