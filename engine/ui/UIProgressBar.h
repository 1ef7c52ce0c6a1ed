#pragma once
// A progress bar: a value from 0 to 1 shown by how much of its foreground widget is
// drawn (a filled sprite's fill amount, else the drawn part of the rectangle from the
// left).

#include "engine/scene/Component.h"

#include <functional>

namespace Vek::Engine {

class UIWidget;

class UIProgressBar : public CloneableComponent<UIProgressBar> {
public:
    UIWidget* foregroundWidget = nullptr;
    std::function<void()> onChange;

    float value() const { return value_; }
    // Clamped to 0..1; onChange runs when the value changed.
    void value(float v);
    void RemapReferences(const CloneMap& map) override;

private:
    void Show() const;
    float value_ = 1.f;
};

} // namespace Vek::Engine
