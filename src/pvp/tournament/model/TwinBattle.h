#pragma once
// A tournament fight from one battle request, run twice: computed headless first (it
// reports its result to the server), then shown with the same seed, reporting nothing.
// Both tournaments run their fights this way.
//
// The battle service queues battles by reference, so the fights are held here until they
// have exited and let go of at the next request (never inside their own exit).

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class S_Battle_Request_0x210;
}
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::NationWar {

class TwinBattle {
public:
    Battle::BattleManager* battleManager = nullptr;

    // Runs once for the shown copy: with true when it completes, with false when it exits
    // without completing (quit), so a caller waiting for the fight is never left waiting.
    using ShownEnd = std::function<void(bool completed)>;

    // Lets go of the fights that have exited.
    void Release();
    // Starts the headless fight; `onShown` gets the shown copy before it is started.
    // False (logged) when no fight could be built.
    bool Start(const Core::PB::S_Battle_Request_0x210& message,
               std::function<void(Battle::BattleVO&)> onShown, ShownEnd onShownEnd);

private:
    struct HeldBattle {
        std::shared_ptr<Battle::BattleVO> battle;
        bool exited = false;
    };
    std::shared_ptr<Battle::BattleVO> Build(const Core::PB::S_Battle_Request_0x210& message) const;
    Battle::BattleVO* Hold(std::shared_ptr<Battle::BattleVO> battle);
    void MarkExited(const Battle::BattleVO* battle);
    void StartShownCopy(const std::shared_ptr<const Core::PB::S_Battle_Request_0x210>& message,
                        const Battle::BattleVO& quick, const std::function<void(Battle::BattleVO&)>& onShown,
                        ShownEnd onShownEnd);

    std::vector<HeldBattle> held_;
};

} // namespace Vek::Module::NationWar
