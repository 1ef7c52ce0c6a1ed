/*
 * Clamps and stores the value, redraws the foreground and only then tells the listener, which
 * therefore sees the new state.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/ui/UISprite.h"

#include <algorithm>

namespace Vek::Engine {

void UIProgressBar::value(float v) {
    v = std::clamp(v, 0.f, 1.f);
    if (v == value_) return;
    value_ = v;
    Show();
    // Calls a copy, so the handler may replace or clear onChange while it runs.
    if (auto changed = onChange) changed();
}

void UIProgressBar::Show() const {
    if (!foregroundWidget) return;
    if (auto* sprite = dynamic_cast<UISprite*>(foregroundWidget);
        sprite && sprite->type == UISprite::Type::Filled)
        sprite->fillAmount = value_;
    else
        foregroundWidget->drawRegion.z = value_;
}

void UIProgressBar::RemapReferences(const CloneMap& map) { foregroundWidget = map.Map(foregroundWidget); }

} // namespace Vek::Engine
