#pragma once
// The treasure window's selection, owned by the treasure service: the hero shown,
// its selected floor and that floor's treasure, and whether the heroes are another
// player's (then read only).

#include <memory>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module {

class PreciousModel {
public:
    // The two modes of the treasure choice list.
    static constexpr int FORGE = 1, RECAST = 2;
    static constexpr int FLOOR_RUNE_COUNT = 6;
    static constexpr int PRECIOUS_HERO_MAXCOUNT = 5;
    static constexpr unsigned FULL_FORGE_STATUS = 63;
    static constexpr int NORMAL_RUNE_PROP_MAXCOUNT = 2;

    void Init() { ResetView(); }
    void ResetView() {
        selectHero.reset();
        selectFloor = 0;
        selectPreciousId = 0;
        isOtherPlayer = false;
    }

    std::shared_ptr<Hero::HeroInfo> selectHero;
    int selectFloor = 0;
    int selectPreciousId = 0;
    bool isOtherPlayer = false;
};

} // namespace Vek::Module
