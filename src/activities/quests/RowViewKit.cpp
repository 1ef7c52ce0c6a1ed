#include "activities/quests/RowViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace Vek::Module::Activity::RowView {

Engine::GameObject* Find(Engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    return path.empty() ? root : root->FindChild(path);
}

void SetText(Engine::GameObject* root, std::string_view path, const std::string& text) {
    if (Engine::GameObject* object = Find(root, path))
        if (auto* label = object->GetComponent<Engine::UILabel>()) label->text(text);
}

std::string Text(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* object = Find(root, path);
    auto* label = object ? object->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    SetShown(Find(root, path), shown);
}

void SetSprite(Engine::GameObject* root, std::string_view path, const std::string& sprite) {
    if (Engine::GameObject* object = Find(root, path))
        if (auto* widget = object->GetComponent<Engine::UISprite>()) widget->spriteName = sprite;
}

void SetSpriteAtNaturalSize(Engine::GameObject* root, std::string_view path, const std::string& sprite) {
    if (Engine::GameObject* object = Find(root, path))
        if (auto* widget = object->GetComponent<Engine::UISprite>()) {
            widget->spriteName = sprite;
            widget->MakePixelPerfect();
        }
}

void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name) {
    Engine::GameObject* object = Find(root, path);
    if (!object) return;
    Engine::UIEventListener::Get(object)->onClick = {
        [action = std::move(action)](Engine::GameObject*) { action(); }, owner, name};
}

Engine::TweenPosition* PlayHide(Engine::GameObject* row) {
    if (!row) return nullptr;
    const Engine::Vector3 at = row->LocalPosition();
    Engine::TweenPosition* tween = Engine::TweenPosition::Begin(row, kSlideSeconds, {kSlideOutX, at.y, at.z});
    tween->delay = 0.f;
    tween->from = at;
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

Engine::TweenPosition* PlayMoveUp(Engine::GameObject* row, float rowHeight) {
    if (!row) return nullptr;
    const Engine::Vector3 at = row->LocalPosition();
    Engine::TweenPosition* tween =
        Engine::TweenPosition::Begin(row, kSlideSeconds, {at.x, at.y + rowHeight, at.z});
    tween->from = at;
    tween->delay = kRiseDelay;
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

void StopTween(Engine::GameObject* row) {
    if (!row) return;
    if (auto* tween = row->GetComponent<Engine::TweenPosition>()) tween->SetEnabled(false);
}

} // namespace Vek::Module::Activity::RowView
