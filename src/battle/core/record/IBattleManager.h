#pragma once
// What a battle record and the battle world ask of the battle service: queueing a
// record, ending it, and being told of the world that runs it. The battle service
// implements it.

namespace Vek::Module::Battle {

class BattleVO;
class IBattleWorld;

class IBattleManager {
public:
    virtual ~IBattleManager() = default;
    virtual void _StartBattle(BattleVO& battle) = 0;
    virtual void _ExitBattle(BattleVO& battle) = 0;
    virtual void RegisterBattleWorld(IBattleWorld* world) = 0;
};

} // namespace Vek::Module::Battle
