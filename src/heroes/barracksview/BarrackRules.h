#pragma once
// The barracks windows' rules that need no scene: research time after the VIP discount,
// where pages and cells stand, what a level-up click answers, the row words of an
// attribute level and the tip's description.
//
//   const int seconds = ResearchSeconds(20, 3600);   // 2880

#include "engine/scene/Vector.h"
#include "heroes/barracks/BarrackTechTables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::BarrackTech {

inline constexpr int kTechsPerPage = 8, kTechColumns = 4;
inline constexpr float kPageGap = 9.f, kCellGapX = 9.f, kCellGapY = 7.f;
inline constexpr int kOverflowMessage = 203, kShortMessage = 5, kNoGoldMessage = 1, kFinishMessage = 206;

// (100 - discount) / 100 x time in single precision, to the nearest second (halves to even).
int ResearchSeconds(int vipDiscount, std::uint32_t upLevelTime);

Engine::Vector3 PagePosition(int page, float pageWidth, float pageHeight);
// Cell c of a page: four columns, two lines, from the page's top left.
Engine::Vector3 TechCellPosition(int cell, float cellWidth, float cellHeight, float pageWidth,
                                 float pageHeight);

// The message a level-up click answers (0: send): an overflowing pool before any cost.
int LevelUpMessage(bool overflow, std::int64_t have, std::int64_t cost);

inline constexpr int kAllRowsText = 41, kFrontText = 42, kMiddleText = 43, kBackText = 44, kRowsEndText = 45;
// "All" for a row mask with the three rows, else the words of the rows it has, then text 45.
std::string RowWords(const LevelConfig& row);

// The tip of a level row: formation lines with the level; attribute lines with each
// entry's value, or nothing when the row has fewer entries than lines.
std::string TipDescription(const InfoConfig& tech, const LevelConfig& row,
                           const std::vector<std::string>& values);

} // namespace Vek::Module::BarrackTech
