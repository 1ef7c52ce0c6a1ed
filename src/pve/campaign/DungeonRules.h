#pragma once
// The campaign windows' decisions, kept apart from their widgets: sweep rounds from
// reward words, how many rounds a sweep-all asks, the try gate of attack and sweep,
// the purchase limits and prices, and the press interval of request buttons.

#include "pve/campaign/DungeonModel.h"
#include "ui/framework/MenuType.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Vek::Module::Dungeon {

// Packed reward words split into rounds: id in bits 0 to 15, count from bit 16, a 0
// word closes a round. The lists start with one empty round.
struct SweepRounds {
    Rounds ids, nums;
};
SweepRounds SplitRounds(std::span<const std::uint64_t> words);

// The rounds a sweep-all asks for: 10 for a level without daily tries; otherwise the
// tries left, capped by the grade's remaining challenges when the grade has a cap.
int WipeAllCount(const DungeonLevelVO& level, int gradeCap, int dailychallenge);

// What a press of a request button leads to.
struct TryVerdict {
    enum Kind { Go, Sysmsg, OpenMenu } kind = Go;
    int id = 0; // the system message or the menu
};
// The info window's gate of attack and sweep: tries, the grade's daily cap (cap below 1:
// none), then stamina.
TryVerdict CheckTry(const DungeonLevelVO& level, int gradeCap, int dailychallenge, std::uint32_t shownGrade,
                    std::int64_t stamina);
// The sweep window's gate, the same for both buttons but for the rounds priced: the
// sweep-all count, then stamina for `rounds` (1, or the sweep-all count).
TryVerdict CheckWipe(const DungeonLevelVO& level, int wipeCount, int rounds, std::uint32_t shownGrade,
                     std::int64_t stamina);

// Purchases of tries possible now.
int BuyMaxCount(int maxCanBuyCount, const DungeonLevelVO& level);
// Gold for `count` purchases after `bought` today: the k-th costs entry k, every one past
// the list its last entry; no list prices 0.
std::int64_t BuyPrice(std::span<const std::int32_t> prices, int bought, int count);
// Refusal of plus and buy when nothing can be bought: 208 while purchases remain, else 107.
int BuyRefusal(int maxCanBuyCount, const DungeonLevelVO& level);

// A chapter card of the chapter window: chapter row `chapter` needing lord level
// `needed`, with the grade's highest open chapter `maxOpen` and the lord at `lordLevel`.
struct ChapterCardState {
    bool open = false, current = false, next = false, shown = false;
    bool operator==(const ChapterCardState&) const = default;
};
ChapterCardState ChapterCard(int chapter, int needed, int maxOpen, int lordLevel);

// Where the level map scrolls to bring a cell at (x, y) (absolute local values) into a
// visible area of half size (hw, hh) over a map of size (w, h): never past its edges.
struct MapOffset {
    float x = 0, y = 0;
    bool operator==(const MapOffset&) const = default;
};
MapOffset ScrollTarget(int x, int y, int hw, int hh, int w, int h);

// How far the chapter cards scroll to bring the card at `cardX` (from the row's start)
// into a panel `panelWidth` wide over a row `rowWidth` wide: the row's start or end when
// the card is within half a panel of it, else the card in the middle.
float ChapterScrollOffset(float cardX, float rowWidth, float panelWidth);

// Ignores presses within `interval` seconds of the last accepted one; a refused press
// does not restart it.
class PressGate {
public:
    explicit PressGate(float interval) : interval_(interval) {}
    bool Accept(float now);
    void Reset() { last_ = 0; }

private:
    float interval_;
    float last_ = 0;
};

} // namespace Vek::Module::Dungeon
