/*
 * Runs one battle from start to teardown. A shown battle gathers its assets, opens the battle
 * screen, creates the world and joins the two; a quick one creates a logic-only world and is
 * computed at once. While the world runs, its callbacks keep the screen, the lord's energy and the
 * countdown in step. At the end the result is either sent to the server, with completion waiting
 * for the answer, or completed in the next Update. Completion shows the result panel or exits, and
 * Clear takes down the world, the screen and any load still running.
 */
#include "battle/core/session/BattleSession.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/BattleCreator.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/session/BattleAssetLoader.h"
#include "battle/core/session/BattleEndReport.h"
#include "battle/core/session/BattleFrameTimer.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/screen/BattleHeadControl.h"
#include "battle/screen/BattleMasterSkillControl.h"
#include "battle/screen/BattleUIPanelView.h"
#include "battle/view/BattleView.h"
#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "data/persist/PersistService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/Codec.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/Window.h"

#include <any>
#include <cmath>

namespace Vek::Module::Battle {

namespace {
// The frame count handed to QuickResult, both for a quick battle and for one settled on time-out.
constexpr int kQuickFrames = 18000;
// The silver currency's item id: silver words are shown as coins, not as items.
constexpr std::uint32_t kSilver = 20002;
// A chapter battle keeps its exit button after the end and never shows the pause panel.
constexpr int kChapterType = 50;
// The windows a battle may leave open: the scenario dialogue, the battle screen, the result.
constexpr int kBattleWindows[] = {60, BattleUIPanelView::kMenuId, 52};
} // namespace

// The record must be set before the call; without one nothing happens. LogicOnly is set before the
// world is created on both paths, because CreateBattleWorld reads it to decide whether the battle
// gets a view.
void BattleSession::StartBattle() {
    if (battleVO == nullptr) return;
    Buff::idpool = 0;
    battleVO->OnBattleEnd = [this] { OnBattleEnd(); };
    // A feature's own completion action (set before the start) runs first, then the
    // session shows the result or exits.
    battleVO->OnComplete = [this, featureComplete = std::move(battleVO->OnComplete)] {
        if (featureComplete) featureComplete();
        OnBattleComplete();
    };
    if (battleVO->isQuickResult) {
        BattleUtility::LogicOnly = true;
        CreateBattleWorld();
        if (battleWorld != nullptr) battleWorld->QuickResult(kQuickFrames);
        return;
    }
    BattleUtility::LogicOnly = false;
    LoadBattleAssets();
}

// Without an asset manager, record or battle data the load is skipped, but the flow still goes on
// to the battle screen.
void BattleSession::LoadBattleAssets() {
    if (assetManager == nullptr || battleVO == nullptr || battleData == nullptr) {
        OnLoadAssetComplete();
        return;
    }
    Core::Debugger::Log("LoadBattleAssets1 ....... " + std::to_string(Engine::Time::RealtimeSinceStartup()));
    const int variant = gameVar ? gameVar() : 0;
    const bool hasOptional = assetManager->HasOptional();
    // Starts a new load for the once-per-load checks, so it has to come before the first record is
    // walked.
    BattleAssetLoader::LoadBegin();
    auto cells = std::make_shared<BattleAssetLoader::Cells>();
    if (bundleData)
        for (const FxData* fx :
             {bundleData->boosAuraFxData(), bundleData->refReliefFxData(), bundleData->footAuraFxData(),
              bundleData->pushFxData(), bundleData->reliefFxData()})
            BattleAssetLoader::LoadFxData(fx, *cells, forceLoad);
    for (const BattleVO::HeroInfos* side : {&battleVO->heroInfosA, &battleVO->heroInfosB})
        for (const std::shared_ptr<HeroInfo>& hero : *side)
            if (hero != nullptr) BattleAssetLoader::LoadEffectEntries(hero->effectEntries, *cells, forceLoad);
    BattleAssetLoader::LoadLegionData(battleData->legionA, *cells, forceLoad, battleVO->heroInfosA,
                                      battleVO->refHeroInfoA.get(), hasOptional, variant);
    // Several waves each show their own heroes; a single one the battle's side B.
    const bool severalWaves = battleData->enemeyLegions.size() > 1;
    // A wave whose hero infos cannot be created is loaded with an empty list instead of stopping
    // the load.
    for (const LegionData* wave : battleData->enemeyLegions)
        BattleAssetLoader::LoadLegionData(
            wave, *cells, forceLoad,
            severalWaves
                ? BattleCreator::CreateHeroInfos(wave, battleVO->enemyLevel).value_or(BattleVO::HeroInfos{})
                : battleVO->heroInfosB,
            battleVO->refHeroInfoB.get(), hasOptional, variant);
    BattleAssetLoader::LoadOptionalData(battleData->optionalData, *cells, forceLoad);
    if (bundleData)
        BattleAssetLoader::LoadBattleMap(bundleData->GetBattleMapName(battleVO->battleMapId), *cells,
                                         [self = Engine::Ref<BattleSession>(this)](Engine::AssetPtr loaded) {
                                             if (BattleSession* session = self.Get())
                                                 session->map = std::move(loaded);
                                         });
    // A set bit means sound off: a variant of 5 (4 + 1) contains rmBattleAudio, so the audio data
    // is cleaned instead of loaded.
    if ((variant & rmBattleAudio) != 0)
        BattleUtility::CleanBundleAudioData();
    else
        BattleAssetLoader::LoadBattleAudio(*cells);
    Core::Debugger::Log("LoadBattleAssets2 ....... " + std::to_string(Engine::Time::RealtimeSinceStartup()) +
                        ", " + std::to_string(cells->size()) + " battle assets to load");
    // With nothing to load, no load completion would be waited for, so the next stage is started
    // here.
    if (cells->empty()) {
        OnLoadAssetComplete();
        return;
    }
    // Stored before LoadList because the completion may run inside that call and reset it. A null
    // assetList_ afterwards therefore means the load is already done and the loading window must
    // not open.
    assetList_ = cells;
    Engine::Ref<BattleSession> self(this);
    std::shared_ptr<Core::AssetList> pending = assetManager->LoadList(
        "Battle", cells, true,
        [self] {
            if (BattleSession* session = self.Get()) session->OnLoadAssetComplete();
        },
        true);
    // What loaded at once has completed already; the loading window shows what is left.
    if (pending == nullptr || menuManager == nullptr || assetList_ == nullptr) return;
    auto parameters = std::make_shared<std::vector<std::any>>();
    parameters->push_back(true);
    // std::any gives a value back only under its exact stored type, so the list is converted to
    // the ILoadList interface before it is stored.
    parameters->push_back(std::static_pointer_cast<Core::ILoadList>(pending));
    menuManager->OpenMenu(kLoadingMenuId, parameters);
}

// Reached from a finished load, an empty one or a skipped one. The list is dropped first, so that
// Clear does not cancel a load that is over and LoadBattleAssets can see that it completed.
void BattleSession::OnLoadAssetComplete() {
    assetList_.reset();
    // What the screens before the battle left behind goes before the battle screen opens.
    if (assetManager != nullptr) assetManager->UnloadAssets(true, true);
    if (menuManager == nullptr) {
        // Without a window manager the battle still plays, unseen.
        Core::Debugger::LogError("BattleSession: no window manager for the battle screen");
        CreateBattleWorld();
        return;
    }
    Engine::Ref<BattleSession> self(this);
    menuManager->OpenMenu(BattleUIPanelView::kMenuId, [self](UI::Window& window) {
        if (BattleSession* session = self.Get()) session->OnOpenBattleUI(window);
    });
    if (playBattleMusic) playBattleMusic();
}

// The world comes first because InitBattleUI passes it to the screen and reads its legion.
void BattleSession::OnOpenBattleUI(UI::Window& window) {
    CreateBattleWorld();
    if (auto* screen = dynamic_cast<BattleUIPanelView*>(&window)) InitBattleUI(*screen);
}

void BattleSession::InitBattleUI(BattleUIPanelView& screen) {
    battleUI = &screen;
    battleMasterSkillUI =
        screen.heroHeadControl != nullptr ? screen.heroHeadControl->battleUIMasterSkill : nullptr;
    screen.world = battleWorld;
    screen.menuManager = menuManager;
    screen.battleVO(battleVO);
    UpdateBattleWave();
    if (battleWorld == nullptr) return;
    // Side A may already stand when the screen opens; otherwise the hero list is filled once the
    // world reports its legions ready.
    if (battleWorld->legionA != nullptr) {
        InitHeroList();
        return;
    }
    battleWorld->OnInitLegionCompete = [this] {
        battleWorld->OnInitLegionCompete = nullptr;
        InitHeroList();
    };
}

// Fills the hero list from the world's legion, then the lord's skills from the battle data. A side
// without a lord, or a screen without the lord control, keeps just the hero list.
void BattleSession::InitHeroList() {
    if (battleUI == nullptr || battleWorld == nullptr) return;
    battleUI->InitHeroList(battleWorld->legionA);
    const LegionData* sideA = battleData != nullptr ? battleData->legionA : nullptr;
    BattleMasterSkillControl* lord = battleMasterSkillUI;
    if (lord == nullptr || sideA == nullptr || sideA->masterData == nullptr) return;
    const std::vector<const SkillData*> skills(sideA->masterData->skills.begin(),
                                               sideA->masterData->skills.end());
    lord->InitSkillDataList(skills, battleVO,
                            battleWorld->legionA != nullptr ? battleWorld->legionA->master : nullptr,
                            sideA->masterData->sex);
}

// The wave index counts from 0, so current 0 of 3 waves reads "1/3".
void BattleSession::UpdateBattleWave() {
    if (battleUI == nullptr || battleUI->ratText == nullptr || battleData == nullptr) return;
    battleUI->ratText->text(std::to_string(battleData->current + 1) + "/" +
                            std::to_string(battleData->enemeyLegions.size()));
}

// Does nothing without a screen, in a chapter battle or once the world has reached its end state.
void BattleSession::ShowPausePanel() {
    if (battleUI == nullptr || (battleVO != nullptr && battleVO->battleType == kChapterType)) return;
    if (battleWorld != nullptr && battleWorld->state() == BattleState::END) return;
    battleUI->ShowPausePanel();
}

// Used by the quick and the shown path alike. Without a template battleWorld stays as it was,
// which is why callers test it before use.
void BattleSession::CreateBattleWorld() {
    if (worldTemplate == nullptr) {
        Core::Debugger::LogError("BattleSession: no battle world template");
        return;
    }
    battleWorld = worldTemplate->Instantiate();
    // A shown battle is drawn: its view takes the battle's presenter until the world goes.
    if (!BattleUtility::LogicOnly) BattleView::Install(*battleWorld, map);
    // Added to the world's own object after the world, which places the countdown behind the
    // world's state machine in each step. It is destroyed together with that object in Clear.
    battleFrameTimer = battleWorld->GetGameObject()->AddComponent<BattleFrameTimer>();
    battleWorld->battleVO = battleVO;
    battleWorld->battleData = battleData;
    battleWorld->OnBattleEnter = [this] { OnWorldBattleEnter(); };
    battleWorld->OnBattleStateChange = [this] { OnWorldStateChange(); };
    battleWorld->OnBattleNext = [this] { OnBattleNext(); };
    AddTimer();
}

void BattleSession::OnWorldBattleEnter() {
    if (battleUI != nullptr) UpdateBattleWave();
}

void BattleSession::OnBattleNext() {
    if (battleUI != nullptr) battleUI->FinishFlyAnimation();
}

void BattleSession::OnWorldStateChange() {
    // The lord's energy runs only while the battle runs.
    if (battleMasterSkillUI != nullptr && battleWorld != nullptr)
        battleMasterSkillUI->ControlerMasterMP(battleWorld->state() == BattleState::BATTLE);
}

// The running flag makes a second call harmless, and nothing is hooked up before the world has
// created its timer.
void BattleSession::AddTimer() {
    if (isTimerRunning || battleFrameTimer == nullptr) return;
    battleFrameTimer->UpdateFrameTimer = [this] { UpdataFrameTimer(); };
    isTimerRunning = true;
}

void BattleSession::RemoveTimer() {
    if (!isTimerRunning) return;
    if (battleFrameTimer != nullptr) battleFrameTimer->UpdateFrameTimer = nullptr;
    isTimerRunning = false;
}

// Called once per battle step. A pause, a cinema or a hidden timer freezes the countdown, and the
// test on timeLeft keeps the time-out from firing again once it has reached 0.
void BattleSession::UpdataFrameTimer() {
    if (battleVO == nullptr || battleVO->isPaused() || !battleVO->isShowBattleTimer || battleVO->isInCinema ||
        battleVO->timeLeft <= 0)
        return;
    const float step = BattleUtility::battleTime != nullptr ? BattleUtility::battleTime->deltaTime() : 0.0f;
    // The step may carry the value just below zero, which UpdataTimer reads as 0. Without a battle
    // clock the step is 0 and the time stands still.
    battleVO->frameTimeLeft = battleVO->frameTimeLeft > 0.0f ? battleVO->frameTimeLeft - step : 0.0f;
    UpdataTimer();
}

// Expects a record, which the caller has checked. Rounding up keeps the shown second at 1 or more
// while any time is left: 9.95 shows 10 and 0.05 shows 1, so the battle ends only when the
// remaining time is really used up.
void BattleSession::UpdataTimer() {
    if (battleVO->isPaused() || !battleVO->isShowBattleTimer || battleVO->isInCinema) return;
    battleVO->timeLeft =
        battleVO->frameTimeLeft > 0.0f ? static_cast<int>(std::ceil(battleVO->frameTimeLeft)) : 0;
    if (battleVO->timeLeft >= 1 || battleWorld == nullptr) return;
    // Time is up: settled headless where the type says so, else side A loses at once.
    if (battleVO->config != nullptr && battleVO->config->timerOut())
        battleWorld->QuickResult(kQuickFrames);
    else
        battleWorld->QuickFail();
}

// Copies each hero's remaining HP into its record as a fraction of the maximum, so 300 of 1200
// becomes 0.25. Both the world and the record must exist. Heroes are matched by id within their
// own side, and the first match takes the value.
void BattleSession::SetHeroesHp() {
    auto apply = [](Legion* legion, BattleVO::HeroInfos& infos) {
        if (legion == nullptr) return;
        for (const HeroAI* hero : legion->heroes)
            for (auto& info : infos)
                if (info && info->id == hero->heroId) {
                    info->leftHpPer = hero->hpMax > 0.0 ? static_cast<float>(hero->hp / hero->hpMax) : 0.0f;
                    break;
                }
    };
    apply(battleWorld->legionA, battleVO->heroInfosA);
    apply(battleWorld->legionB, battleVO->heroInfosB);
}

// Runs when the battle is decided, and clears its own hook first so the end is handled once. Then
// it takes one of two ways: without a result to send, completion is left to Update; otherwise the
// report goes out and OnReceiveBattleEnd completes the battle.
void BattleSession::OnBattleEnd() {
    battleVO->OnBattleEnd = nullptr;
    if (battleUI != nullptr) {
        battleUI->FinishFlyAnimation();
        if (battleVO->battleType != kChapterType && battleUI->exitBtn != nullptr)
            battleUI->exitBtn->SetActive(false);
    }
    // The HP shares are taken here while the legions still stand, since the exit destroys the
    // world.
    if (battleWorld != nullptr) SetHeroesHp();
    if (!battleVO->bSendResult) {
        // Completed after the step that ended it: the exit tears the world down, which must
        // not happen inside the world's own step.
        completeDue_ = true;
        return;
    }
    if (battleVO->bSaveReplay) SaveReplay();
    // The stars must be known before Build, which packs them into the result word. After a loss
    // they are left alone, as that word is then 0.
    if (battleWorld != nullptr && battleVO->resultVO.isWin)
        battleVO->resultVO.star = battleWorld->CalculateBattleStar();
    const Core::PB::C_Battle_End_0x211 message = BattleEndReport::Build(
        *battleVO, battleWorld ? battleWorld->legionA : nullptr, battleWorld ? battleWorld->legionB : nullptr,
        guideBattleSteps ? guideBattleSteps() : 0);
    // Set before sending, so that an answer delivered during the send call is not turned away.
    waitingForEnd = true;
    if (sendEnd) sendEnd(message);
}

// Completes a battle that sends no result. The flag is cleared before the action runs, so one end
// leads to one completion even if the action causes another Update.
void BattleSession::Update() {
    if (!completeDue_ || battleVO == nullptr) return;
    completeDue_ = false;
    if (battleVO->OnComplete) battleVO->OnComplete();
}

// Appends the packed steps to what the message already holds; a caller that wants only these steps
// clears the actions first, as SaveReplay does.
void BattleSession::PackReplayStepsToMessage(const BattleVO& battle,
                                             Core::PB::C_Battle_ReplaySave_0x212& message) {
    if (!battle.replayVO) return;
    const std::vector<std::uint32_t> words = BattleReplayVO::PackReplaySteps(battle.replayVO->steps);
    message.actions.insert(message.actions.end(), words.begin(), words.end());
}

// Finishes the replay message prepared on the record, then chooses where it goes. A boss fight
// with all its HP consumed is sent; another battle with a replay file name is stored locally and
// not sent; the rest are sent.
void BattleSession::SaveReplay() {
    Core::PB::C_Battle_ReplaySave_0x212* replay = battleVO->replayMsg.get();
    if (replay == nullptr) {
        Core::Debugger::LogError("Invalid replay message");
        return;
    }
    replay->replayVersion = static_cast<std::uint32_t>(battleVersion);
    replay->actions.clear();
    PackReplayStepsToMessage(*battleVO, *replay);
    replay->npcOrEnemyBattlePoint(static_cast<std::uint64_t>(battleVO->battlePointBNpc));
    // A win is marked by adding 256 to the type, so a won battle of type 7 is saved as 263. The
    // sum is made in the record's own message, so a second call for the same win would add it
    // again.
    if (battleVO->resultVO.isWin) replay->battleType += 256;
    if (battleVO->config != nullptr && battleVO->config->sendHarmHp()) {
        // A boss fight is kept only when the boss lost all its HP.
        if (battleVO->resultVO.bossConsumeHp != battleVO->resultVO.bossMaxHp) return;
    } else if (!battleVO->replay_file.empty()) {
        if (persist != nullptr) persist->SavePB(battleVO->replay_file + ".replay", *replay);
        return;
    }
    if (sendReplay) sendReplay(*replay);
}

// Accepts one answer per report: it must be awaited and carry this battle's number. Late, repeated
// or foreign answers are dropped without touching the record.
void BattleSession::OnReceiveBattleEnd(const Core::PB::S_Battle_End_0x211& message) {
    if (!waitingForEnd || battleVO == nullptr ||
        message.battleNum != static_cast<std::uint32_t>(battleVO->id))
        return;
    waitingForEnd = false;
    // The record keeps its own copy, because the reference belongs to the caller. The clone's
    // ownership passes from release() straight into the shared pointer.
    battleVO->endMsg = std::shared_ptr<const Core::PB::S_Battle_End_0x211>(
        static_cast<Core::PB::S_Battle_End_0x211*>(Core::PB::Clone(message).release()));
    battleVO->resultVO.loots = FilterSilver(message.items);
    battleVO->SToCBattleEndResult = message.result;
    // Both actions run after the message, loot and result are stored, so they can read them from
    // the record.
    if (onCompleted) onCompleted();
    if (battleVO->OnComplete) battleVO->OnComplete();
}

// The item id sits in the low 16 bits of each word. For example 0x54E22 has the low part 0x4E22,
// which is 20002, so it is dropped; the other words keep their order.
std::vector<std::uint64_t> BattleSession::FilterSilver(const std::vector<std::uint64_t>& items) {
    std::vector<std::uint64_t> kept;
    for (std::uint64_t item : items)
        if ((item & 0xFFFFu) != kSilver) kept.push_back(item);
    return kept;
}

// The last stage of both end paths. The stars are worked out here too, because a battle that sends
// no result has not had them calculated in OnBattleEnd.
void BattleSession::OnBattleComplete() {
    battleVO->OnComplete = nullptr;
    if (battleWorld != nullptr && battleVO->resultVO.isWin)
        battleVO->resultVO.star = battleWorld->CalculateBattleStar();
    // Without a battle screen the record exits at once; with one, once its result is shown.
    if (battleUI != nullptr)
        battleUI->_CoShowResultPanel();
    else
        ExitBattle();
}

void BattleSession::ExitBattle() {
    if (battleVO != nullptr) battleVO->Exit();
}

void BattleSession::PauseBattle(int type) {
    if (battleWorld != nullptr) battleWorld->GlobalPause(type);
}

void BattleSession::ResumeBattle(int type) {
    if (battleWorld != nullptr) battleWorld->GlobalResume(type);
}

// Takes the session apart from the inside out: the timer is unhooked while its object still
// exists, the field is cleaned before the world's object is destroyed, and the screen is cleared
// before its window closes. Each part is tested first, so a battle that never got a world or a
// screen can be cleared too.
void BattleSession::Clear() {
    RemoveTimer();
    if (battleVO != nullptr) battleVO->isGlobalLock = false;
    if (battleWorld != nullptr) {
        battleWorld->CleanBattleField();
        Engine::Object::Destroy(battleWorld->GetGameObject());
        battleWorld = nullptr;
    }
    if (battleUI != nullptr) {
        battleUI->ClearUI();
        battleUI->GetGameObject()->SetActive(true);
        battleUI = nullptr;
    }
    if (menuManager != nullptr)
        for (int menu : kBattleWindows) menuManager->CloseMenu(menu);
    // assetList_ is set only while a load is under way, so a finished load is not cancelled here.
    if (assetList_ && assetManager != nullptr) assetManager->CancelList(assetList_);
    assetList_.reset();
    // An answer that arrives after the teardown is then ignored by OnReceiveBattleEnd.
    waitingForEnd = false;
}

} // namespace Vek::Module::Battle
