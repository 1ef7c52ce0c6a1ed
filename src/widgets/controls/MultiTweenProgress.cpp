/*
 * Animates a set of bars whose values hold a layer in the whole part and a fill in the fraction:
 * 2.25 is layer 2, a quarter full. SetValue jumps, while TweenValue sets a target that Update
 * approaches at the bar's speed. UpdateActivity then shows or hides the bars marked `autoActive`
 * by comparing them with the highest layer reached.
 */
#include "widgets/controls/MultiTweenProgress.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vek::Module::Widgets {
namespace {
// The smallest positive float, so TweenValue's test against it accepts any speed above zero.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

float Fraction(float v) { return v - std::floor(v); }

bool IsWhole(float v) { return std::floor(v) == v; }

void ShowFill(TweenBar& bar, float fill) {
    if (!bar.bar) return;
    bar.bar->drawRegion = {0.f, 0.f, fill, 1.f};
    bar.bar->SetEnabled(fill > 0.001f);
}

// The fill an animated value shows.
float AnimatedFill(const TweenBar& bar) {
    // An Include1 bar at 2.0 shows a full bar here, where the plain fraction would show an empty
    // one.
    if (bar.rangeType == RangeType::Include1 && IsWhole(bar.value)) return 1.f;
    return Fraction(bar.value);
}

// The layer a bar has reached; an Include1 bar at a whole value still fills the one below.
float Layer(const TweenBar& bar) {
    const float layer = std::floor(bar.value);
    return bar.rangeType == RangeType::Include1 && IsWhole(bar.value) ? layer - 1.f : layer;
}
} // namespace

TweenBar* MultiTweenProgress::Bar(int n) {
    return n >= 0 && n < static_cast<int>(bars.size()) ? &bars[static_cast<std::size_t>(n)] : nullptr;
}

const TweenBar* MultiTweenProgress::Bar(int n) const {
    return n >= 0 && n < static_cast<int>(bars.size()) ? &bars[static_cast<std::size_t>(n)] : nullptr;
}

void MultiTweenProgress::SetValue(int n, float val) {
    TweenBar* bar = Bar(n);
    if (!bar) return;
    bar->value = bar->toValue = val;
    ShowFill(*bar, Fraction(val));
    UpdateActivity();
}

void MultiTweenProgress::TweenValue(int n, float val) {
    TweenBar* bar = Bar(n);
    if (!bar) return;
    if (bar->speed >= kSmallest) {
        bar->toValue = val;
        animating_ = true;
        return;
    }
    bar->value = bar->toValue = val;
    ShowFill(*bar, Fraction(val));
}

// Gives the target rather than the value on screen, so during a tween the result is already the
// final one.
float MultiTweenProgress::GetValue(int n) const {
    const TweenBar* bar = Bar(n);
    return bar ? bar->toValue : 0.f;
}

float MultiTweenProgress::GetValueClamp(int n) const { return Fraction(GetValue(n)); }

void MultiTweenProgress::ActivateBar(int n, bool active) {
    if (TweenBar* bar = Bar(n); bar && bar->bar) bar->bar->GetGameObject()->SetActive(active);
}

void MultiTweenProgress::Update() {
    if (!animating_) return;
    bool moved = false;
    for (TweenBar& bar : bars) {
        if (bar.value == bar.toValue) continue;
        const float step = bar.speed * Engine::Time::DeltaTime();
        const float distance = bar.toValue - bar.value;
        // The last step lands exactly on the target. From 0.9 to 1.2 with steps of 0.25 the value
        // goes to 1.15, then to 1.2; the equality test above relies on this to see the bar as
        // finished.
        if (std::abs(distance) < step)
            bar.value = bar.toValue;
        else
            bar.value += distance > 0.f ? step : -step;
        moved = moved || step > 0.f;
        ShowFill(bar, AnimatedFill(bar));
    }
    UpdateActivity();
    // The flag outlasts the final step by one frame: the next pass finds nothing to move and
    // clears it.
    if (!moved) animating_ = false;
}

// Bars at 1.3 and 0.6 reach layers 1 and 0, so the top is 1 and the second is hidden. An Include1
// bar at exactly 1.0 still counts as layer 0 and leaves the 0.6 bar visible. Bars without
// `autoActive` raise the top too, but are not switched themselves.
void MultiTweenProgress::UpdateActivity() {
    float top = 0.f;
    for (const TweenBar& bar : bars) top = std::max(top, Layer(bar));
    for (TweenBar& bar : bars)
        if (bar.autoActive && bar.bar) bar.bar->GetGameObject()->SetActive(bar.value >= top - kSmallest);
}

} // namespace Vek::Module::Widgets
