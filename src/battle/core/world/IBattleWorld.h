#pragma once
// What the battle context forwards to the running battle world: pausing and resuming
// the battle, and whether the fight runs. The world implements it and registers itself with the context.

namespace Vek::Module::Battle {

class IBattleWorld {
public:
    virtual ~IBattleWorld() = default;
    // Answers the pause's id, which its resume names.
    virtual int PauseBattle(int pauseType, bool pauseTime) = 0;
    virtual void ResumeBattle(int pauseType, int id) = 0;
    // Whether the fight itself runs (not its set-up, waves' entries or end).
    virtual bool IsBattling() const = 0;
};

} // namespace Vek::Module::Battle
