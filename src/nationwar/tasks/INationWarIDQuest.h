#pragma once
// What a decree cell shows of an order: its name, its description and its icon. The war's
// tasks and the home city's decrees both fill the scroll.

#include <string>

namespace Vek::Module::NationWar {

class INationWarIDQuest {
public:
    virtual ~INationWarIDQuest() = default;
    virtual std::string name() const = 0;
    virtual std::string describes() const = 0;
    virtual std::string iconAssets() const = 0;
};

} // namespace Vek::Module::NationWar
