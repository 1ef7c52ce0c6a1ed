#pragma once
// Holds of the presentation: a cut-scene step, a banner or a wait that a shown battle
// plays before the battle goes on. While a hold is pending the world takes no step;
// a hold's continuation runs at the next point between two steps, after the last
// step's digest, whether the view released it frames later or (headless) at once. So
// a battle shown with holds and the same battle headless take the same steps.

#include <functional>
#include <map>
#include <vector>

namespace Vek::Module::Battle {

class BattleHolds {
public:
    // A pending hold with what runs when it ends; answers its token.
    static int Begin(std::function<void()> then);
    // Ends the hold of the token; a token already released or reset is ignored.
    static void Release(int token);
    static bool Suspended() { return !pending_.empty(); }
    // The continuations of the released holds, in release order, and those they release in turn.
    // Asked between every two steps, and mostly none was released: told inline.
    static void RunReleased() {
        if (!released_.empty()) RunReleasedNow();
    }
    // Every pending hold released (a battle settled headless waits for no view).
    static void ReleaseAll();
    static void Reset();

private:
    static void RunReleasedNow();
    static inline int next_ = 0;
    static inline std::map<int, std::function<void()>> pending_;
    static inline std::vector<std::function<void()>> released_;
};

} // namespace Vek::Module::Battle
