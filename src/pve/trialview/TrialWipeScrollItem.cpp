/*
 * Builds one row of the sweep list and shows it either animated or complete. InitView must come
 * first: it stores the row's data, sizes the frame, makes the icons and shrinks the frame to its
 * starting scale. After that either Play runs a routine that grows the frame and then the icons,
 * or PlayEnd jumps to the final state; both end with done_ set, which the window polls before it
 * starts its next row.
 */
#include "pve/trialview/TrialWipeScrollItem.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "pve/trialview/TrialRules.h"
#include "pve/trialview/TrialViewKit.h"
#include "pve/trialview/TrialWipeView.h"
#include "widgets/icons/ItemIcon.h"

#include <string>

namespace Vek::Module::Trial {
namespace {

constexpr const char* kFrame = "widget";
constexpr const char* kIconPrefab = "iconPrefab";

void Scale(Engine::GameObject* object, float s) {
    if (object) object->SetLocalScale({s, s, s});
}

} // namespace

Engine::Vector3 TrialWipeScrollItem::Lerp(Engine::Vector3 a, Engine::Vector3 b, float f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

void TrialWipeScrollItem::InitView(const WipeViewLevel& row) {
    data_ = &row;
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "labelLevel", row.title);
    Engine::GameObject* frame = self->FindChild(kFrame);
    auto* widget = frame ? frame->GetComponent<Engine::UIWidget>() : nullptr;
    const int items = static_cast<int>(row.items.size());
    // The frame gets its height before the icons are placed, because WipeIconPlace takes the
    // frame's width and height.
    if (widget) widget->height(RowFrameHeight(items));
    Engine::GameObject* prefab = self->FindChild(kIconPrefab);
    // Icons are added and kept: after a row of 3, a row of 5 makes two more, and a later row of 2
    // hides the last three.
    while (prefab && icons_.size() < row.items.size()) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, self);
        const int i = static_cast<int>(icons_.size());
        copy->SetName("icon" + std::to_string(i));
        const auto [x, y] = WipeIconPlace(i, widget ? widget->width() : 0, widget ? widget->height() : 0);
        copy->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.f});
        if (auto* icon = copy->GetComponent<CommonUI::ItemIcon>()) icon->Resize(kIconSize, kIconSize);
        if (auto* own = copy->GetComponent<Engine::UIWidget>()) own->depth(own->depth() + kIconDepthRaise);
        Scale(copy, 0.f);
        icons_.push_back(copy);
    }
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        const bool shown = i < row.items.size();
        icons_[i]->SetActive(shown);
        if (!shown) continue;
        if (auto* icon = icons_[i]->GetComponent<CommonUI::ItemIcon>()) icon->MItem(row.items[i]);
    }
    Scale(frame, kFrameStartScale);
}

void TrialWipeScrollItem::Play(float scale) {
    timeScale = scale;
    // An earlier play is stopped first, or two routines would scale the same frame and icons.
    StopRoutine(play_);
    done_ = false;
    play_ = StartRoutine(PlayRoutine());
}

Engine::Routine TrialWipeScrollItem::PlayRoutine() {
    Engine::GameObject* frame = GetGameObject()->FindChild(kFrame);
    // The time scale stretches the elapsed time: a levelTime of 0.2 at scale 2 takes about 0.1
    // seconds. The loop ends before the curve reaches 1, so the full scale is set after it.
    for (float t = 0.f; t < levelTime; t += static_cast<float>(Engine::Time::DeltaTime()) * timeScale) {
        Scale(frame, kFrameStartScale + (1.f - kFrameStartScale) * levelShow(t / levelTime));
        co_await Engine::NextFrame{};
    }
    Scale(frame, 1.f);
    co_await Engine::NextFrame{};
    const std::size_t shown = data_ ? data_->items.size() : 0;
    for (std::size_t i = 0; i < shown && i < icons_.size(); ++i) {
        Engine::GameObject* icon = icons_[i];
        icon->SetActive(true);
        for (float t = 0.f; t < itemTime; t += static_cast<float>(Engine::Time::DeltaTime()) * timeScale) {
            Scale(icon, itemShow(t / itemTime));
            co_await Engine::NextFrame{};
        }
        Scale(icon, 1.f);
        co_await Engine::WaitSeconds{itemSpan / timeScale};
    }
    // The closing pause belongs to the play: done_ turns true after it, which spaces this row from
    // the next.
    co_await Engine::WaitSeconds{backwing / timeScale};
    done_ = true;
}

void TrialWipeScrollItem::PlayEnd() {
    StopRoutine(play_);
    Scale(GetGameObject()->FindChild(kFrame), 1.f);
    const std::size_t shown = data_ ? data_->items.size() : 0;
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->SetActive(i < shown);
        Scale(icons_[i], 1.f);
    }
    done_ = true;
}

} // namespace Vek::Module::Trial
