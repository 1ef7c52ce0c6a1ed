#pragma once
// Layered progress bars that animate toward a value. The integer part of a value counts
// completed layers and the fraction fills the current one; bars marked auto-active hide
// while a higher layer is on top of them.

#include "engine/scene/Component.h"

#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Widgets {

enum class RangeType { Include0 = 0, Include1 = 1 };

struct TweenBar {
    Engine::UIWidget* bar = nullptr;
    // Value units per second; a bar without speed jumps.
    float speed = 0.f;
    bool autoActive = false;
    // Include1: a whole value shows the layer below full instead of an empty bar.
    RangeType rangeType = RangeType::Include0;
    float value = 0.f;
    float toValue = 0.f;
};

class MultiTweenProgress : public Engine::CloneableComponent<MultiTweenProgress> {
public:
    Engine::UIWidget* background = nullptr;
    std::vector<TweenBar> bars;

    void SetValue(int n, float val);
    void TweenValue(int n, float val);
    float GetValue(int n) const;
    float GetValueClamp(int n) const;
    void ActivateBar(int n, bool active);
    bool IsAnimating() const { return animating_; }

protected:
    void Update() override;

private:
    TweenBar* Bar(int n);
    const TweenBar* Bar(int n) const;
    void UpdateActivity();

    bool animating_ = false;
};

} // namespace Vek::Module::Widgets
