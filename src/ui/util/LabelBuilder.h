#pragma once
// Creates a label under a parent and sets it up step by step; one shared builder,
// so a chain must end with Get before the next one starts.

#include "engine/scene/Vector.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Utils {

class LabelBuilder {
public:
    // A new active child label (or a hidden one that shows at Get).
    static LabelBuilder& BuildLabel(Engine::GameObject* parent);
    static LabelBuilder& BuildLabelText(Engine::GameObject* parent);

    LabelBuilder& TTF(std::string font);
    LabelBuilder& Size(int size);
    LabelBuilder& Overflow(Engine::UILabel::Overflow mode);
    LabelBuilder& Text(std::string text);
    LabelBuilder& Pivot(Engine::Pivot pivot);
    // Anchors the left edge to the right edge of `t` plus `x`.
    LabelBuilder& leftAnchorTarget(Engine::GameObject* t, int x);
    LabelBuilder& Position(float x, float y);
    LabelBuilder& Outline();
    Engine::UILabel* Get();

    Engine::UILabel* label = nullptr;
};

} // namespace Vek::Utils
