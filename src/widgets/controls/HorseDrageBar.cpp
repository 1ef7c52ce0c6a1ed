/*
 * Turns the position of a dragged scroll view into a count, and a count back into a position.
 * While `isMove` is set, each clip move of the panel runs OnClipMove, which places the track and
 * handle, works out the count, and passes it to the label and OnChange. The other way takes two
 * calls: InitData sets the total, count and label, then SetNum, which needs that total, moves the
 * slider. Start subscribes to the panel and scroll view, and OnDestroy takes those handlers back.
 */
#include "widgets/controls/HorseDrageBar.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/template/TemplateComponents.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <string>

namespace Vek::Module::Widgets {

// OnChange, `isMove` and the two listened refs are left at their defaults. A clone destroyed
// before its Start therefore has no refs through which it could clear the original's handlers.
HorseDrageBar::HorseDrageBar(const HorseDrageBar& other)
    : CloneableComponent(other),
      totalNum(other.totalNum),
      CountNow(other.CountNow),
      countLabel(other.countLabel),
      progressBar(other.progressBar),
      bar(other.bar),
      panels(other.panels),
      scrollView(other.scrollView) {}

void HorseDrageBar::RemapReferences(const Engine::CloneMap& map) {
    countLabel = map.Map(countLabel);
    progressBar = map.Map(progressBar);
    bar = map.Map(bar);
    panels = map.Map(panels);
    scrollView = map.Map(scrollView);
}

void HorseDrageBar::Awake() {
    RegisterMessage("OnHover",
                    [this](const std::any& hovered) { OnHover(Engine::MessageArgument(hovered, false)); });
    MView::Awake();
}

// Subscribes to whatever `panels` and `scrollView` hold now; references filled in after this get
// no handlers, so BindOn has to come first.
void HorseDrageBar::Start() {
    MView::Start();
    listenedPanel_ = panels;
    listenedScrollView_ = scrollView;
    if (panels)
        panels->onClipMove = Engine::UIDelegate<Engine::UIPanel*>([this](Engine::UIPanel*) { OnClipMove(); },
                                                                  this, "OnClipMove");
    if (scrollView) {
        scrollView->onDragStarted = [this] { SetMoving(true); };
        // Still moving after release: the view may glide on, and the count follows it until
        // onStoppedMoving.
        scrollView->onDragFinished = [this] { SetMoving(true); };
        scrollView->onStoppedMoving = [this] { isMove = false; };
    }
}

// The handlers capture `this` and must not outlive the slider. They are cleared through the refs
// taken in Start, which name the objects that received them even if the public pointers have
// changed since.
void HorseDrageBar::OnDestroy() {
    if (Engine::UIPanel* panel = listenedPanel_.Get()) panel->onClipMove = {};
    if (Engine::UIScrollView* view = listenedScrollView_.Get()) {
        view->onDragStarted = nullptr;
        view->onDragFinished = nullptr;
        view->onStoppedMoving = nullptr;
    }
    MView::OnDestroy();
}

// With no counts to pick the flag is left as it is, so a drag or hover cannot start the slider.
void HorseDrageBar::SetMoving(bool moving) {
    if (totalNum > 0) isMove = moving;
}

void HorseDrageBar::OnHover(bool hovered) { SetMoving(hovered); }

void HorseDrageBar::ShowAt(float x) {
    if (progressBar) progressBar->width(static_cast<int>(x));
    if (bar) bar->GetGameObject()->SetLocalPosition({x, 0.f, 0.f});
}

void HorseDrageBar::ShowCount() {
    if (countLabel) countLabel->text(std::to_string(CountNow));
}

void HorseDrageBar::OnClipMove() {
    if (!isMove || totalNum <= 0 || !scrollView) return;
    const float x = scrollView->GetGameObject()->LocalPosition().x;
    ShowAt(x);
    const auto range = static_cast<float>(maxLeng - minLeng);
    // With a total of 12, x = 129 gives (129 - 3) / 252 * 12 = 6. Positions left of 3 come out
    // negative and those past 255 exceed the total, hence the clamp below. OnChange follows each
    // clip move, even when the count is the same as before.
    const int count = static_cast<int>(std::floor((x - minLeng) / range * static_cast<float>(totalNum)));
    CountNow = std::clamp(count, 0, totalNum);
    ShowCount();
    if (OnChange) OnChange(CountNow);
    Engine::EngineLog::Write(Engine::LogType::Info, "print num = " + std::to_string(CountNow));
}

void HorseDrageBar::SetNum(int num) {
    // No counts to pick: the slider stays where it is rather than dividing by zero.
    if (totalNum <= 0) return;
    // The inverse of OnClipMove: 6 of 12 gives 0.5 * 252 + 3 = 129. The casts come before the
    // division, as whole numbers would give 0 for any count below the total.
    const float x =
        static_cast<float>(num) / static_cast<float>(totalNum) * static_cast<float>(maxLeng - minLeng) +
        static_cast<float>(minLeng);
    ShowAt(x);
    if (panels) {
        // The offset runs against the position, so their sum stays at -1 and the visible window
        // holds still while the content shifts.
        panels->clipOffset({-1.f - x, 0.f});
        panels->GetGameObject()->SetLocalPosition({x, 0.f, 0.f});
    }
}

// Fills only the references that are still null, but replaces OnChange on each call. The template
// registration binds with a null callback, and a later call supplies the real one.
HorseDrageBar* HorseDrageBar::BindOn(Engine::GameObject* node, std::function<void(int)> onChange) {
    if (!node) return nullptr;
    auto* slider = node->GetComponent<HorseDrageBar>();
    if (!slider) slider = node->AddComponent<HorseDrageBar>();
    if (!slider->countLabel) slider->countLabel = node->GetComponentAt<Engine::UILabel>("countLabel");
    if (!slider->progressBar) slider->progressBar = node->GetComponentAt<Engine::UISprite>("Track");
    if (!slider->bar) slider->bar = node->GetComponentAt<Engine::UIWidget>("Handle");
    if (!slider->panels) slider->panels = node->GetComponentAt<Engine::UIPanel>("Slide");
    if (!slider->scrollView) slider->scrollView = node->GetComponentAt<Engine::UIScrollView>("Slide");
    slider->OnChange = std::move(onChange);
    return slider;
}

void HorseDrageBar::InitData(int num, int count) {
    totalNum = num;
    CountNow = count;
    ShowCount();
}

void RegisterHorseDrageBarTemplates() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.HorseDrageBar",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            HorseDrageBar* slider = HorseDrageBar::BindOn(&node, nullptr);
            if (const auto total = texts.find("totalNum"); total != texts.end()) {
                const std::string& text = total->second;
                int value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                // Refuses overflow, trailing characters as in "12px", and negatives. Zero is
                // accepted and leaves the slider inert, since SetMoving, OnClipMove and SetNum
                // then do nothing.
                if (error != std::errc() || end != text.data() + text.size() || value < 0)
                    Engine::EngineLog::Write(Engine::LogType::Warning,
                                             node.Path() + " (HorseDrageBar): totalNum \"" + text +
                                                 "\" is no count; " + std::to_string(slider->totalNum) +
                                                 " kept");
                else
                    slider->totalNum = value;
            }
            return slider;
        });
}

} // namespace Vek::Module::Widgets
