#pragma once
// Runs one battle from the moment the battle service takes it off its queue until its
// exit: it settles the battle headless at once or lets the world play it frame by
// frame, reports the end to the game server and waits, without a time limit, for the
// server's end of the same battle number, then completes: a headless battle exits at
// once, a shown one through the battle screen's result routine.

#include "battle/core/scene/BattleTemplate.h"
#include "core/Hook.h"
#include "data/AssetLoadTypes.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Component.h"
#include "proto/C_Battle_End_0x211.h"
#include "proto/S_Battle_End_0x211.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core {
class AssetManager;
class PersistService;
namespace PB {
class C_Battle_ReplaySave_0x212;
}
} // namespace Vek::Core

namespace Vek::Module::UI {
class MenuManager;
class Window;
} // namespace Vek::Module::UI

namespace Vek::Module::Battle {

class BattleMasterSkillControl;
class BattleUIPanelView;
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
    // Passed to every asset request: load again what an earlier battle left loaded.
    bool forceLoad = false;
    const BattleTemplate* worldTemplate = nullptr;
    BattleWorld* battleWorld = nullptr;
    BattleFrameTimer* battleFrameTimer = nullptr;
    BattleUIPanelView* battleUI = nullptr;                   // none for a headless battle
    BattleMasterSkillControl* battleMasterSkillUI = nullptr; // the screen's lord-skill control
    // Opens the battle screen and closes the battle's windows at the clear.
    UI::MenuManager* menuManager = nullptr;
    bool isTimerRunning = false;
    bool waitingForEnd = false;
    // Sends the end and expects the server's end of the same number, without a time limit.
    Core::Hook<void(const Core::PB::C_Battle_End_0x211&)> sendEnd{"BattleSession.sendEnd"};
    // The account's guide battles, reported with the end.
    Core::Hook<std::uint32_t()> guideBattleSteps{"BattleSession.guideBattleSteps"};
    // Loads the shown battle's assets as one group; without it the battle starts at once.
    Core::AssetManager* assetManager = nullptr;
    // The player's game-variable word (which battle assets to leave out).
    Core::Hook<int()> gameVar{"BattleSession.gameVar"};
    std::shared_ptr<Engine::Asset> map; // the battle map, once loaded
    // Local replay files, and the replay of a finished battle sent to the server.
    Core::PersistService* persist = nullptr;
    // The bundle's battle version, written into the replay.
    int battleVersion = 0;
    Core::Hook<void(const Core::PB::C_Battle_ReplaySave_0x212&)> sendReplay{"BattleSession.sendReplay"};
    // The battle music, once the shown battle's assets are in.
    Core::Hook<void()> playBattleMusic{"BattleSession.playBattleMusic"};
    // The loading window, opened over a shown battle's assets while some still load.
    static constexpr int kLoadingMenuId = 21;
    // Told when the server's end has arrived (the service's Completed state).
    std::function<void()> onCompleted;

    void StartBattle();
    // The application paused: the battle screen's pause panel, unless the battle is over.
    void ShowPausePanel();
    void ExitBattle();
    void PauseBattle(int type);
    void ResumeBattle(int type);
    // The server's end: another battle's number is ignored and the wait goes on.
    void OnReceiveBattleEnd(const Core::PB::S_Battle_End_0x211& message);
    void Clear();
    // The shown battle timer: counted down once per battle step while it runs.
    void AddTimer();
    void RemoveTimer();

    // Appends the words of the battle's manual steps to the replay message's actions.
    // The loot words without the silver ones (the item id is the low 16 bits).
    static std::vector<std::uint64_t> FilterSilver(const std::vector<std::uint64_t>& items);
    static void PackReplayStepsToMessage(const BattleVO& battle,
                                         Core::PB::C_Battle_ReplaySave_0x212& message);

protected:
    void Update() override;

private:
    bool completeDue_ = false;
    std::shared_ptr<std::vector<Core::AssetCell>> assetList_;
    void LoadBattleAssets();
    void OnLoadAssetComplete();
    void OnOpenBattleUI(UI::Window& window);
    void InitBattleUI(BattleUIPanelView& screen);
    void InitHeroList();
    void UpdateBattleWave();
    void UpdataFrameTimer();
    void UpdataTimer();
    void CreateBattleWorld();
    // The world's callbacks: a wave entered, the next wave's fly-in, a change of its state.
    void OnWorldBattleEnter();
    void OnBattleNext();
    void OnWorldStateChange();
    void OnBattleEnd();
    void SetHeroesHp();
    void SaveReplay();
    void OnBattleComplete();
};

} // namespace Vek::Module::Battle
