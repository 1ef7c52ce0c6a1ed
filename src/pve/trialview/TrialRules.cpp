/*
 * Holds the trial windows' arithmetic: where the nine cells of a formation stand, how long a march
 * takes, and where reward rows, icons and rank digits go. The functions keep no state beyond
 * constant tables and touch no scene objects; RankSprites learns sprite widths through a callback
 * for that reason.
 */
#include "pve/trialview/TrialRules.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Trial {
namespace {

constexpr float kMarchSpeed = 320.f;
// Frame heights and icon places both use kColumns and kLineHeight, so a frame grows by exactly the
// lines its icons fill.
constexpr int kColumns = 5, kLineHeight = 70, kFramePadding = 34, kSlotGap = 20, kRulesFirstRowY = -40;
constexpr int kRankCentre = -200;

CellPoints Points(std::initializer_list<std::array<float, 2>> xy) {
    CellPoints points{};
    std::size_t i = 0;
    for (const auto& p : xy) points[i++] = {p[0], p[1], 0.f};
    return points;
}

} // namespace

// Each of the four tables is the same slanted 3 by 3 grid: the next cell in a row is (90, -45)
// away and the next row (-90, -45). Only the origin moves: by (180, 90) from entry to start, (120,
// 65) from start to end and (220, 110) from end to exit. A cell index therefore means the same
// place in all four.
const CellPoints& EntryPoints() {
    static const CellPoints points = Points({{-440, -160},
                                             {-350, -205},
                                             {-260, -250},
                                             {-530, -205},
                                             {-440, -250},
                                             {-350, -295},
                                             {-620, -250},
                                             {-530, -295},
                                             {-440, -340}});
    return points;
}
const CellPoints& StartPoints() {
    static const CellPoints points = Points({{-260, -70},
                                             {-170, -115},
                                             {-80, -160},
                                             {-350, -115},
                                             {-260, -160},
                                             {-170, -205},
                                             {-440, -160},
                                             {-350, -205},
                                             {-260, -250}});
    return points;
}
const CellPoints& EndPoints() {
    static const CellPoints points = Points({{-140, -5},
                                             {-50, -50},
                                             {40, -95},
                                             {-230, -50},
                                             {-140, -95},
                                             {-50, -140},
                                             {-320, -95},
                                             {-230, -140},
                                             {-140, -185}});
    return points;
}
const CellPoints& ExitPoints() {
    static const CellPoints points = Points({{80, 105},
                                             {170, 60},
                                             {260, 15},
                                             {-10, 60},
                                             {80, 15},
                                             {170, -30},
                                             {-100, 15},
                                             {-10, -30},
                                             {80, -75}});
    return points;
}

// Along the march the order is -1, then the default, then 1, then 3; 0, 2 and unknown values alike
// give the start points.
const CellPoints& PointsOf(int st) {
    switch (st) {
        case 1:
            return EndPoints();
        case 3:
            return ExitPoints();
        case -1:
            return EntryPoints();
        default:
            return StartPoints();
    }
}

// Vertical distance counts double and z is ignored. From entry to start, (180, 90) gives
// sqrt(32400 + 32400) / 320, about 0.8 seconds, and as the offset is the same for all nine cells
// they arrive together.
float MarchSeconds(Engine::Vector3 from, Engine::Vector3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    return std::sqrt(dx * dx + 4.f * dy * dy) / kMarchSpeed;
}

std::vector<int> FilledCells(const std::array<int, 9>& heroIds) {
    std::vector<int> cells;
    for (int cell = 0; cell < 9; ++cell)
        if (heroIds[static_cast<std::size_t>(cell)] != 0) cells.push_back(cell);
    return cells;
}

// Five icons fill a line: 1 to 5 items take one line and 6 take two. Zero items still get one
// line, so an empty row keeps its frame.
int IconLines(int items) { return std::max(1, (items - 1) / kColumns + 1); }
int RowFrameHeight(int items) { return IconLines(items) * kLineHeight + kFramePadding; }
int RowSlotHeight(int items) { return RowFrameHeight(items) + kSlotGap; }

std::pair<int, int> WipeIconPlace(int i, int w, int h) {
    constexpr int kMargin = 52;
    return {kMargin + kLineHeight * (i % kColumns) - w / 2, h / 2 - kLineHeight * (i / kColumns) - kMargin};
}

// Each row starts below the full slot of the one before: counts {3, 6, 1} give -40, -164 and -358.
std::vector<int> RowYs(const std::vector<int>& itemCounts) {
    std::vector<int> ys;
    int y = kRulesFirstRowY;
    for (const int items : itemCounts) {
        ys.push_back(y);
        y -= RowSlotHeight(items);
    }
    return ys;
}

std::vector<RankSprite> RankSprites(int rank, const std::function<int(const std::string& name)>& widthOf) {
    // Ranks below 4 are a single picture, so widthOf is not asked for them.
    if (rank < 4) {
        return {{"T_TrialRank_Rank" + std::to_string(rank), kRankCentre}};
    }
    std::vector<RankSprite> sprites;
    std::vector<int> widths;
    for (int r = rank; r > 0; r /= 10) {
        sprites.push_back({"T_TrialRank_Number" + std::to_string(r % 10), 0});
        widths.push_back(widthOf(sprites.back().name));
    }
    int total = 0;
    for (const int w : widths) total += w;
    // Least significant first: the first sprite stands rightmost.
    int x = total / 2;
    // `x` is the right edge of the space still free. Rank 12 with digits 28 wide starts at 28,
    // putting the 2 at -186 and the 1 at -214, centred on -200.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sprites[i].x = x - widths[i] / 2 + kRankCentre;
        x -= widths[i];
    }
    return sprites;
}

std::string RankBack(int rank) {
    // The limit matches the one in RankSprites: ranks up to 3 have their own background as well as
    // their own picture.
    return rank > 3 ? "T_TrialRank_Item" : "T_TrialRank_Item" + std::to_string(rank);
}

} // namespace Vek::Module::Trial
