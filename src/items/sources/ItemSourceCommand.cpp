/*
 * Turns an item's source ids into config rows and either follows one of them or opens the list
 * window. Inject has to run before Execute, since it supplies the item, the manual flag and both
 * managers. Execute then resolves the rows with Rows, asks Automatic for a candidate and passes it
 * to Act. ItemSourceItem calls the same Act for clicks, so a link behaves alike on both paths.
 */
#include "items/sources/ItemSourceCommand.h"

#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "items/sources/ItemSourcePanel.h"
#include "items/sources/ItemSourcePorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/Window.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <any>

namespace Vek::Module::Inventory {

ItemSourcePorts& ItemSourcePorts::Current() {
    // One instance is made on the first call and shared from then on; callers get a reference to
    // it, so a port set there is seen by all of them.
    static ItemSourcePorts ports;
    return ports;
}

void ItemSourceCommand::Inject(Engine::Injector& injector) {
    // A value the injector lacks leaves the field unchanged: on a new command, item stays null and
    // Execute returns at once, while manual stays false.
    if (auto found = injector.Get<std::shared_ptr<Item>>()) item = *found;
    if (auto found = injector.Get<bool>()) manual = *found;
    cm = Core::ConfigManager::instance;
    mm = UI::MenuManager::instance;
}

std::vector<const Core::PB::ItemSrcCfg*> ItemSourceCommand::Rows(const ItemConfig& row,
                                                                 const ItemSrcSet& sources) {
    std::vector<const Core::PB::ItemSrcCfg*> rows;
    for (const int id : row.source)
        if (const Core::PB::ItemSrcCfg* source = sources[id]) rows.push_back(source);
    return rows;
}

const Core::PB::ItemSrcCfg* ItemSourceCommand::Automatic(
    const std::vector<const Core::PB::ItemSrcCfg*>& rows) {
    for (const Core::PB::ItemSrcCfg* row : rows)
        if (row->isAuto()) return row;
    return nullptr;
}

void ItemSourceCommand::Act(const Core::PB::ItemSrcCfg& row, UI::MenuManager* menus,
                            const ItemSourcePorts& ports) {
    const auto& param = row.linkparam;
    switch (row.link()) {
        case kLinkLevel:
            // A row without a parameter is treated like a closed level.
            if (param.empty() || !ports.dungeonLevelOpen(param[0])) {
                Sysmsg::SysmsgManager::Execute(kNotOpenMessage);
                return;
            }
            ports.openDungeonLevel(param[0]);
            if (menus) menus->CloseMenu(kSourceMenu);
            return;
        case kLinkMenu:
            if (!param.empty() && menus) menus->OpenMenu(param[0]);
            return;
        case kLinkTrial: {
            // Both parameters are needed: the first names the chapter to open, the second is
            // passed to the trial menu behind the chapter's record.
            if (param.size() < 2) return;
            std::any record = ports.openTrialChapter(param[0]);
            // An empty std::any is the port's answer for a chapter that cannot be opened.
            if (!record.has_value()) {
                Sysmsg::SysmsgManager::Execute(kNotOpenMessage);
                return;
            }
            if (menus)
                menus->OpenMenu(kTrialMenu, std::make_shared<std::vector<std::any>>(
                                                std::vector<std::any>{std::move(record), param[1]}));
            return;
        }
        // kLinkNone and unknown link values end here and do nothing.
        default:
            return;
    }
}

void ItemSourceCommand::Execute() {
    if (!item || !item->Config() || item->Config()->source.empty() || !cm) return;
    // The rows point into this table, so sources must stay in scope until Act has returned.
    const auto sources = cm->GetConfig<std::int32_t, Core::PB::ItemSrcCfg>();
    if (!sources) return;
    const auto rows = Rows(*item->Config(), *sources);
    // Without an automatic row the code falls through to the list window, just as for a manual
    // request.
    if (!manual)
        if (const Core::PB::ItemSrcCfg* automatic = Automatic(rows)) {
            Act(*automatic, mm, ItemSourcePorts::Current());
            return;
        }
    if (!mm) return;
    // The callback carries its own copy of item and so does not depend on this command still
    // existing.
    mm->OpenMenu(kSourceMenu, [shown = item](UI::Window& window) {
        if (auto* panel = dynamic_cast<ItemSourcePanel*>(&window)) panel->Source(shown);
    });
}

} // namespace Vek::Module::Inventory
