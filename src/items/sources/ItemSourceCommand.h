#pragma once
// Where an item can be had: the command of ItemSourceSignal. Unless asked by hand, the
// item's first automatic source is taken at once (a campaign level, a menu, a trial
// chapter); otherwise the item-source window (menu 54) lists every source.

#include "items/core/IItemSubSys.h"
#include "items/core/ItemTableRows.h"

#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Inventory {

struct ItemSourcePorts;

class ItemSourceCommand {
public:
    static constexpr int kSourceMenu = 54, kTrialMenu = 353, kNotOpenMessage = 213;
    static constexpr int kLinkNone = 0, kLinkLevel = 1, kLinkMenu = 2, kLinkTrial = 3;

    void Inject(Engine::Injector& injector);
    void Execute();

    ItemPtr item;
    bool manual = false;
    Core::ConfigManager* cm = nullptr;
    UI::MenuManager* mm = nullptr;

    // The source rows of an item row, in its order, skipping ids without a row.
    static std::vector<const Core::PB::ItemSrcCfg*> Rows(const ItemConfig& row, const ItemSrcSet& sources);
    // The first automatic row; null when there is none.
    static const Core::PB::ItemSrcCfg* Automatic(const std::vector<const Core::PB::ItemSrcCfg*>& rows);
    // What a source leads to, done; the item-source window closes after a level jump.
    static void Act(const Core::PB::ItemSrcCfg& row, UI::MenuManager* menus, const ItemSourcePorts& ports);
};

} // namespace Vek::Module::Inventory
