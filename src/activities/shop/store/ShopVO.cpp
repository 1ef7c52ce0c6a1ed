/*
 * Turns a table row into the record the shops sell from. Plain fields are copied, while the price
 * and limit texts go through one tolerant number splitter that logs and drops pieces it cannot
 * read. Bad text therefore never stops a row from loading; it leaves zero prices or a zero limit
 * instead.
 */
#include "activities/shop/store/ShopVO.h"

#include "core/Debugger.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace Vek::Module::Shop {
namespace {

// Splits on the separator, trims spaces and a trailing carriage return, and keeps the pieces that
// are whole integers. Empty pieces are skipped silently, so the result can be shorter than the
// number of pieces.
std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(separator, at), text.size());
        std::string_view piece = text.substr(at, end - at);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\r')) piece.remove_suffix(1);
        int value = 0;
        if (!piece.empty()) {
            const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // The end pointer must reach the end of the piece: "12a" parses as 12 but stops early,
            // so it is refused.
            if (ec == std::errc() && ptr == piece.data() + piece.size())
                numbers.push_back(value);
            else
                Core::Debugger::LogWarning("ShopVO: \"" + std::string(piece) + "\" is no number");
        }
        // Stepping past the separator also ends the loop: for "5,10" the last piece ends at 4, the
        // text's size, and 5 fails the test.
        at = end + 1;
    }
    return numbers;
}

} // namespace

void ParseMoneyType(std::string_view text, int& moneyId, int& price, int& currentPrice) {
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('|', at), text.size());
        const std::vector<int> entry = Numbers(text.substr(at, end - at), ',');
        // Later entries overwrite earlier ones: "3,100,80|7,50,40" leaves 7, 50 and 40. Shorter
        // entries leave the outputs as they were.
        if (entry.size() >= 3) {
            moneyId = entry[0];
            price = entry[1];
            currentPrice = entry[2];
        }
        at = end + 1;
    }
}

std::array<int, ShopVO::kVipLevels> ParseMaxNum(std::string_view text) {
    std::array<int, ShopVO::kVipLevels> limits{};
    const std::vector<int> numbers = Numbers(text, ',');
    // "5,10" gives 5 at level 0 and 10 at levels 1 to 15. The empty test also guards the `size() -
    // 1` below, which would wrap round on an empty list.
    for (std::size_t level = 0; level < limits.size() && !numbers.empty(); ++level)
        limits[level] = numbers[std::min(level, numbers.size() - 1)];
    return limits;
}

ShopVO::ShopVO(const ShopConfig& row)
    : id(row.id()),
      itemId(row.itemId()),
      itemNum(row.itemNum()),
      shopType(row.shopType()),
      minLevel(row.minLevel()),
      buyLevel(row.buyLevel()),
      vipLevel(row.vipLevel()),
      disappearLv(row.disappearLv()),
      tabId(row.tabId()),
      sysmsgId(row.sysmsgId()),
      itemType(row.itemType()),
      vipDic(ParseMaxNum(row.maxNum())) {
    // Fills three members at once, so it runs in the body; their zero initialisers stand when no
    // entry qualifies.
    ParseMoneyType(row.MoneyType(), moneyId, price, currentPrice);
}

// Levels outside the table take its nearest end: 20 reads index 15 and -1 reads index 0.
int ShopVO::LimitAt(int vip) const {
    return vipDic[static_cast<std::size_t>(std::clamp(vip, 0, kVipLevels - 1))];
}

} // namespace Vek::Module::Shop
