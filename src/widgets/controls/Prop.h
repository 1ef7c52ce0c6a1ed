#pragma once
// One attribute as views show it: its name and its formatted value.

#include <string>

namespace Vek::Module::Widgets {

struct Prop {
    std::string name;
    std::string valueText;
};

} // namespace Vek::Module::Widgets
