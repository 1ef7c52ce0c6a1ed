/*
 * Puts the quest row type into the config manager and hands out its class info as a view over a
 * static array.
 */
#include "items/gemrefine/GemRefineTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::GemRefine {

void RegisterGemRefineTables(Core::ConfigManager& manager) { manager.Register<GemRefineQuestConfig>(); }

std::span<const Core::RowClassInfo> GemRefineTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<GemRefineQuestConfig>()};
    return kClasses;
}

} // namespace Vek::Module::GemRefine
