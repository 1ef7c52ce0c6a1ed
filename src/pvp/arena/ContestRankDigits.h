#pragma once
// The rank sprites of a rank-list cell: one rank badge for the first three, else one
// digit sprite per decimal digit, centred on x = -260.

#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {

struct RankSprite {
    std::string name;
    int x = 0;
};

class ContestRankDigits {
public:
    static constexpr int kCentre = -260;
    // The background of a cell: its own for the first three ranks.
    static std::string Background(int rank);
    // The sprites of a rank; `widthOf` gives a sprite's width.
    static std::vector<RankSprite> Sprites(int rank, const std::function<int(const std::string&)>& widthOf);
};

} // namespace Vek::Module::NationWar
