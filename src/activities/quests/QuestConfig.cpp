/*
 * Turns reward texts into item lists for a given level and registers the quest table with its row
 * description. RewardItems first picks one entry by level, then splits that entry into items.
 */
#include "activities/quests/QuestConfig.h"

#include "data/config/ConfigManager.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Activity {
namespace {

// Empty pieces are passed on too: an empty text yields one, and so does a trailing separator.
template <class F>
void Split(std::string_view text, char separator, F&& onPiece) {
    while (true) {
        const std::size_t at = text.find(separator);
        onPiece(text.substr(0, at));
        if (at == std::string_view::npos) return;
        text.remove_prefix(at + 1);
    }
}

} // namespace

// An empty text gives no value, while a text with no entry for the level gives an empty list.
std::optional<std::vector<Inventory::ItemNum>> RewardItems(std::string_view reward, int level) {
    if (reward.empty()) return std::nullopt;
    std::string_view choice;
    Split(reward, '#', [&](std::string_view entry) {
        const std::size_t dollar = entry.find('$');
        if (dollar == std::string_view::npos) {
            choice = entry;
            return;
        }
        // The last fitting entry wins, so levels should ascend: "1$5,10#20$5,30" gives 10 of item
        // 5 at level 10 and 30 at level 25.
        if (Utils::StringUtils::ToInt32(entry.substr(0, dollar)) <= level) {
            const std::string_view rest = entry.substr(dollar + 1);
            choice = rest.substr(0, rest.find('$'));
        }
    });
    std::vector<Inventory::ItemNum> items;
    if (choice.empty()) return items;
    Split(choice, '|', [&](std::string_view pair) {
        const std::size_t comma = pair.find(',');
        const int id = Utils::StringUtils::ToInt32(pair.substr(0, comma));
        const std::string_view count =
            comma == std::string_view::npos ? std::string_view{} : pair.substr(comma + 1);
        // Anything after a second comma is cut off before the count is parsed.
        items.push_back(
            Inventory::ItemNum::Create(id, Utils::StringUtils::ToInt32(count.substr(0, count.find(',')))));
    });
    return items;
}

void RegisterQuestTables(Core::ConfigManager& manager) { manager.Register<QuestConfig>(); }

} // namespace Vek::Module::Activity

namespace Vek::Module::Activity {

std::span<const Core::RowClassInfo> QuestTableRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {
        {Core::ConfigRow<QuestConfig>::fullName, Core::ConfigRow<QuestConfig>::path.assetName,
         &QuestConfig::kDescriptor, [](const Core::PB::Message& row) {
             return std::to_string(static_cast<const QuestConfig&>(row).id());
         }}};
    return kClasses;
}

} // namespace Vek::Module::Activity
