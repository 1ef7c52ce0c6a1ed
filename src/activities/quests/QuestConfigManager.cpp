/*
 * Looks up quest rows and follows the links between them up to the row that fits a level. The
 * table is fetched from the config manager on first use and then kept.
 */
#include "activities/quests/QuestConfigManager.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "ui/text/StringUtils.h"

#include <cstdint>
#include <limits>

namespace Vek::Module::Activity {

void QuestConfigManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
}

QuestConfigSet* QuestConfigManager::questConfig() {
    // A failed fetch leaves the set null, so the next call tries again.
    if (!questConfigSet && configManager)
        questConfigSet = configManager->GetConfig<std::int32_t, QuestConfig>();
    return questConfigSet.get();
}

const QuestConfig* QuestConfigManager::Row(int id) {
    QuestConfigSet* table = questConfig();
    return table ? (*table)[id] : nullptr;
}

// Follows a row of type 1 whose first argument is negative: -1205 links to row 1205. The walk
// stops before a row whose level is above the given one, so level 10 does not move on to a row of
// level 12.
const QuestConfig* QuestConfigManager::ReCheckConfig(int id, int level) {
    const QuestConfig* row = Row(id);
    // The step limit ends chains that loop back on themselves; the row reached by then is
    // returned.
    for (int step = 0; row && step < kMaxChainSteps; ++step) {
        if (row->questType() != 1 || row->args.empty()) return row;
        const int next = Utils::StringUtils::ToInt32(row->args[0]);
        if (next >= 0) return row;
        // Negated in 64 bits: the lowest 32-bit value has no 32-bit opposite.
        const std::int64_t linked = -static_cast<std::int64_t>(next);
        const QuestConfig* nextRow =
            linked <= std::numeric_limits<std::int32_t>::max() ? Row(static_cast<int>(linked)) : nullptr;
        if (!nextRow) {
            Core::Debugger::LogWarning("quest " + std::to_string(row->id()) + " chains to the missing row " +
                                       std::to_string(linked));
            return row;
        }
        if (level < nextRow->level()) return row;
        row = nextRow;
    }
    if (row) Core::Debugger::LogWarning("quest chain from " + std::to_string(id) + " does not end; stopped");
    return row;
}

} // namespace Vek::Module::Activity
