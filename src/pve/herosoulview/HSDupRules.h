#pragma once
// What the hero-soul boss windows compute: damage in hundredths of a percent written as
// a percentage, the ranking's medal or digit sprites, and the one-second fill of the
// battle reward's damage bar.

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::HeroSoulDup {

// 1234 gives "12.34%", 1000 "10%": the shortest decimal form of damage / 100.
std::string HartPercent(std::uint64_t hart);
// The progress bar's label: the integer part of value * 10000 over 100, "12.34%" for 0.12345.
std::string BarPercent(float value);

struct RankSprite {
    std::string sprite;
    float x = 0.f;
    float scale = 1.f;
};
// Ranks 1 to 3 are one medal at the origin (scale 0.8); from 4 on one sprite per decimal
// digit, centred, 35 apart at scale 1 for up to two digits, else 25 apart at scale 0.7.
// None for rank 0.
std::vector<RankSprite> RankSprites(int rank);

// The damage bar's fill: from 0 to the battle's damage in one second of frames, then the
// bar shows the damage share exactly. A boss without hit points shows the share at once.
class HSDRewardFill {
public:
    // `share` is the damage in hundredths of a percent (10000 the whole boss).
    void Reset(double bossMaxHp, std::uint32_t share);
    // Advances by a frame; the bar's value, and whether the fill ended on this frame.
    struct Step {
        float bar = 0.f;
        bool ended = false;
    };
    Step Advance(float deltaSeconds);
    bool Filling() const { return exp_ < upExp_; }

private:
    double exp_ = 0, upExp_ = 0, maxExp_ = 0;
    float cd_ = 0.f;
    std::uint32_t share_ = 0;
};

} // namespace Vek::Module::HeroSoulDup
