#pragma once
// A boss mode's battle and the rewards its result brings. The battle screen's exit leaves
// for the home city and drops the windows opened while the battle ran, so rewards that
// arrive during the battle are shown once its screen has closed.

#include <functional>
#include <memory>

namespace Vek::Module::Battle {
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module {

class BossBattle {
public:
    explicit BossBattle(std::function<void()> showRewards) : showRewards_(std::move(showRewards)) {}

    // Starts `battle` (nothing when it is null) and keeps it: the battle queue holds
    // battles by address, and the earlier ones have ended by now.
    void Start(std::shared_ptr<Battle::BattleVO> battle);
    // Shows the rewards now, or when the running battle's screen has closed.
    void ShowRewards();
    // Forgets a running battle and rewards still waiting (the player logged out).
    void Reset() { inBattle_ = rewardsPending_ = false; }

private:
    std::function<void()> showRewards_;
    std::shared_ptr<Battle::BattleVO> battle_;
    bool inBattle_ = false;
    bool rewardsPending_ = false;
};

} // namespace Vek::Module
