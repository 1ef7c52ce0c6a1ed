#pragma once
// One attribute as views show it: its name and its formatted value, and, where a view
// colours it by a rule of its attribute, the attribute id and raw value.

#include <string>

namespace Vek::Module::Widgets {

struct Prop {
    std::string name;
    std::string valueText;
    int id = 0;
    double value = 0;
};

// The value text after a "+", unless it carries its own sign (attribute formats may).
inline std::string PlusValue(const std::string& valueText) {
    return valueText.starts_with('+') || valueText.starts_with('-') ? valueText : "+" + valueText;
}

} // namespace Vek::Module::Widgets
