#pragma once
// The two system-message views as window templates carry them: a copy of the template
// finds its parts by child path as soon as it is made (the shared alert is shown
// before it ever wakes), so a template needs no references.
//   warning tip (menu 40):  Tween (the pop-up target), Tween/Label, Tween/Measure, Tween/Background
//   shared alert:           Label, Buttons (grid), Buttons/OkButton, Buttons/CancelButton, Shade

#include "ui/sysmsg/AlertPanelView.h"
#include "ui/sysmsg/AlertWithButtonView.h"

#include <string_view>

namespace Vek::Core {

class AlertPanelTemplateView
    : public Engine::CloneableComponent<AlertPanelTemplateView, Module::Sysmsg::AlertPanelView> {
public:
    static constexpr std::string_view kTween = "Tween", kLabel = "Tween/Label", kMeasure = "Tween/Measure",
                                      kBackground = "Tween/Background";
    std::string_view TypeName() const override { return "AlertPanelView"; }
    void RemapReferences(const Engine::CloneMap& map) override;
    void Bind();

protected:
    void Awake() override;
};

class AlertWithButtonTemplateView
    : public Engine::CloneableComponent<AlertWithButtonTemplateView, Module::Sysmsg::AlertWithButtonView> {
public:
    static constexpr std::string_view kLabel = "Label", kButtons = "Buttons", kOk = "Buttons/OkButton",
                                      kCancel = "Buttons/CancelButton", kShade = "Shade";
    std::string_view TypeName() const override { return "AlertWithButtonView"; }
    void RemapReferences(const Engine::CloneMap& map) override;
    void Bind();

protected:
    void Awake() override;

private:
    bool bound_ = false;
};

} // namespace Vek::Core
