/*
 * Works out the texts, positions and answers of the barracks windows from plain values, without
 * touching a scene object. The positions are centres, measured from the page's or container's
 * origin with y growing upwards. The tip builder fills placeholders line by line and joins the
 * lines at the end.
 */
#include "heroes/barracksview/BarrackRules.h"

#include "heroes/barracks/BarrackTechModel.h"
#include "heroes/window/HeroViewKit.h"

#include <cmath>

namespace Vek::Module::BarrackTech {

namespace {
constexpr int kLevelText = 34;
constexpr std::string_view kPlaceholder = "xxx";

// Fills the first placeholder only; a line without one comes back unchanged.
std::string Replaced(std::string line, const std::string& with) {
    if (const auto at = line.find(kPlaceholder); at != std::string::npos)
        line.replace(at, kPlaceholder.size(), with);
    return line;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}
} // namespace

int ResearchSeconds(int vipDiscount, std::uint32_t upLevelTime) {
    // A discount of 50 on 5 seconds gives 2.5, which rounds to 2 under the default rounding mode.
    const float seconds = static_cast<float>(100 - vipDiscount) / 100.f * static_cast<float>(upLevelTime);
    return static_cast<int>(std::nearbyint(seconds));
}

Engine::Vector3 PagePosition(int page, float pageWidth, float pageHeight) {
    // Page 1 at width 800 stands at 809 + 400 = 1209.
    return {static_cast<float>(page) * (pageWidth + kPageGap) + pageWidth / 2.f, -(pageHeight / 2.f), 0.f};
}

Engine::Vector3 TechCellPosition(int cell, float cellWidth, float cellHeight, float pageWidth,
                                 float pageHeight) {
    return {
        cellWidth / 2.f - pageWidth / 2.f + static_cast<float>(cell % kTechColumns) * (cellWidth + kCellGapX),
        pageHeight / 2.f - cellHeight / 2.f -
            static_cast<float>(cell / kTechColumns) * (cellHeight + kCellGapY),
        0.f};
}

int LevelUpMessage(bool overflow, std::int64_t have, std::int64_t cost) {
    if (overflow) return kOverflowMessage;
    // Having exactly the cost is enough to send.
    if (have < cost) return kShortMessage;
    return 0;
}

std::string RowWords(const LevelConfig& row) {
    const bool front = IsFront(row), middle = IsMiddle(row), back = IsBack(row);
    std::string words;
    if (front && middle && back) {
        words = Hero::Text(kAllRowsText);
    } else {
        if (front) words += Hero::Text(kFrontText);
        if (middle) words += Hero::Text(kMiddleText);
        if (back) words += Hero::Text(kBackText);
    }
    return words + Hero::Text(kRowsEndText);
}

std::string TipDescription(const InfoConfig& tech, const LevelConfig& row,
                           const std::vector<std::string>& values) {
    const auto& tips = tech.tips;
    std::vector<std::string> lines;
    // A formation row puts its own level into each line and ignores the values.
    if (row.formationId() < BarrackTechModel::BARRACK_TECH_NOT_FOR_FORMATION) {
        const std::string level = "[11d311]" + std::to_string(row.level()) + Hero::Text(kLevelText) + "[-]";
        for (const std::string& line : tips) lines.push_back(Replaced(line, level));
        return Joined(lines);
    }
    // Line i takes value i, so fewer values than lines would read past the end; surplus values are
    // ignored.
    if (tips.empty() || values.size() < tips.size()) return {};
    for (std::size_t i = 0; i < tips.size(); ++i)
        lines.push_back(Replaced(tips[i], "[11d311]+" + values[i] + "[-]"));
    return Joined(lines);
}

} // namespace Vek::Module::BarrackTech
