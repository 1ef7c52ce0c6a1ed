#pragma once
// What the union-war entry and its rank board ask of the rest of the client. The
// application's wiring fills the shared set; tests set their own. An unset port does
// nothing and answers its neutral value.

#include "nationwar/cards/NationWarRuleRow.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::NationWar {

class NWRankModel;
class NWUnionService;

struct UnionEntryPorts {
    std::function<NWUnionService*()> service;
    std::function<NWRankModel*()> rankModel;
    // The nation-war rule rows, in table order.
    std::function<std::vector<NationWarRuleRow>()> ruleRows;
    std::function<void(int menu, std::vector<std::any> parameters, std::function<void(UI::Window&)> opened)>
        openMenu;
    std::function<void(int menu)> closeMenu;

    static UnionEntryPorts& Current();
};

} // namespace Vek::Module::NationWar
