/*
 * Turns a VIP row into the text lines that describe its privileges. PrivilegeValues lays the row's
 * fields out in a fixed order, and PrivilegeLines picks from them by the row's sort ids, joining
 * each value with the key text at the same position. Keys, values and sort ids thus share one
 * numbering, which starts at 1.
 */
#include "activities/shop/vip/VipPrivileges.h"

#include "ui/util/ColorUtil.h"

namespace Vek::Module::Vip {
namespace {

// Rows read from the line form carry only the quality id; its name is the text table's.
std::string CartQualityWord(const VipConfig& row) {
    // A word stored in the row wins over the id. An id outside the name list gives an empty text
    // instead of reading past its end.
    if (row.cartFirstQualityWordSpecified()) return row.cartFirstQualityWord();
    const auto& names = Utils::ColorUtil::ColorName();
    const int id = row.cartFirstQualityId();
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[static_cast<std::size_t>(id)]
                                                                  : std::string();
}

} // namespace

// The order is a contract with the table: position n holds what VipCsv reads from column n + 3, so
// position 1 is column 4 and position 18 is column 21. A new privilege belongs at the end, since
// one inserted earlier would pair the later keys with wrong values.
std::vector<PrivilegeValue> PrivilegeValues(const VipConfig& row) {
    return {row.mysteriousShopBuyCount(),
            row.equipBossFightCount(),
            row.staminaBuyCount(),
            row.isDungeonWipeOpen(),
            row.dungeonEliteBuyCount(),
            row.cartSendCount(),
            row.cartRobCount(),
            row.studFarmSummonCount(),
            row.snatchFightCount(),
            row.friendCount(),
            row.silverWorshipCount(),
            row.equipWorshipCount(),
            row.stoneWorshipCount(),
            row.trialResetCount(),
            row.silverWorshipCriticalTimes(),
            row.barrackAndStructureUpgradeDiscount(),
            row.structureUpgradeListCount(),
            CartQualityWord(row),
            row.nextVipLevelGoldCount(),
            row.LegendBossBuyCount(),
            row.soulWorshipCount(),
            row.turnTableCount(),
            row.horoscopeCount(),
            row.horoscopeShopBuyCount(),
            row.silverWorshipFreeCount(),
            row.equipWorshipFreeCount(),
            row.stoneWorshipFreeCount(),
            row.soulWorshipFreeCount(),
            row.siegeStaminaCount(),
            row.farmLimit(),
            row.redBuyCount(),
            row.goldStructureMaxHours(),
            row.goldStructureVipLevel(),
            row.gemRefineVipCount(),
            row.dragonHuntVipCount(),
            row.heritageCount(),
            row.visitrFriendVipCount(),
            row.divineVipCount()};
}

std::vector<std::string> PrivilegeLines(const VipConfig& row, const std::vector<std::string>& keys) {
    const std::vector<PrivilegeValue> values = PrivilegeValues(row);
    std::vector<std::string> lines;
    // Lines come out in the order of the sort ids, and an id listed twice gives its line twice.
    for (const int n : row.sortIds) {
        // The lower bound is checked first because n is signed; a 0 or negative id would turn into
        // a huge index after the cast.
        if (n < 1 || static_cast<std::size_t>(n) > keys.size() || static_cast<std::size_t>(n) > values.size())
            continue;
        std::string line = keys[static_cast<std::size_t>(n - 1)];
        const PrivilegeValue& value = values[static_cast<std::size_t>(n - 1)];
        // A flag has no number to show, so its key text is used unchanged.
        if (!std::holds_alternative<bool>(value)) {
            const std::string shown = std::holds_alternative<int>(value)
                                          ? std::to_string(std::get<int>(value))
                                          : std::get<std::string>(value);
            const std::string coloured =
                std::string(Utils::ColorUtil::COLOR_BY_ID_String2[2]) + shown + "[-]";
            // Replaces each placeholder, so "Buy {0} times" with 5 shows the coloured 5 in its
            // place. The search resumes behind the inserted text, which keeps a value that itself
            // contains "{0}" from being replaced again without end.
            for (std::size_t at = line.find("{0}"); at != std::string::npos;
                 at = line.find("{0}", at + coloured.size()))
                line.replace(at, 3, coloured);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Vek::Module::Vip
