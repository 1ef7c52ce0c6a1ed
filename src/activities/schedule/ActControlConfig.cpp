#include "activities/schedule/ActControlConfig.h"

#include "data/config/ConfigManager.h"

#include <charconv>
#include <string>

namespace Vek::Module::Activity {
namespace {

// The decimal integer of a text piece; 0 when it is not one.
int ReadInt(std::string_view piece) {
    int value = 0;
    std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return value;
}

std::string_view Part(std::string_view hhmm, int index) {
    const std::size_t colon = hhmm.find(':');
    if (index == 0) return hhmm.substr(0, colon);
    return colon == std::string_view::npos ? std::string_view{} : hhmm.substr(colon + 1);
}

} // namespace

int HourOf(std::string_view hhmm) { return hhmm.empty() ? 0 : ReadInt(Part(hhmm, 0)); }
int MinuteOf(std::string_view hhmm) { return hhmm.empty() ? 0 : ReadInt(Part(hhmm, 1)); }

std::optional<std::vector<int>> ValidWeekDays(const ActControlConfig& row) {
    std::string_view text = row.validWeekDay();
    if (text.empty()) return std::nullopt;
    std::vector<int> days;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        int day = -1;
        if (std::from_chars(piece.data(), piece.data() + piece.size(), day).ec == std::errc() && day >= 0 &&
            day <= 6)
            days.push_back(day);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return days;
}

void RegisterScheduleTables(Core::ConfigManager& manager) { manager.Register<ActControlConfig>(); }

std::span<const Core::RowClassInfo> ScheduleTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        {Core::ConfigRow<ActControlConfig>::fullName, Core::ConfigRow<ActControlConfig>::path.assetName,
         &ActControlConfig::kDescriptor, [](const Core::PB::Message& row) {
             return std::to_string(static_cast<const ActControlConfig&>(row).actId());
         }}};
    return kClasses;
}

} // namespace Vek::Module::Activity
