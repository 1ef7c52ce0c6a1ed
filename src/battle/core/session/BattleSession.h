#pragma once
// Runs one battle from the moment the battle service takes it off its queue until its
// exit: it settles the battle headless at once or lets the world play it frame by
// frame, reports the end to the game server and waits, without a time limit, for the
// server's end of the same battle number, then completes and exits the record. The
// battle screen joins when the battle presentation comes; until then a shown battle
// plays without one and exits when it completes.

#include "battle/core/scene/BattleTemplate.h"
#include "engine/scene/Component.h"
#include "proto/C_Battle_End_0x211.h"
#include "proto/S_Battle_End_0x211.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Module::Battle {

class BattleData;
class BattleFrameTimer;
class BattleVO;
class BattleWorld;
class BundleProvider;

class BattleSession : public Engine::Component {
public:
    BattleVO* battleVO = nullptr;
    BattleData* battleData = nullptr;
    std::shared_ptr<BundleProvider> bundleData;
    const BattleTemplate* worldTemplate = nullptr;
    BattleWorld* battleWorld = nullptr;
    BattleFrameTimer* battleFrameTimer = nullptr;
    bool isTimerRunning = false;
    bool waitingForEnd = false;
    // Sends the end and expects the server's end of the same number, without a time limit.
    std::function<void(const Core::PB::C_Battle_End_0x211&)> sendEnd;
    // The account's guide battles, reported with the end.
    std::function<std::uint32_t()> guideBattleSteps;
    // Told when the server's end has arrived (the service's Completed state).
    std::function<void()> onCompleted;

    void StartBattle();
    void ExitBattle();
    void PauseBattle(int type);
    void ResumeBattle(int type);
    // The server's end: another battle's number is ignored and the wait goes on.
    void OnReceiveBattleEnd(const Core::PB::S_Battle_End_0x211& message);
    void Clear();
    // The shown battle timer: counted down once per battle step while it runs.
    void AddTimer();
    void RemoveTimer();

private:
    void UpdataFrameTimer();
    void UpdataTimer();
    void CreateBattleWorld();
    void OnBattleEnd();
    void SetHeroesHp();
    void OnBattleComplete();
};

} // namespace Vek::Module::Battle
