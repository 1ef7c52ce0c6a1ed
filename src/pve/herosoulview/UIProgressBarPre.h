#pragma once
// A progress bar that writes its value as a percentage into its label `pre` whenever the
// value changes ("12.34%" for 0.12345: the hundredths are cut, not rounded).

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vek::Engine {
class UILabel;
class UIProgressBar;
} // namespace Vek::Engine

namespace Vek::Module::HeroSoulDup {

class UIProgressBarPre : public Engine::CloneableComponent<UIProgressBarPre> {
public:
    UIProgressBarPre() = default;
    UIProgressBarPre(const UIProgressBarPre& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIProgressBarPre"; }

    // The bar's value at the last update, and the one before it that the label shows.
    float oldPre = -1.f;
    float newPre = 0.f;

    Engine::UIProgressBar* Bar() const { return bar_.Get(); }
    // Reads the bar's value and relabels when it changed.
    void ForceUpdate();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UIProgressBar> bar_;
    Engine::Ref<Engine::UILabel> pre_;
};

} // namespace Vek::Module::HeroSoulDup
