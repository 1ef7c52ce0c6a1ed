#pragma once
// The quest table ("quest", key id) and the reward text of its rows: entries split by
// '#', each a minimum lord level, '$' and a reward list, or a reward list alone; a
// reward list is "id,count" pairs split by '|'.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "items/core/ItemNum.h"
#include "proto/QuestConfig.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

VEK_CONFIG_ROW(QuestConfig, "Vek.Module.Quest", "quest", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Activity {

using QuestConfig = Core::PB::QuestConfig;
using QuestConfigSet = Core::ConfigSet<std::int32_t, QuestConfig>;

// Goals with a meaning on the client.
enum QuestTarget : int { kTargetOwnItem = 9, kTargetAct5Open = 240, kTargetAct6Open = 241 };

// The rewards of a reward text at a lord level; none for an empty text.
std::optional<std::vector<Inventory::ItemNum>> RewardItems(std::string_view reward, int level);
inline std::optional<std::vector<Inventory::ItemNum>> RewardItems(const QuestConfig& row, int level) {
    return RewardItems(row.reward(), level);
}
// The red-hero dungeon chapter of a quest id: the two digits before the last two.
constexpr int QuestChapter(int id) { return id / 100 % 100; }

void RegisterQuestTables(Core::ConfigManager& manager);

} // namespace Vek::Module::Activity

namespace Vek::Module::Activity {
std::span<const Core::RowClassInfo> QuestTableRowClasses();
} // namespace Vek::Module::Activity
