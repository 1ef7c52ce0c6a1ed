#pragma once
// A one-line marquee: queued texts scroll one after another through a clipped strip,
// right to left at 200 units per second; the strip disappears after the last.

#include "ui/framework/MView.h"

#include <deque>
#include <string>

namespace Vek::Engine {
class TweenPosition;
class UILabel;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::MainUI {

class ScrollMessagePanelView : public Engine::CloneableComponent<ScrollMessagePanelView, UI::MView> {
public:
    static constexpr float kUnitsPerSecond = 200.f;
    static constexpr const char* kClipPath = "Clip";
    static constexpr const char* kLabelPath = "Clip/Label";

    // The queue; the first entry is the one scrolling. Callers fill it.
    std::deque<std::string> texts;

    void ResetNewLabel(const std::string& text);
    void OnTweenFinish();
    bool IsStartRoll() const { return isStartRoll_; }
    Engine::UILabel* Label() const { return meLabel_; }
    Engine::UIPanel* ClippingPanel() const { return clippingPanel_; }
    std::string_view TypeName() const override { return "ScrollMessagePanelView"; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::UIPanel* clippingPanel_ = nullptr;
    Engine::UILabel* meLabel_ = nullptr;
    Engine::TweenPosition* tween_ = nullptr;
    bool isStartRoll_ = false;
};

} // namespace Vek::Module::MainUI
