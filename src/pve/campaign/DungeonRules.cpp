/*
 * Computes the campaign windows' answers from plain values and level records, without touching
 * widgets or sending requests. The gates return the first obstacle they meet, or Go, so the order
 * of their tests decides what the player is told. The scroll functions return offsets, and
 * PressGate is the one piece that keeps state between calls.
 */
#include "pve/campaign/DungeonRules.h"

#include <algorithm>

namespace Vek::Module::Dungeon {

// For example, 131173 is 2 * 65536 + 101, so it adds id 101 with count 2. Both lists grow
// together, so equal positions belong to one reward; a trailing 0 leaves an empty last round.
SweepRounds SplitRounds(std::span<const std::uint64_t> words) {
    SweepRounds rounds;
    rounds.ids.emplace_back();
    rounds.nums.emplace_back();
    for (const std::uint64_t word : words) {
        if (word == 0) {
            rounds.ids.emplace_back();
            rounds.nums.emplace_back();
            continue;
        }
        rounds.ids.back().push_back(static_cast<std::uint32_t>(word & 0xFFFF));
        rounds.nums.back().push_back(static_cast<std::uint32_t>(word >> 16));
    }
    return rounds;
}

int WipeAllCount(const DungeonLevelVO& level, int gradeCap, int dailychallenge) {
    if (!level.config || level.config->dailyFreeCount() < 1) return DungeonModel::COMMON_WIPE_ALL_COUNT;
    if (gradeCap == 0) return level.leftCount;
    // With 5 tries left, a cap of 8 and 6 challenges done, the result is min(5, 2) = 2. The inner
    // max stops an exceeded cap from giving a negative count.
    return std::min(level.leftCount, std::max(0, gradeCap - dailychallenge));
}

TryVerdict CheckTry(const DungeonLevelVO& level, int gradeCap, int dailychallenge, std::uint32_t shownGrade,
                    std::int64_t stamina) {
    // The level must have its config set; CheckWipe relies on the same.
    const DungeonLevelConfig& row = *level.config;
    if (row.dailyFreeCount() >= 1 && level.leftCount <= 0) return {TryVerdict::Sysmsg, 106};
    if (gradeCap >= 1 && dailychallenge >= gradeCap)
        return {TryVerdict::Sysmsg, shownGrade == DungeonModel::CHAPTER_EPIC ? 209 : 106};
    if (stamina < row.consumeItemNum())
        return {TryVerdict::OpenMenu, static_cast<int>(UI::MenuType::BuyStamina)};
    return {};
}

TryVerdict CheckWipe(const DungeonLevelVO& level, int wipeCount, int rounds, std::uint32_t shownGrade,
                     std::int64_t stamina) {
    if (!level.isInfinity && wipeCount <= 0)
        return {TryVerdict::Sysmsg,
                shownGrade == DungeonModel::CHAPTER_EPIC && level.leftCount >= 1 ? 209 : 107};
    // Widened before multiplying, so a large round count can't overflow int.
    if (stamina < static_cast<std::int64_t>(level.config->consumeItemNum()) * rounds)
        return {TryVerdict::OpenMenu, static_cast<int>(UI::MenuType::BuyStamina)};
    return {};
}

int BuyMaxCount(int maxCanBuyCount, const DungeonLevelVO& level) {
    const int free = level.config ? level.config->dailyFreeCount() : 0;
    // The second bound keeps the tries left from passing free plus purchasable ones: limit 3, 5
    // free, 7 left and none bought gives min(3, 1) = 1.
    return std::min(maxCanBuyCount - level.boughtCount, maxCanBuyCount + free - level.leftCount);
}

std::int64_t BuyPrice(std::span<const std::int32_t> prices, int bought, int count) {
    if (count < 1 || prices.empty()) return 0;
    std::int64_t total = 0;
    const int last = static_cast<int>(prices.size()) - 1;
    // Prices 10, 20, 50 with 1 bought and 3 wanted add 20 + 50 + 50 = 120.
    for (int k = std::max(bought, 0); k < std::max(bought, 0) + count; ++k)
        total += prices[static_cast<std::size_t>(std::min(k, last))];
    return total;
}

int BuyRefusal(int maxCanBuyCount, const DungeonLevelVO& level) {
    return level.boughtCount < maxCanBuyCount ? 208 : 107;
}

// With maxOpen 5 and a sufficient level, chapters 1 to 4 are open, 5 is current, 6 is next and 7
// stays hidden. If the level falls short for 5, that card becomes next instead.
ChapterCardState ChapterCard(int chapter, int needed, int maxOpen, int lordLevel) {
    if (chapter < maxOpen) return {.open = true, .shown = true};
    if (chapter == maxOpen)
        return lordLevel < needed ? ChapterCardState{.next = true, .shown = true}
                                  : ChapterCardState{.open = true, .current = true, .shown = true};
    if (chapter == maxOpen + 1 && lordLevel >= needed) return {.next = true, .shown = true};
    return {};
}

MapOffset ScrollTarget(int x, int y, int hw, int hh, int w, int h) {
    MapOffset target;
    // The map moves against x, hence the minus signs. For w 1000 and hw 200, x of 100, 500 and 900
    // gives -200, -500 and -800.
    target.x = static_cast<float>(x <= hw ? -hw : (hw < w - x ? -x : -(w - hw)));
    target.y = static_cast<float>(y <= hh ? hh : (hh < h - y ? y : h - hh));
    return target;
}

// For a row of 1000 and a panel of 400, cards at 100, 500 and 900 give 0, 300 and 600.
float ChapterScrollOffset(float cardX, float rowWidth, float panelWidth) {
    if (cardX < panelWidth * 0.5f) return 0.f;
    if (rowWidth - cardX < panelWidth * 0.5f) return rowWidth - panelWidth;
    return cardX - panelWidth * 0.5f;
}

bool PressGate::Accept(float now) {
    // A press exactly one interval later passes: with 3 seconds and a press accepted at 10, 12 is
    // refused and 13 accepted.
    if (now - last_ < interval_) return false;
    last_ = now;
    return true;
}

} // namespace Vek::Module::Dungeon
