/*
 * Filters the decree table down to one feature step and faction, wraps each remaining row as a
 * window entry and opens the decree window with the result. OpenImperialDecree gets its arguments
 * from WindowParameters, which in turn calls Decrees. A missing table gives an empty list, but a
 * missing window manager stops the opening.
 */
#include "player/lord/ImperialDecreeManager.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/Vector.h"
#include "proto/MessageDescriptor.h"
#include "ui/framework/MenuManager.h"

#include <any>

namespace Vek::Module::LordInfo {

DecreeList ImperialDecreeManager::Decrees(int feature, int step, int faction) {
    DecreeList list;
    auto table =
        configManager ? configManager->GetConfig<std::int32_t, Core::PB::ImperialDecreeConfig>() : nullptr;
    if (!table) {
        Core::Debugger::LogWarning("ImperialDecreeManager: no decree table; the window opens empty");
        return list;
    }
    // A row's faction of -1 means every faction: for faction 2, rows marked -1 or 2 pass and a row
    // marked 1 is left out.
    for (const Core::PB::ImperialDecreeConfig& row : table->Values())
        if (row.moduleId() == feature && row.step() == step &&
            (row.faction() == -1 || row.faction() == faction))
            list.push_back(std::make_shared<ImperialDecreeVO>(row));
    return list;
}

void ImperialDecreeManager::OpenImperialDecree(int feature, int step, int faction) {
    UI::MenuManager* menus = menuManager ? menuManager : UI::MenuManager::instance;
    if (!menus) {
        Core::Debugger::LogError("ImperialDecreeManager: no window manager; the decree window stays closed");
        return;
    }
    menus->OpenMenu(kDecreeMenu, WindowParameters(feature, step, faction));
}

UI::Parameters ImperialDecreeManager::WindowParameters(int feature, int step, int faction) {
    auto parameters = std::make_shared<std::vector<std::any>>();
    // Stored in the std::any as a DecreeList, so the reader has to cast to exactly that type.
    parameters->push_back(Decrees(feature, step, faction));
    parameters->push_back(Engine::Vector3{0.f, 0.f, 0.f});
    parameters->push_back(std::to_string(step));
    return parameters;
}

void RegisterLordTables(Core::ConfigManager& manager) { manager.Register<Core::PB::ImperialDecreeConfig>(); }

std::span<const Core::RowClassInfo> LordTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<Core::PB::ImperialDecreeConfig>()};
    return kClasses;
}

} // namespace Vek::Module::LordInfo
