#pragma once
// The numbers of the battle screen's layout: where the hero heads stand, how wide the
// bar under them is, where a head's stars go, how tall the lord-skill panel grows, and
// the fill of a bar. Kept apart from the widgets so the layout reads in one place.

namespace Vek::Module::Battle {

struct HeadDecoration {
    int backgroundWidth = 0;
    int leftCapX = 0;
    int rightCapX = 0;
    int lineWidth = 0;
};

class BattleHudLayout {
public:
    static constexpr float kHeadY = 61.0f;
    static constexpr float kCapY = -306.5f;
    static constexpr int kHeadGap = 5;
    static constexpr int kStarStep = 18;
    static constexpr float kMasterButtonX = 50.0f;

    // The x of the leftmost head of a row of n heads.
    static int HeadRowStartX(int n) { return (5 - 135 * n) / 2; }
    static HeadDecoration Decoration(int n);
    // Stars shown for a star level (at most three) and the x of the first.
    static int StarCount(int level);
    static int FirstStarX(int level);
    // The lord-skill panel's background for n skills, and the y of button i.
    static int MasterPanelHeight(int n) { return 100 * n + 66; }
    static float MasterButtonY(int i) { return -134.0f - 96.0f * static_cast<float>(i); }
    // A bar's fill: value over maximum, empty when there is no maximum (never NaN).
    static float Fill(double value, double max);
};

} // namespace Vek::Module::Battle
