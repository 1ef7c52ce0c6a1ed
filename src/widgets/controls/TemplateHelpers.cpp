/*
 * Holds the behaviour of small components that templates attach, and the factory that fills an
 * EventParam from template texts. The components work independently of each other: InfoSwitcher
 * and AutoClearInput remap the references they hold when cloned, while ResetTweenPosition looks
 * its tween up in Start. For EventParam a table ties text names to fields, and a strict number
 * reader decides whether a text is taken or logged.
 */
#include "widgets/controls/TemplateHelpers.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITweener.h"
#include "ui/template/TemplateComponents.h"

#include <any>
#include <charconv>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Vek::Module::Widgets {

Engine::Component* InfoSwitcher::Select(int n) {
    Engine::Component* selected = nullptr;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Engine::Component* component = components[i];
        // Null entries are skipped but keep their index; choosing one disables the rest and
        // returns null.
        if (!component) continue;
        const bool on = static_cast<int>(i) == n;
        component->SetEnabled(on);
        if (on) selected = component;
    }
    return selected;
}

void InfoSwitcher::RemapReferences(const Engine::CloneMap& map) {
    // Entries are replaced in place, so the order that Select's index relies on stays the same.
    for (Engine::Component*& component : components) component = map.Map(component);
}

void ResetTweenPosition::Start() {
    tween = GetComponent<Engine::TweenPosition>();
    if (!tween) return;
    const Engine::Vector3 here = GetGameObject()->LocalPosition();
    // With the object at x 100 and an offset of 30, the tween runs from 100 to 130.
    tween->from = here;
    tween->to = here + offset;
}

void AutoClearInput::RemapReferences(const Engine::CloneMap& map) { input = map.Map(input); }

void AutoClearInput::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
}

void AutoClearInput::OnClick() {
    // Only text equal to the default is cleared, so what the user typed survives later clicks.
    if (input && input->value() == input->defaultText) input->value("");
}

namespace {

template <class Number>
bool ReadNumber(std::string_view text, Number& out) {
    Number value{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" reads, but "12px", " 12" and a number too large for
    // the type do not. The result is written only after this check, so a failed read leaves the
    // field alone.
    if (text.empty() || fault != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

using ParamMember = std::variant<int EventParam::*, float EventParam::*, std::string EventParam::*>;
constexpr std::pair<std::string_view, ParamMember> kParams[] = {
    {"iparam0", &EventParam::iparam0}, {"iparam1", &EventParam::iparam1}, {"fparam0", &EventParam::fparam0},
    {"fparam1", &EventParam::fparam1}, {"sparam0", &EventParam::sparam0}, {"sparam1", &EventParam::sparam1},
};

} // namespace

void RegisterEventParamTemplates() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.EventParam",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* param = node.AddComponent<EventParam>();
            for (const auto& entry : texts) {
                // Named, not bound: the lambda below uses the text, and clang refuses a captured binding.
                const std::string& key = entry.first;
                const std::string& text = entry.second;
                bool read = false;
                for (const auto& [name, member] : kParams)
                    if (name == key)
                        read = std::visit(
                            [&](auto field) {
                                auto& value = param->*field;
                                // The branch is picked at compile time for each field type; a
                                // string field takes the text as it is, even when empty.
                                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                                    value = text;
                                    return true;
                                } else {
                                    return ReadNumber(text, value);
                                }
                            },
                            member);
                // A key that matches no table row ends here too, just like a number that does not
                // read.
                if (!read)
                    Engine::EngineLog::Write(Engine::LogType::Warning, node.Path() + " (EventParam): \"" +
                                                                           text + "\" is no value of " + key +
                                                                           "; left as it was");
            }
            return param;
        });
}

} // namespace Vek::Module::Widgets
