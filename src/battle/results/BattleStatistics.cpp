/*
 * Turns the units of each side and a value lookup into sorted, placed list rows, and formats the
 * captions and shares that go with them. Rows needs two passes: the first adds up the totals and
 * finds the longest list, the second builds rows from those results. No state is kept between
 * calls.
 */
#include "battle/results/BattleStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vek::Module::Battle {

// Five rows with two sides get 75 * 7 / 5 = 105. Counts above 6 or below 1 keep the base, which
// also avoids a division by zero.
float BattleStatistics::Step(int sides, int mostUnits) {
    const float base = sides == 1 ? 68.f : 75.f;
    if (mostUnits > 6 || mostUnits <= 0) return base;
    return base * 7.f / static_cast<float>(mostUnits);
}

std::vector<BattleStatistics::Row> BattleStatistics::Rows(const Units& units, const ValueOf& valueOf) {
    std::vector<Row> rows;
    if (units.empty()) return rows;
    const int sides = static_cast<int>(units.size());
    std::map<int, std::int64_t> totals;
    int most = 0;
    for (const auto& [side, members] : units) {
        most = std::max(most, static_cast<int>(members.size()));
        // Side 0 has its own total; other side numbers share one. valueOf is asked again for the
        // rows, so it must give the same answer both times or the shares no longer fit the total.
        for (const auto& member : members) totals[side == 0 ? 0 : 1] += valueOf(member.first);
    }
    const float step = Step(sides, most);
    for (const auto& [side, members] : units) {
        std::vector<Row> list;
        for (const auto& [id, unit] : members)
            list.push_back({side, unit.hero, unit.name, unit.kind, valueOf(id), totals[side == 0 ? 0 : 1]});
        // Stable, so units with equal values stay in ascending id order, as the map gave them.
        std::stable_sort(list.begin(), list.end(),
                         [](const Row& a, const Row& b) { return a.value > b.value; });
        for (std::size_t i = 0; i < list.size(); ++i) {
            Row& row = list[i];
            const float offset = step * static_cast<float>(i);
            if (sides == 1) {
                row.x = 378.f;
                row.y = -33.f - offset;
            } else {
                row.x = side != 0 ? 286.f : 260.f;
                row.y = -42.6f - offset;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

std::string BattleStatistics::Caption(int kind, const std::string& name) {
    if (kind == 2) return "援军 " + name;
    if (kind == 1) return "军械 " + name;
    return name;
}

float BattleStatistics::Fraction(std::int64_t value, std::int64_t total) {
    return total != 0 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(total)) : 0.f;
}

std::string BattleStatistics::Share(std::int64_t value, std::int64_t total) {
    if (total == 0) return "0%";
    // Rounds to tenths before the format is chosen: 1 of 3 gives 33.3%, 1 of 2 gives 50%.
    const double percent =
        std::round(static_cast<double>(value) / static_cast<double>(total) * 1000.0) / 10.0;
    char text[32];
    if (percent == std::floor(percent))
        std::snprintf(text, sizeof text, "%.0f%%", percent);
    else
        std::snprintf(text, sizeof text, "%.1f%%", percent);
    return text;
}

} // namespace Vek::Module::Battle
