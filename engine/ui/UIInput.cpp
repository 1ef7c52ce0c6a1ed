/*
 * Keeps a field's text and passes each change through one setter, which cuts it to the limit,
 * stores it, refreshes the label and then runs the change callbacks. A single static pointer holds
 * the selection, so selecting one field deselects the previous one, and a field that is disabled
 * or destroyed gives up only its own selection.
 */
#include "engine/ui/UIInput.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UILabel.h"

namespace Vek::Engine {

UIInput* UIInput::current = nullptr;
UIInput* UIInput::selection_ = nullptr;

UIInput* UIInput::selection() { return selection_; }

void UIInput::value(std::string text) {
    std::u32string cps = DecodeUtf8(text);
    if (characterLimit > 0 && cps.size() > static_cast<std::size_t>(characterLimit)) {
        cps.resize(static_cast<std::size_t>(characterLimit));
        text = EncodeUtf8(cps);
    }
    // Compared after the cut: with a limit of 3 and the value "abc", inserting "d" ends here and
    // runs no callbacks.
    if (text == value_) return;
    value_ = std::move(text);
    UpdateLabel();
    // Put back afterwards, so a callback that sets another field's value still finds its own field
    // in current.
    UIInput* previous = current;
    current = this;
    ExecuteAll(onChange);
    current = previous;
}

void UIInput::isSelected(bool selected) {
    if (selected)
        selection_ = this;
    else if (selection_ == this)
        selection_ = nullptr;
}

void UIInput::Insert(std::string_view text) {
    if (isSelected()) value(value_ + std::string(text));
}

void UIInput::Submit() {
    UIInput* previous = current;
    current = this;
    ExecuteAll(onSubmit);
    current = previous;
}

void UIInput::UpdateLabel() {
    if (UILabel* l = label.Get()) l->text(value_.empty() ? defaultText : value_);
}

void UIInput::Awake() {
    if (!label && GetGameObject()) label = GetGameObject()->GetComponentInChildren<UILabel>(true);
    RegisterMessage("OnClick", [this](const std::any&) { isSelected(true); });
}

void UIInput::OnDisable() { isSelected(false); }
void UIInput::OnDestroy() { isSelected(false); }

void UIInput::RemapReferences(const CloneMap& map) {
    if (UILabel* l = label.Get()) label = map.Map(l);
}

} // namespace Vek::Engine
