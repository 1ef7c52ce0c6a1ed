#pragma once
// A text field: a value shown through its label (the default text while empty), a
// character limit, change and submit callbacks. Tapping it selects it; typed text
// goes to the selected field.

#include "engine/scene/Component.h"
#include "engine/ui/UIDefs.h"

#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {

class UILabel;

class UIInput : public CloneableComponent<UIInput> {
public:
    Ref<UILabel> label;
    std::string defaultText;
    int characterLimit = 0; // 0: no limit, counted in characters (not bytes)
    std::vector<EventDelegate> onChange;
    std::vector<EventDelegate> onSubmit;

    const std::string& value() const { return value_; }
    void value(std::string text);
    bool isSelected() const { return selection_ == this; }
    void isSelected(bool selected);

    // Typed text for the selected field, cut at the limit.
    void Insert(std::string_view text);
    void Submit();

    static UIInput* current; // the field whose callbacks run
    static UIInput* selection();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateLabel();
    std::string value_;
    static UIInput* selection_;
};

} // namespace Vek::Engine
