#pragma once
// What the union-war entry and its rank board ask of the rest of the client. The
// application's wiring fills the shared set; tests set their own. An unset port does
// nothing and answers its neutral value.

#include "core/Hook.h"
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
    Core::Hook<NWUnionService*()> service{"UnionEntryPorts.service"};
    Core::Hook<NWRankModel*()> rankModel{"UnionEntryPorts.rankModel"};
    // The nation-war rule rows, in table order.
    Core::Hook<std::vector<NationWarRuleRow>()> ruleRows{"UnionEntryPorts.ruleRows"};
    Core::Hook<void(int menu, std::vector<std::any> parameters, std::function<void(UI::Window&)> opened)>
        openMenu{"UnionEntryPorts.openMenu"};
    Core::Hook<void(int menu)> closeMenu{"UnionEntryPorts.closeMenu"};

    static UnionEntryPorts& Current();
};

} // namespace Vek::Module::NationWar
