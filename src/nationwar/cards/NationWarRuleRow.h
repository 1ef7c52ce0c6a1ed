#pragma once
// A row of the nation-war rule table, as the entry windows show it.

#include <string>

namespace Vek::Module::NationWar {

struct NationWarRuleRow {
    int id = 0;
    std::string name, description;
};

} // namespace Vek::Module::NationWar
