/*
 * Drives one row of the level-up window through two timeouts: one plays the entrance clip and
 * reveals the row, the other hands the new number to the counting label. Bind finds the parts and
 * must run before SetValue, which does nothing for a part that was not found. RestValue puts the
 * row back to rest once the window is done with it.
 */
#include "player/lord/LevelUpItem.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "widgets/effects/TextPopup.h"

#include <charconv>

namespace Vek::Module::LevelUp {
namespace {

template <class T>
T* Child(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

void Fade(Engine::UIWidget* widget, float alpha) {
    if (widget) widget->alpha(alpha);
}

} // namespace

void LevelUpItem::Awake() { Bind(); }

void LevelUpItem::Bind() {
    Engine::GameObject* self = GetGameObject();
    const std::string_view objectName = self->Name();
    // "Item2" gives id 2. Without the prefix or without digits after it, id keeps its earlier
    // value, at first -1, which matches no number the window shows.
    if (objectName.starts_with(kNamePrefix)) {
        const std::string_view digits = objectName.substr(std::string_view(kNamePrefix).size());
        std::from_chars(digits.data(), digits.data() + digits.size(), id);
    }
    name = Child<Engine::UILabel>(self, "Name");
    oldValue = Child<Engine::UILabel>(self, "OldValue");
    sprite = Child<Engine::UIWidget>(self, "Arrow");
    newValue = Child<Effects::TextRandomPopup>(self, "NewValue");
    outAniamtion = self->GetComponent<Engine::Animation>();
}

void LevelUpItem::RestValue() {
    Fade(oldValue, 1.f);
    Engine::GameObject* self = GetGameObject();
    self->SetActive(false);
    self->SetActive(true);
    if (outAniamtion) {
        outAniamtion->Stop();
        outAniamtion->SetTime(0.f);
    }
}

// Prepares the row at once with the old value and nearly invisible parts, then leaves the rest to
// the timeouts. Their ids go into the caller's list, so that the caller can cancel them.
void LevelUpItem::SetValue(int from, int to, float startTime, std::vector<int>& timeIds) {
    const std::string old = std::to_string(from);
    if (oldValue) oldValue->text(old);
    if (newValue) {
        newValue->SetFrameText(old, -1);
        Fade(newValue->lable, kFaded);
    }
    Fade(name, kFaded);
    Fade(oldValue, kFaded);
    Fade(sprite, kFaded);
    if (outAniamtion) outAniamtion->Stop();
    GetGameObject()->SetActive(true);
    // A weak reference, because the row may be destroyed before a timeout fires; both callbacks
    // check it first.
    Engine::Ref<LevelUpItem> self(this);
    auto& calls = Core::CallUtil::Instance();
    // The count starts kCountDelay after the entrance: with a startTime of 0.5, the clip plays at
    // 0.5 and the new number is set at 0.7.
    timeIds.push_back(calls.SetTimeOut(
        [self, to] {
            LevelUpItem* row = self.Get();
            if (row && row->newValue) row->newValue->text(std::to_string(to));
        },
        startTime + kCountDelay));
    timeIds.push_back(calls.SetTimeOut(
        [self] {
            LevelUpItem* row = self.Get();
            if (!row) return;
            if (row->outAniamtion) row->outAniamtion->Play(kClip);
            // The faded parts come in as the clip starts.
            for (Engine::UIWidget* part :
                 {static_cast<Engine::UIWidget*>(row->name), static_cast<Engine::UIWidget*>(row->oldValue),
                  row->sprite,
                  static_cast<Engine::UIWidget*>(row->newValue ? row->newValue->lable : nullptr)})
                Fade(part, 1.f);
        },
        startTime));
}

} // namespace Vek::Module::LevelUp
