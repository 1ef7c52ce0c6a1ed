/*
 * Turns damage figures and ranks into display values and runs the bar fill as a small state
 * machine. Reset stores the goal, then one Advance per frame moves the bar until Filling turns
 * false.
 */
#include "pve/herosoulview/HSDupRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vek::Module::HeroSoulDup {
namespace {

std::string Shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string HartPercent(std::uint64_t hart) { return Shortest(static_cast<double>(hart) / 100.0) + "%"; }

std::string BarPercent(float value) {
    return Shortest(std::floor(static_cast<double>(value) * 10000.0) / 100.0) + "%";
}

std::vector<RankSprite> RankSprites(int rank) {
    if (rank < 1) return {};
    if (rank <= 3) return {{"T_TrialRank_Rank" + std::to_string(rank), 0.f, 0.8f}};
    const std::string digits = std::to_string(rank);
    const int length = static_cast<int>(digits.size());
    const bool small = length <= 2;
    std::vector<RankSprite> sprites;
    // Integer division cuts towards zero: two digits start at -25 / 2 = -12 and four at -75 / 2 =
    // -37.
    float x = static_cast<float>((25 - 25 * length) / 2);
    for (const char digit : digits) {
        sprites.push_back({std::string("T_TrialRank_Number") + digit, x, small ? 1.f : 0.7f});
        x += small ? 35.f : 25.f;
    }
    return sprites;
}

void HSDRewardFill::Reset(double bossMaxHp, std::uint32_t share) {
    exp_ = 0;
    cd_ = 0.f;
    share_ = share;
    maxExp_ = bossMaxHp;
    // A goal of 0 makes Filling false at once, which keeps Advance from dividing by a zero
    // maxExp_.
    upExp_ = bossMaxHp > 0 ? bossMaxHp * share / 10000.0 : 0;
}

HSDRewardFill::Step HSDRewardFill::Advance(float deltaSeconds) {
    if (!Filling()) return {static_cast<float>(share_) / 10000.f, false};
    cd_ += deltaSeconds;
    // Worked out from the total time rather than summed: with 1000 hit points and share 2500 the
    // goal is 250, so 0.4 s gives 100 and a bar of 0.1.
    exp_ = std::min(upExp_, upExp_ * cd_);
    if (exp_ >= upExp_) return {static_cast<float>(share_) / 10000.f, true};
    return {static_cast<float>(exp_ / maxExp_), false};
}

} // namespace Vek::Module::HeroSoulDup
