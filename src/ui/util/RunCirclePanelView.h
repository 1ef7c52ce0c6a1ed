#pragma once
// The busy-spinner window (menu 256): a spinning sprite animation while it is shown,
// and one action a touch runs.

#include "ui/framework/Window.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class SpriteFrameAnimation;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Utils {

class RunCirclePanelView : public Engine::CloneableComponent<RunCirclePanelView, Module::UI::Window> {
public:
    static constexpr const char* kLabelPath = "Label";

    // The label is cleared (the text is not shown) and the action kept for a touch.
    void SetText(const std::string& text, std::function<void()> action);
    void Click();
    void Hide() override;

    bool HasAction() const { return static_cast<bool>(_action); }
    Engine::SpriteFrameAnimation* Animation() const { return mSpriteAnimation_; }
    std::string_view TypeName() const override { return "RunCirclePanelView"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::UILabel* lable_ = nullptr;
    Engine::SpriteFrameAnimation* mSpriteAnimation_ = nullptr;
    std::function<void()> _action;
};

} // namespace Vek::Utils
