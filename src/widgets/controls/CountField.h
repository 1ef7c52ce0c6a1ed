#pragma once
// A count with minus, plus and maximum buttons; holding minus or plus repeats the step
// when the field supports it. The label reads "<count>/<maximum>".

#include "ui/framework/MView.h"

#include <functional>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Widgets {

class OnPressDownHandler;

class CountField : public Engine::CloneableComponent<CountField, UI::MView> {
public:
    // "Already at the maximum".
    static constexpr int kAtMaximumMessage = 21;

    CountField() = default;
    CountField(const CountField& other);

    std::function<void(int)> OnChange;
    Engine::UILabel* countLabel = nullptr;
    bool isSupportLongPress = false;
    OnPressDownHandler* onMinusPress = nullptr;
    OnPressDownHandler* onPlusPress = nullptr;

    // The count field of the object `field` (added when the template holds none), with its
    // "countLabel" and its "minus", "plus" and "max" buttons bound, and the press-repeat
    // components the template puts on minus and plus followed; null without the object.
    static CountField* BindOn(Engine::GameObject* field, std::function<void(int)> onChange);

    void InitData(int maximum, int minimum, int current);
    int CountNow() const { return countNow_; }
    void CountNow(int value);
    int CountMax() const { return countMax_; }
    void CountMax(int value);
    int CountMin() const { return countMin_; }
    // Also raises the count to at least the new minimum.
    void CountMin(int value);

    void OnButtonMinusClick() { StepDown(); }
    void OnButtonPlusClick() { StepUp(true); }
    void OnButtonMaxClick();
    void OnButtonMinusPress();
    void OnButtonPlusPress();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void StepDown();
    void StepUp(bool reportLimit);
    void Changed();
    void Refresh();

    int countNow_ = 0;
    int countMax_ = 0;
    int countMin_ = 0;
};

// "Vek.Module.Widgets.CountField" on window templates, with its text "isSupportLongPress"
// ("true": holding minus or plus repeats the step), and the press-repeat component
// "Vek.Module.Widgets.OnPressDownHandler" of its buttons, with its text "frameGap".
void RegisterCountFieldTemplates();

} // namespace Vek::Module::Widgets
