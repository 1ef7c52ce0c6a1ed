/*
 * Turns the VIP table's text into encoded rows. VipRowsFromCsvText walks the lines, drops those
 * without a level, and gives the others to ParseCsv, which fills a fresh row that is then encoded.
 * ParseCsv goes by column position: a few columns have a form of their own, while the rest pass
 * through ReadInt into the setter that kIntColumns holds at the same index. Bad cells don't stop
 * the parse; they add a message to the caller's problem list.
 */
#include "activities/shop/vip/VipCsv.h"

#include "proto/Codec.h"
#include "ui/framework/MenuConfigTable.h"

#include <charconv>

namespace Vek::Module::Vip {
namespace {

// Positions within a line, counted from 0. The keys column applies to the level -1 line only; on
// an ordinary line column 4 is a plain count.
constexpr std::size_t kColumns = 42, kGiftColumn = 2, kSortColumn = 3, kWipeColumn = 7, kKeysColumn = 4;

// Accepts a cell only if the whole of it, after trimming spaces and carriage returns at both ends,
// is one decimal integer: " 12\r" gives 12, while "1.5", "+5" and a value too large for int are
// refused.
bool ReadInt(std::string_view cell, int& out) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\r')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\r')) cell.remove_suffix(1);
    // A blank cell counts as a valid 0, so it raises no problem. Callers that must tell blank from
    // 0 have to check before the call.
    if (cell.empty()) {
        out = 0;
        return true;
    }
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), out);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // position has to be compared as well.
    return ec == std::errc() && end == cell.data() + cell.size();
}

// The parts are views into the given text, which must outlive them. Empty text gives no parts at
// all, but a separator at the end gives an empty last part: "1,2," splits into "1", "2" and "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

// Setters of the plain integer columns, by column.
using IntSetter = void (*)(VipConfig&, int);
// A lambda without captures converts to a plain function pointer, which lets the table below be
// constexpr.
#define VEK_VIP_COLUMN(field) [](VipConfig& r, int v) { r.field(v); }
// The index is the column number, so the order here is the file format. The null entries at 2, 3
// and 7 are the columns ParseCsv handles itself; inserting or removing an entry shifts each later
// column onto the wrong field.
constexpr IntSetter kIntColumns[kColumns] = {VEK_VIP_COLUMN(level),
                                             VEK_VIP_COLUMN(topUp),
                                             nullptr,
                                             nullptr,
                                             VEK_VIP_COLUMN(mysteriousShopBuyCount),
                                             VEK_VIP_COLUMN(equipBossFightCount),
                                             VEK_VIP_COLUMN(staminaBuyCount),
                                             nullptr,
                                             VEK_VIP_COLUMN(dungeonEliteBuyCount),
                                             VEK_VIP_COLUMN(cartSendCount),
                                             VEK_VIP_COLUMN(cartRobCount),
                                             VEK_VIP_COLUMN(studFarmSummonCount),
                                             VEK_VIP_COLUMN(snatchFightCount),
                                             VEK_VIP_COLUMN(friendCount),
                                             VEK_VIP_COLUMN(silverWorshipCount),
                                             VEK_VIP_COLUMN(equipWorshipCount),
                                             VEK_VIP_COLUMN(stoneWorshipCount),
                                             VEK_VIP_COLUMN(trialResetCount),
                                             VEK_VIP_COLUMN(silverWorshipCriticalTimes),
                                             VEK_VIP_COLUMN(barrackAndStructureUpgradeDiscount),
                                             VEK_VIP_COLUMN(structureUpgradeListCount),
                                             VEK_VIP_COLUMN(cartFirstQualityId),
                                             VEK_VIP_COLUMN(nextVipLevelGoldCount),
                                             VEK_VIP_COLUMN(LegendBossBuyCount),
                                             VEK_VIP_COLUMN(soulWorshipCount),
                                             VEK_VIP_COLUMN(turnTableCount),
                                             VEK_VIP_COLUMN(horoscopeCount),
                                             VEK_VIP_COLUMN(horoscopeShopBuyCount),
                                             VEK_VIP_COLUMN(silverWorshipFreeCount),
                                             VEK_VIP_COLUMN(equipWorshipFreeCount),
                                             VEK_VIP_COLUMN(stoneWorshipFreeCount),
                                             VEK_VIP_COLUMN(soulWorshipFreeCount),
                                             VEK_VIP_COLUMN(siegeStaminaCount),
                                             VEK_VIP_COLUMN(farmLimit),
                                             VEK_VIP_COLUMN(redBuyCount),
                                             VEK_VIP_COLUMN(goldStructureMaxHours),
                                             VEK_VIP_COLUMN(goldStructureVipLevel),
                                             VEK_VIP_COLUMN(gemRefineVipCount),
                                             VEK_VIP_COLUMN(dragonHuntVipCount),
                                             VEK_VIP_COLUMN(heritageCount),
                                             VEK_VIP_COLUMN(visitrFriendVipCount),
                                             VEK_VIP_COLUMN(divineVipCount)};
#undef VEK_VIP_COLUMN

} // namespace

// Gifts, sort ids and privilege keys are appended, so the row passed in should be a new one.
void ParseCsv(VipConfig& row, const std::vector<std::string>& cells, std::vector<std::string>& problems) {
    const auto number = [&](std::string_view cell, std::size_t column) {
        int value = 0;
        if (!ReadInt(cell, value))
            problems.push_back("vip column " + std::to_string(column) + ": \"" + std::string(cell) +
                               "\" is no number");
        return value;
    };
    int level = 0;
    if (!cells.empty()) level = number(cells[0], 0);
    row.level(level);
    // The key line shares its columns with the counts of ordinary lines, so it has to be told
    // apart before any setter runs. Its cells are kept as text, and the key in column 4 becomes
    // key 1 for PrivilegeLines.
    if (level == -1) {
        for (std::size_t c = kKeysColumn; c < cells.size(); ++c) row.privilegeKeys.push_back(cells[c]);
        return;
    }
    // A short line leaves the remaining fields untouched, and cells past column 41 are ignored.
    for (std::size_t c = 1; c < cells.size() && c < kColumns; ++c) {
        if (c == kGiftColumn) {
            // Gifts are separated by "|" and each is an id,count pair: "101,5|102,1" gives two
            // items. A malformed gift is reported and skipped, and the others on the line are
            // still read.
            for (const std::string_view gift : Split(cells[c], '|')) {
                const std::vector<std::string_view> parts = Split(gift, ',');
                if (parts.size() != 2) {
                    problems.push_back("vip gift \"" + std::string(gift) + "\" is not id,count");
                    continue;
                }
                Core::PB::ItemNum& item = row.giftItemNums.emplace_back();
                item.id(number(parts[0], c));
                item.num(number(parts[1], c));
            }
        } else if (c == kSortColumn) {
            // An empty cell adds no ids. A trailing comma adds a 0, which PrivilegeLines later
            // passes over because its positions start at 1.
            for (const std::string_view id : Split(cells[c], ',')) row.sortIds.push_back(number(id, c));
        } else if (c == kWipeColumn) {
            // This is a text comparison without trimming, so only a cell of exactly "1" switches
            // the flag on.
            row.isDungeonWipeOpen(cells[c] == "1");
        } else if (kIntColumns[c]) {
            kIntColumns[c](row, number(cells[c], c));
        }
    }
}

std::vector<Core::PB::Bytes> VipRowsFromCsvText(std::string_view text, std::vector<std::string>& problems) {
    std::vector<Core::PB::Bytes> rows;
    UI::ForEachCsvLine(text, [&](const std::vector<std::string>& cells, int) {
        int level = 0;
        // The check for an empty first cell is needed because ReadInt would take it as level 0 and
        // produce a row. Lines dropped here leave no entry in the problem list.
        if (cells.empty() || cells[0].empty() || !ReadInt(cells[0], level)) return;
        VipConfig row;
        ParseCsv(row, cells, problems);
        rows.push_back(Core::PB::Encode(row));
    });
    return rows;
}

} // namespace Vek::Module::Vip
