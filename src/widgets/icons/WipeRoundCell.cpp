/*
 * Lays out one round's items as copies of an icon template and plays their pop-in. UpdateView
 * restores the template's geometry, sets the title or finish label and has LayoutIcons build the
 * icons in their starting scale and alpha. PlayTweens then animates from that starting state, so
 * it has to follow UpdateView, and OnPlayTweenFinish puts the icons in their final state and
 * reports the end. The list of icon pointers links the two halves.
 */
#include "widgets/icons/WipeRoundCell.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <string>

namespace Vek::Module::CommonUI {
namespace {

constexpr float kIconStep = 0.1f, kIconStart = 0.1f, kIconLand = 0.15f, kStepTime = 0.05f;
constexpr float kBackLow = 0.9f, kBackPeak = 1.1f, kIconHigh = 2.f, kIconLow = 0.9f;

Engine::UIWidget* WidgetOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::UIWidget>() : nullptr;
}

void ShowChild(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* target = root->FindChild(path)) target->SetActive(shown);
}

void Shift(Engine::GameObject* object, float dy) {
    if (!object) return;
    const Engine::Vector3 at = object->LocalPosition();
    object->SetLocalPosition({at.x, at.y + dy, at.z});
}

} // namespace

std::pair<int, int> WipeRoundCell::Place(int k, int row) {
    if (row > 0) return {k % row, k / row};
    if (row == -1) return {0, -k};
    return {k, 0};
}

// The first call only records the template's places and height; later calls remove the old icons
// and put the recorded values back.
void WipeRoundCell::KeepOrRestoreTemplate() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* background = self->FindChild("background");
    Engine::GameObject* title = self->FindChild("titleLabel");
    Engine::UIWidget* backWidget = WidgetOf(background);
    if (!laidOut_) {
        laidOut_ = true;
        if (background) backPos_ = background->LocalPosition();
        if (title) titlePos_ = title->LocalPosition();
        backHeight_ = backWidget ? backWidget->height() : 0;
        return;
    }
    for (Engine::GameObject* icon : itemIconList_) Engine::Object::DestroyImmediate(icon);
    itemIconList_.clear();
    if (background) background->SetLocalPosition(backPos_);
    if (title) title->SetLocalPosition(titlePos_);
    // LayoutIcons adds to the current height, so without this a recycled cell would grow with each
    // round.
    if (backWidget) backWidget->height(backHeight_);
}

void WipeRoundCell::UpdateView(std::vector<std::shared_ptr<Item>> items) {
    KeepOrRestoreTemplate();
    itemList_ = std::move(items);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* background = self->FindChild("background");
    if (background) background->SetLocalScale(Engine::Vector3::One() * (isPlayTween ? kBackLow : 1.f));
    const Engine::UIWidget* backWidget = WidgetOf(background);
    // Read after the restore, so it starts from the template's height; LayoutIcons adds its share
    // later.
    height_ = backWidget ? backWidget->height() : 0;
    const bool any = !itemList_.empty();
    ShowChild(self, "titleLabel", any);
    ShowChild(self, "finishLabel", !any);
    // A round without items stops here with no icons, and PlayTweens then animates the background
    // alone.
    if (!any) return;
    if (Engine::GameObject* title = self->FindChild("titleLabel"))
        if (auto* label = title->GetComponent<Engine::UILabel>())
            label->text(Utils::Text(kTitleText) + std::to_string(idx + 1) + Utils::Text(kTitleTextEnd));
    LayoutIcons();
}

void WipeRoundCell::LayoutIcons() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* prefab = self->FindChild("itemIcon");
    if (!prefab) {
        Core::Debugger::LogWarning("WipeRoundCell: the cell has no item icon template");
        return;
    }
    const Engine::UIWidget* iconWidget = WidgetOf(prefab);
    const auto width = static_cast<float>(iconWidget ? iconWidget->width() : 0);
    const int height = iconWidget ? iconWidget->height() : 0;
    int lastLine = 0;
    for (std::size_t k = 0; k < itemList_.size(); ++k) {
        const auto [column, line] = Place(static_cast<int>(k), kRow);
        lastLine = line;
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, self);
        copy->SetName("item" + std::to_string(k));
        copy->SetLayer(self->Layer());
        copy->SetActive(true);
        copy->SetLocalPosition({static_cast<float>(column) * (width + kGapX) + width / 2.f + kIconX,
                                -(static_cast<float>(line) * (static_cast<float>(height) + kGapY) +
                                  static_cast<float>(height) / 2.f + kIconY),
                                0.f});
        // Double size and zero alpha are where the pop-in begins; a still cell gets its final look
        // at once.
        copy->SetLocalScale(Engine::Vector3::One() * (isPlayTween ? kIconHigh : 1.f));
        if (Engine::UIWidget* widget = WidgetOf(copy)) widget->alpha(isPlayTween ? 0.f : 1.f);
        if (auto* icon = copy->GetComponent<ItemIcon>()) {
            icon->AutoRefresh(true);
            icon->MItem(itemList_[k]);
        }
        itemIconList_.push_back(copy);
    }
    const int extra = height * lastLine + 10;
    Engine::GameObject* background = self->FindChild("background");
    Shift(background, -static_cast<float>(extra / 2));
    if (Engine::UIWidget* widget = WidgetOf(background)) widget->height(widget->height() + extra);
    Shift(self->FindChild("titleLabel"), static_cast<float>(extra / 2));
    height_ += extra;
}

void WipeRoundCell::SettleAfter(Engine::GameObject* object, float at) {
    // The settling begins as the first step ends, from wherever that step left the scale.
    After(
        [weak = Engine::Ref<WipeRoundCell>(this), target = Engine::Ref<Engine::GameObject>(object)] {
            Engine::GameObject* alive = target.Get();
            if (!weak.Get() || !alive) return;
            // After has already done the waiting, so the tween itself starts without a delay.
            if (auto* scale = Engine::TweenScale::Begin(alive, kStepTime, Engine::Vector3::One()))
                scale->delay = 0.f;
        },
        at);
}

void WipeRoundCell::PlayTweens() {
    if (!isPlayTween) return OnPlayTweenFinish();
    if (Engine::GameObject* background = GetGameObject()->FindChild("background")) {
        Engine::TweenScale::Begin(background, kStepTime, Engine::Vector3::One() * kBackPeak);
        SettleAfter(background, kStepTime);
    }
    // Without icons the end is reported after the background's two steps, at 0.1.
    float end = 2.f * kStepTime;
    for (std::size_t k = 0; k < itemIconList_.size(); ++k) {
        // Icon 1 starts at 0.2, lands at 0.25 and has settled at 0.3, just as icon 2 starts. With
        // three icons the last lands at 0.35 and the end is reported at 0.4.
        const float start = kIconStart + kIconStep * static_cast<float>(k);
        if (auto* scale =
                Engine::TweenScale::Begin(itemIconList_[k], kStepTime, Engine::Vector3::One() * kIconLow))
            scale->delay = start;
        // The scale falls linearly from 2 to its low, so the alpha (2 - scale) / 1.1
        // rises linearly from 0 to 1 over the same step.
        if (auto* alpha = Engine::TweenAlpha::Begin(itemIconList_[k], kStepTime, 1.f)) alpha->delay = start;
        const float land = kIconLand + kIconStep * static_cast<float>(k);
        SettleAfter(itemIconList_[k], land);
        end = land + kStepTime;
    }
    After(
        [weak = Engine::Ref<WipeRoundCell>(this)] {
            if (WipeRoundCell* alive = weak.Get()) alive->OnPlayTweenFinish();
        },
        end);
}

// Sets the final scale and alpha directly, so the result does not depend on how far the tweens
// have come. A still cell arrives here straight from PlayTweens.
void WipeRoundCell::OnPlayTweenFinish() {
    for (Engine::GameObject* icon : itemIconList_) {
        icon->SetLocalScale(Engine::Vector3::One());
        if (Engine::UIWidget* widget = WidgetOf(icon)) widget->alpha(1.f);
    }
    Core::Debugger::Log("Play Tween Finish : " + std::to_string(idx));
    ReportFinish();
}

} // namespace Vek::Module::CommonUI
