/*
 * Builds a label through chained calls on one static builder. BuildLabelText points the builder at
 * a new hidden child, the setters write straight to that label, and Get shows it and hands it out.
 * Starting another chain redirects the builder, so a setter called through a kept reference then
 * changes the newer label.
 */
#include "ui/util/LabelBuilder.h"

#include "engine/scene/GameObject.h"
#include "ui/util/NewQuxoTools.h"

namespace Vek::Utils {

namespace {
LabelBuilder& Shared() {
    static LabelBuilder builder;
    return builder;
}

} // namespace

LabelBuilder& LabelBuilder::BuildLabel(Engine::GameObject* parent) {
    LabelBuilder& builder = BuildLabelText(parent);
    builder.label->GetGameObject()->SetActive(true);
    return builder;
}

LabelBuilder& LabelBuilder::BuildLabelText(Engine::GameObject* parent) {
    LabelBuilder& builder = Shared();
    builder.label = NewQuxoTools::AddChildHide<Engine::UILabel>(parent);
    return builder;
}

LabelBuilder& LabelBuilder::TTF(std::string font) {
    // Until a label was built, the setters skip their work and Get returns null.
    if (label) label->trueTypeFont = std::move(font);
    return *this;
}
LabelBuilder& LabelBuilder::Size(int size) {
    if (label) label->fontSize = size;
    return *this;
}
LabelBuilder& LabelBuilder::Overflow(Engine::UILabel::Overflow mode) {
    if (label) label->overflowMethod = mode;
    return *this;
}
LabelBuilder& LabelBuilder::Text(std::string text) {
    if (label) label->text(std::move(text));
    return *this;
}
LabelBuilder& LabelBuilder::Pivot(Engine::Pivot pivot) {
    if (label) label->pivot(pivot);
    return *this;
}
LabelBuilder& LabelBuilder::leftAnchorTarget(Engine::GameObject* t, int x) {
    if (label) {
        label->leftAnchor.target = t;
        // Relative 1 is the target's right side, so x = 8 puts the edge 8 units beyond it.
        label->leftAnchor.relative = 1.f;
        label->leftAnchor.absolute = x;
    }
    return *this;
}
LabelBuilder& LabelBuilder::Position(float x, float y) {
    if (label) label->GetGameObject()->SetLocalPosition({x, y, 0});
    return *this;
}
LabelBuilder& LabelBuilder::Outline() {
    if (label) {
        label->effectStyle = Engine::UILabel::Effect::Outline;
        label->effectDistance = {1.f, 1.f};
        label->effectColor = Engine::Color::Black();
    }
    return *this;
}
Engine::UILabel* LabelBuilder::Get() {
    // Needed after BuildLabelText, whose label is still inactive here.
    if (label) label->GetGameObject()->SetActive(true);
    return label;
}

} // namespace Vek::Utils
