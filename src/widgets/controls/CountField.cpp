/*
 * Steps a count toward a minimum or maximum by button and shows it on a label. BindOn wires the
 * clicks to StepDown, StepUp and OnButtonMaxClick, and the repeats of a held button to the two
 * press methods. A step that changes the count goes through Changed, which redraws and then calls
 * OnChange. InitData and the setters only redraw, so code that sets a count is not called back for
 * it. Awake zeroes the count, so InitData has to come after it.
 */
#include "widgets/controls/CountField.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/OnPressDownHandler.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Vek::Module::Widgets {

// OnChange and the three counts are not copied: a clone starts at 0/0 and reports to nobody until
// it is bound and initialised. The copied pointers still name the original's parts until
// RemapReferences runs.
CountField::CountField(const CountField& other)
    : CloneableComponent(other),
      countLabel(other.countLabel),
      isSupportLongPress(other.isSupportLongPress),
      onMinusPress(other.onMinusPress),
      onPlusPress(other.onPlusPress) {}

void CountField::RemapReferences(const Engine::CloneMap& map) {
    countLabel = map.Map(countLabel);
    onMinusPress = map.Map(onMinusPress);
    onPlusPress = map.Map(onPlusPress);
}

void CountField::Awake() {
    countNow_ = 0;
    if (onMinusPress) onMinusPress->OnPressDown = [this] { OnButtonMinusPress(); };
    if (onPlusPress) onPlusPress->OnPressDown = [this] { OnButtonPlusPress(); };
    MView::Awake();
}

void CountField::Refresh() {
    if (countLabel) countLabel->text(std::to_string(countNow_) + "/" + std::to_string(countMax_));
}

void CountField::InitData(int maximum, int minimum, int current) {
    countMax_ = maximum;
    countMin_ = minimum;
    countNow_ = current;
    Refresh();
}

void CountField::CountNow(int value) {
    countNow_ = value;
    Refresh();
}

void CountField::CountMax(int value) {
    countMax_ = value;
    Refresh();
}

// A new minimum can lift the count, say from 2 to 5, without a call to OnChange; a caller that
// needs the result reads CountNow.
void CountField::CountMin(int value) {
    countMin_ = value;
    countNow_ = std::max(countNow_, countMin_);
    Refresh();
}

void CountField::Changed() {
    Refresh();
    if (OnChange) OnChange(countNow_);
}

void CountField::StepDown() {
    if (countNow_ <= countMin_) return;
    --countNow_;
    Changed();
}

// `reportLimit` is true for a click and false for a held button, which would otherwise send the
// message again with each repeat at the maximum.
void CountField::StepUp(bool reportLimit) {
    if (countNow_ >= countMax_) {
        if (reportLimit) Sysmsg::SysmsgManager::Execute(kAtMaximumMessage);
        return;
    }
    ++countNow_;
    Changed();
}

// A count above the maximum, which the setters let in, is brought down to it and reported as a
// change; only an exact match gives the message.
void CountField::OnButtonMaxClick() {
    if (countNow_ == countMax_) {
        Sysmsg::SysmsgManager::Execute(kAtMaximumMessage);
        return;
    }
    countNow_ = countMax_;
    Changed();
}

void CountField::OnButtonMinusPress() {
    if (isSupportLongPress) StepDown();
}

void CountField::OnButtonPlusPress() {
    if (isSupportLongPress) StepUp(false);
}

CountField* CountField::BindOn(Engine::GameObject* field, std::function<void(int)> onChange) {
    if (!field) return nullptr;
    auto* counter = field->GetComponent<CountField>();
    if (!counter) counter = field->AddComponent<CountField>();
    if (!counter->countLabel) counter->countLabel = field->GetComponentAt<Engine::UILabel>("countLabel");
    counter->OnChange = std::move(onChange);
    const std::pair<const char*, void (CountField::*)()> steps[] = {
        {"minus", &CountField::OnButtonMinusClick},
        {"plus", &CountField::OnButtonPlusClick},
        {"max", &CountField::OnButtonMaxClick}};
    for (const auto& [name, countStep] : steps)
        if (Engine::GameObject* button = field->FindChild(name))
            Engine::UIEventListener::Get(button)->onClick = {
                // `countStep` refers into the local `steps` array, so the member pointer is copied
                // into `step`: the click comes after BindOn has returned.
                [counter, step = countStep](Engine::GameObject*) { (counter->*step)(); }, counter, name};
    // A field made by the code, or woken before it was bound, follows the buttons' repeats here.
    const std::pair<const char*, OnPressDownHandler * CountField::*> repeats[] = {
        {"minus", &CountField::onMinusPress}, {"plus", &CountField::onPlusPress}};
    // References that are already set are kept; only empty ones are looked up by child name.
    for (const auto& [name, repeat] : repeats)
        if (!(counter->*repeat))
            if (auto* handler = field->GetComponentAt<OnPressDownHandler>(name)) counter->*repeat = handler;
    if (counter->onMinusPress)
        counter->onMinusPress->OnPressDown = [counter] { counter->OnButtonMinusPress(); };
    if (counter->onPlusPress) counter->onPlusPress->OnPressDown = [counter] { counter->OnButtonPlusPress(); };
    return counter;
}

void RegisterCountFieldTemplates() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.CountField",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* field = node.AddComponent<CountField>();
            // Only the exact text "true" turns the repeats on; without the text the field keeps
            // its default.
            if (const auto support = texts.find("isSupportLongPress"); support != texts.end())
                field->isSupportLongPress = support->second == "true";
            return field;
        });
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.OnPressDownHandler",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* handler = node.AddComponent<OnPressDownHandler>();
            if (const auto gap = texts.find("frameGap"); gap != texts.end()) {
                char* end = nullptr;
                const long frames = std::strtol(gap->second.c_str(), &end, 10);
                // The end check refuses trailing characters, as in "12x". Empty text parses as 0
                // and an overflow as an extreme long, so the range check refuses both.
                if (end != gap->second.c_str() + gap->second.size() || frames < 1 || frames > 600)
                    Engine::EngineLog::Write(Engine::LogType::Warning,
                                             node.Path() + " (OnPressDownHandler): frameGap \"" +
                                                 gap->second + "\" is no count of frames from 1 to 600; " +
                                                 std::to_string(handler->frameGap) + " kept");
                else
                    handler->frameGap = static_cast<int>(frames);
            }
            return handler;
        });
}

} // namespace Vek::Module::Widgets
