/*
 * Runs battles one at a time and keeps the data around them. A started battle waits in a queue
 * that a hidden scene object polls each frame; when its turn comes, its record is filled from the
 * battle-type rows and handed to a new session, and its exit tears that session down and arms the
 * queue again. The queue, the start and the exit share prevTime, where -1 marks a battle under way
 * and another value is the time of the last exit. Hits and heals are summed per registered unit
 * while the battle runs and printed at its end. Inject has to come before Initialize, which loads
 * the bundle and the world template asynchronously and hooks up the server's messages.
 */
#include "battle/core/service/BattleManager.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattlePauseSignal.h"
#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/service/BattleBundleLoad.h"
#include "battle/core/session/BattleAssetLoader.h"
#include "battle/core/session/BattleSession.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/Troop.h"
#include "battle/core/world/BaseAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "battle/screen/BattlePreview.h"
#include "core/Debugger.h"
#include "core/RandomDraw.h"
#include "data/AssetManager.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "net/PacketManager.h"
#include "platform/PlatformManager.h"
#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/S_Battle_End_0x211.h"
#include "proto/S_Battle_ReplayLoad_0x212.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/Window.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Vek::Module::Battle {

Core::Hook<BattleManager*> BattleManager::instance{"BattleManager.instance"};
// Stays 0 until a bundle has loaded. Being static, it outlives Cleanup, and each session is given
// the value at its start.
int BattleManager::battle_version = 0;

namespace {

// The hero table's name of the hero; the unit's object name for a hero the table lacks.
std::string NameOf(const HeroAI& hero) {
    const HeroPropertyRow* row = HeroPropertyTable::Get(hero.heroId);
    return row != nullptr && !row->name.empty() ? row->name : hero.GetGameObject()->Name();
}

// Runs the battle queue once per engine frame.
class PendingFrameRunner : public Engine::Component {
public:
    BattleManager* manager = nullptr;

protected:
    void Update() override {
        if (manager != nullptr) manager->PendingFrame();
    }
};

// Optional data a caller built itself.
constexpr int kOwnOptionalData = -101;

// Copies of the legions a battle changes, kept with the battle's own records.
struct LegionCopies {
    // Whatever the battle record owned before the copies were made; its data may still point into
    // it.
    std::shared_ptr<void> earlier;
    // Held by pointer, so a legion's address stays the same when the vector grows.
    std::vector<std::unique_ptr<LegionData>> legions;
};
// The battle stop window, closed when the player leaves during a battle.
constexpr int kBattleStopMenu = 121;

// Only logs and marks the record cancelled; the caller still has to exit the battle.
void Refuse(BattleVO& battle, const std::string& why) {
    Core::Debugger::LogError("BattleManager: battle " + std::to_string(battle.id) + " of type " +
                             std::to_string(battle.battleType) + " does not start: " + why);
    battle.resultVO.isCancel = true;
}

} // namespace

BattleManager::BattleManager() {
    // Default clocks and draws, which can be replaced through the hooks. Queue timing and battle
    // seeds both read engineTime.
    engineTime = [] { return Engine::Time::GameTime(); };
    lootDraw = Core::RandomBelow;
    instance = this;
    // The units' intake feeds the battle statistics.
    UnitAI::recordHit = [this](const HitVO& hit, std::int64_t value) {
        RecordValue(hit, static_cast<double>(value));
    };
    UnitAI::recordValue = [this](const UnitAI* unit, int type, std::int64_t value) {
        RecordValue(unit, static_cast<DamageValueType>(type), static_cast<double>(value));
    };
}

BattleManager::~BattleManager() {
    // The listener captures this service, so it has to go before the members do.
    pauseListener_.Remove();
    // The runner on this object holds a plain pointer to the service and would otherwise call it
    // on the next frame.
    if (Engine::GameObject* host = queueHost_.Get()) Engine::Object::Destroy(host);
    // Another service built later has put itself into the static hooks; they are cleared only
    // while they still belong to this one.
    if (instance == this) {
        instance = nullptr;
        UnitAI::recordHit = nullptr;
        UnitAI::recordValue = nullptr;
    }
}

// Setting the current state again announces nothing. The new value is stored before the signal
// goes out, so a listener that reads battleState() sees it.
void BattleManager::battleState(BattleWorldState value) {
    if (value == _battleState) return;
    _battleState = value;
    Core::Debugger::Log("BattleManager BattleState = " + std::to_string(static_cast<int>(value)));
    BattleStateChange->Dispatch();
}

void BattleManager::_StartBattle(BattleVO& battle) {
    // The queue keeps only the address, so the record must stay alive elsewhere until its turn;
    // held_ does that for records this service made.
    pendings.push_back(&battle);
    BattleNext();
}

void BattleManager::BattleNext() {
    // Nothing to arm when no battle waits or when the queue is already polling, so repeated calls
    // do no harm.
    if (pendings.empty() || queueRunning_) return;
    queueRunning_ = true;
    // The host is made on first use and kept for later battles; if the scene has destroyed it, the
    // weak reference is empty and a new one is made.
    if (!queueHost_) {
        Engine::GameObject* host = Engine::GameObject::Create("BattleQueue");
        host->AddComponent<PendingFrameRunner>()->manager = this;
        queueHost_ = host;
    }
}

// Leaving early with queueRunning_ still set means the same check is repeated on the next frame.
void BattleManager::PendingFrame() {
    if (!queueRunning_) return;
    if (pendings.empty()) {
        queueRunning_ = false;
        return;
    }
    const double now = engineTime ? engineTime() : 0.0;
    // Holds the queue while prevTime is -1, and in the frame of the last exit because the clock
    // stands still within a frame. After an exit at 12.5 a poll at 12.5 waits, and one at 12.516
    // starts the next battle.
    if (!(prevTime > -1.0f && now > prevTime)) return;
    BattleVO* next = pendings.front();
    pendings.erase(pendings.begin());
    // Cleared before the start, because a refused battle calls BattleNext from inside
    // _doStartBattle, and that call does nothing while the flag is set.
    queueRunning_ = false;
    _doStartBattle(*next);
}

// The campaign check comes first and returns, so the row's visible type counts only for other
// battle types or for a campaign row without the condition.
void BattleManager::JudgeAuPlayVisible(BattleVO& battle, const Core::PB::BattleTypeConfig& row) const {
    if (Key(row) == static_cast<int>(BattleType::Dungeon) && IsShowAutoPlayVisibleTypeCondition(row)) {
        // A campaign battle shows the switch once the row's campaign level is open.
        int level = 0;
        const std::string text = GetAutoPlayVisibleTypeCondition(row);
        // The whole text has to be a number: "12" asks for level 12, while "12a" or an empty text
        // logs a warning and hides the switch. It is hidden as well when no level hook is set.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        if (error != std::errc() || end != text.data() + text.size())
            Core::Debugger::LogWarning("BattleManager: not a campaign level: " + text);
        battle.isAutoPlayVisible = error == std::errc() && isDungeonLevelOpen && isDungeonLevelOpen(level);
        return;
    }
    switch (autoPlayVisibleType(row)) {
        case AutoPlayerVisibleType::Condition:
            battle.isAutoPlayVisible = battle.autoPlayCondition;
            break;
        case AutoPlayerVisibleType::Hide:
            battle.isAutoPlayVisible = false;
            break;
        default:
            battle.isAutoPlayVisible = true;
            break;
    }
}

// Side A is copied only when it has no lord, whereas each enemy wave present is copied and its
// lord replaced. With two waves and a side A without a lord, three copies are made.
void BattleManager::GiveDummyLords(BattleVO& battle) {
    MasterData* dummy = _bundleprov ? _bundleprov->dummyMaster() : nullptr;
    if (dummy == nullptr || battle.battleData == nullptr) return;
    // The bundle's legions are shared by every battle: this battle's lords go on copies.
    auto copies = std::make_shared<LegionCopies>();
    // Kept inside the new owner, because ownedData is overwritten at the end and the battle data
    // may still use what it held.
    copies->earlier = std::move(battle.ownedData);
    // Takes the pointer by reference, so the battle data itself is switched over to the copy.
    auto lead = [&copies, dummy](LegionData*& legion) {
        legion = copies->legions.emplace_back(std::make_unique<LegionData>(*legion)).get();
        legion->masterData = dummy;
    };
    BattleData& data = *battle.battleData;
    if (data.legionA != nullptr && data.legionA->masterData == nullptr) lead(data.legionA);
    for (LegionData*& wave : data.enemeyLegions)
        if (wave != nullptr) lead(wave);
    battle.ownedData = std::move(copies);
}

// The raw pointer can outlast its scene object. The weak reference tells, and a stale pointer is
// cleared here, so other methods ask this instead of reading session directly.
BattleSession* BattleManager::Running() {
    if (session != nullptr && !sessionRef_) session = nullptr;
    return session;
}

void BattleManager::_doStartBattle(BattleVO& battle) {
    if (Running() != nullptr) return;
    // Two rows are needed: the battle's own type and the row that steers the run. They are the
    // same except for a replay, which is steered by the Replay row.
    const BattleTypeConfig* own = battleModel ? battleModel->GetBattleTypeConfig(battle.battleType) : nullptr;
    const BattleTypeConfig* row =
        battle.isReplay ? (battleModel ? battleModel->GetBattleTypeConfig(BattleType::Replay) : nullptr)
                        : own;
    if (row == nullptr || own == nullptr) {
        Refuse(battle, "no battle-type row");
    } else if (battle.battleData == nullptr || battle.battleData->enemeyLegions.empty()) {
        Refuse(battle, "no enemy wave");
    } else {
        // Marks a battle under way, so the queue holds back until an exit writes a real time.
        prevTime = -1.0f;
    }
    // Also catches a record that was cancelled before its turn. That one has already set prevTime
    // to -1, so the time must be written back here or the queue would never move on.
    if (battle.resultVO.isCancel) {
        // Exited as cancelled, so the feature's callbacks still run.
        prevTime = static_cast<float>(engineTime ? engineTime() : 0.0);
        battle.Exit();
        // With no session running, _ExitBattle returns before it arms the queue, so the next
        // battle has to be called up here.
        BattleNext();
        return;
    }
    Core::Debugger::Log("LoadBattleAssets0 ....... " + std::to_string(Engine::Time::RealtimeSinceStartup()));
    battleState(BattleWorldState::Loading);
    // The unit lists are static and shared between battles, so they are emptied before the new
    // world fills them.
    BaseAI::AllUnits.clear();
    BaseAI::AllLateUnits.clear();

    // Timer, length and frame setting come from the battle's own type even in a replay, so it runs
    // under the same limits as the battle it repeats.
    battle.isShowBattleTimer = own->isShowBattleTimer();
    battle.timeLeft = own->battleTimeing();
    battle.frameTimeLeft = static_cast<float>(own->battleTimeing());
    battle.quicklyFrame = quicklyFrame(*own);
    battle.config = row;
    battle.bAutoPlay = row->bAutoPlay();
    if (!battle.isReplay) {
        // Outside a replay, side B is played automatically whatever the row says; only side A
        // follows the row's setting.
        battle.bSaveReplay = row->bSaveReplay();
        battle.isAutoPlayA = battle.bAutoPlay;
        battle.isAutoPlayB = true;
    } else if (battle.bAutoPlay) {
        // Both sides play themselves: the recorded casts would come twice.
        battle.isAutoPlayA = battle.isAutoPlayB = true;
        // An empty replay record takes the place of the loaded one, so no recorded casts are left
        // to play.
        battle.replayVO = std::make_shared<BattleReplayVO>();
    } else {
        battle.isAutoPlayA = battle.isAutoPlayB = false;
    }
    battle.isAutoPlayChangeable = row->bAutoPlayChangeable();
    JudgeAuPlayVisible(battle, *row);

    // A replay or a custom seed keeps the value already on the record. Otherwise an engine time of
    // 75.9 seconds gives seed 75.
    if (!battle.isReplay && !battle.bCustomSeed)
        battle.seed = static_cast<int>(engineTime ? engineTime() : 0.0); // whole seconds, toward zero
    // 0 means the creator chose no map, and the row's map is used.
    if (battle.battleMapId == 0) battle.battleMapId = row->battleMapId();
    // After the seed, so the replay carries the seed the battle uses; before the optional data.
    if (battle.bSaveReplay) battle.replayMsg = PackReplayData(battle);
    if (battle.optionalDataId > 0 && _bundleprov)
        battle.battleData->optionalData = _bundleprov->GetOptionalData(battle.optionalDataId);
    // The own-data value has no bundle record to look up, as the caller has already set the
    // optional data, but its battle still gets the dummy lords.
    if (battle.optionalDataId > 0 || battle.optionalDataId == kOwnOptionalData) GiveDummyLords(battle);
    if (battle.isPvP && _bundleprov)
        if (OptionalData* pvp = _bundleprov->pvpOptionalData())
            for (EffectEntry& entry : pvp->effectEntries) {
                // Both sides receive pointers to the same bundle entries, not copies, so that list
                // must stay in place while the battle runs.
                battle.globalEffectsA.push_back(&entry);
                battle.globalEffectsB.push_back(&entry);
            }

    Engine::GameObject* object = Engine::GameObject::Create("BattleSession");
    // From here Running() answers this session. Everything it needs is set on it before
    // StartBattle.
    session = object->AddComponent<BattleSession>();
    sessionRef_ = session;
    session->battleVO = &battle;
    session->battleData = battle.battleData;
    session->bundleData = _bundleprov;
    session->forceLoad = true;
    // Null when the template has not loaded. Otherwise it points into this service's member, which
    // has to stay unchanged while the session uses it.
    session->worldTemplate = worldTemplate ? &*worldTemplate : nullptr;
    session->sendEnd = sendEnd;
    session->guideBattleSteps = guideBattleSteps;
    session->persist = persist;
    session->assetManager = assetManager;
    session->gameVar = gameVar;
    session->battleVersion = battle_version;
    session->sendReplay = sendReplay;
    session->playBattleMusic = playBattleMusic;
    session->onCompleted = [this] { battleState(BattleWorldState::Completed); };
    if (UI::ModuleManager* modules = UI::ModuleManager::instance) session->menuManager = modules->menuManager;
    // Starts the statistics empty even if the world registers late; RegisterBattleWorld clears
    // them once more.
    ResetRecordData();
    session->StartBattle();
    battleState(BattleWorldState::Started);
}

// Moves ownership from held_ to exited_, which keeps the record valid for the rest of its exit,
// until another held record exits. A record that is not held is left alone.
void BattleManager::Release(BattleVO& battle) {
    const auto held =
        std::find_if(held_.begin(), held_.end(), [&](const auto& vo) { return vo.get() == &battle; });
    if (held == held_.end()) return;
    exited_ = std::move(*held);
    held_.erase(held);
}

void BattleManager::RemoveBattleModule(BattleVO& battle) {
    // A newer record may hold the module id by now; only this record's module goes.
    UI::ModuleManager* modules = UI::ModuleManager::instance;
    if (modules != nullptr && battle.moduleId != 0 && modules->GetModuleVo(battle.moduleId).get() == &battle)
        modules->RemoveModuleVo(battle.moduleId);
}

// Release comes first but does not destroy the record, so `battle` can still be used below.
void BattleManager::_ExitBattle(BattleVO& battle) {
    Release(battle);
    // A battle that never got a session, such as a refused one, has only its module to remove; the
    // queue and the battle state are not touched.
    if (Running() == nullptr) {
        RemoveBattleModule(battle);
        return;
    }
    // Replaces the -1 of the running battle with the exit time, which lets the queue start the
    // next battle in a later frame.
    prevTime = static_cast<float>(engineTime ? engineTime() : 0.0);
    battleState(BattleWorldState::Exit_1);
    BaseAI::AllUnits.clear();
    BaseAI::AllLateUnits.clear();
    if (playGameMusic) playGameMusic();
    session->Clear();
    Engine::Object::Destroy(session->GetGameObject());
    // Cleared before the Exit state is announced, so a listener that asks IsInBattle() then gets
    // false.
    session = nullptr;
    battleWorld = nullptr;
    // After the battle's windows closed, so the window manager reopens what lies under them.
    RemoveBattleModule(battle);
    // The units are gone by now, but the dump needs none of them: names and totals were copied
    // into the two maps.
    DumpRecordData();
    battleState(BattleWorldState::Exit);
    BattleUtility::Clear();
    BattleUtility::LogicOnly = false;
    BattleAssetLoader::UnloadAllAssets();
    // What only the battle used goes too; the garbage collection waits for the next load.
    if (assetManager != nullptr) assetManager->UnloadAssets(true, false);
    // Last state of the exit, after Exit_1 and Exit. Only then is the queue armed, so the next
    // battle's Loading cannot fall in between.
    battleState(BattleWorldState::Invalid);
    BattleNext();
}

// Null drops the world and leaves the statistics empty.
void BattleManager::RegisterBattleWorld(IBattleWorld* world) {
    battleWorld = world;
    ResetRecordData();
    if (world == nullptr) return;
    // Creates the side's entry even when no hero follows, so the dump still prints its heading.
    _heroInfos[0];
    RegisterLegion(world->SideA(), 0);
    // The enemy of a battle against the computer is not counted.
    if (world->IsPvPBattle()) {
        // Side 1 exists in the statistics only for a battle between players.
        _heroInfos[1];
        RegisterLegion(world->SideB(), 1);
    }
    // Relief and reference heroes are counted from their arrival, as their side is.
    if (auto* scheduler = dynamic_cast<BattleWorld*>(world))
        scheduler->OnReliefHeroAdded = [this, pvp = world->IsPvPBattle()](const HeroAI& hero) {
            // Applies the same rule as above to late arrivals: side 0 is counted, side 1 only
            // between players.
            if (hero.side == 0 || pvp) RegisterRelief(&hero, hero.side);
        };
}

void BattleManager::RegisterLegion(const Legion* legion, int side) {
    if (legion == nullptr) return;
    auto add = [&](const HeroAI* hero, int kind) {
        // A unit already registered, on either side, keeps its first entry, so it is not listed
        // twice.
        if (hero == nullptr || _recordData.contains(hero->uniqueId)) return;
        // The empty entry is what lets RecordValue accept the unit later; values for ids without
        // one are dropped.
        _recordData[hero->uniqueId];
        _heroInfos[side][hero->uniqueId] = {NameOf(*hero), kind, hero->heroId};
    };
    for (const HeroAI* hero : legion->heroes) add(hero, 0);
    // Kind 1 marks the hero that stands for the siege engine.
    if (legion->siege != nullptr) add(legion->siege->hero, 1);
}

void BattleManager::RegisterRelief(const HeroAI* hero, int side) {
    if (hero == nullptr || _recordData.contains(hero->uniqueId)) return;
    // Kind 2 marks a reinforcement. Its totals start at 0 on arrival.
    _recordData[hero->uniqueId];
    _heroInfos[side][hero->uniqueId] = {NameOf(*hero), 2, hero->heroId};
}

// Books one hit twice, as attack and as damage taken. If a summoned copy hits for 120, its
// summoner gains 120 attack and the target 120 damage taken. A hit without caster or target is not
// counted.
void BattleManager::RecordValue(const HitVO& hit, double value) {
    if (hit.caster == nullptr || hit.target == nullptr) return;
    const UnitAI* caster = hit.caster;
    if (const HeroAI* copy = caster->AsHero(); copy != nullptr && copy->summonBy != nullptr)
        caster = copy->summonBy;
    RecordValue(caster, DamageValueType::Attack, value);
    RecordValue(hit.target, DamageValueType::TakeDamage, value);
}

void BattleManager::RecordValue(const UnitAI* unit, DamageValueType type, double value) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (unit == nullptr || !(value > 0.0)) return;
    auto found = _recordData.find(unit->uniqueId);
    // A unit that was never registered is logged and not counted; no entry is made for it.
    if (found == _recordData.end()) {
        Core::Debugger::LogWarning("记录战斗数据异常：UniqueID 没找到 " + unit->GetGameObject()->Name() +
                                   " " + std::to_string(static_cast<int>(type)) + " " +
                                   std::to_string(value));
        return;
    }
    // The fraction is cut off at each call, not at the end: two values of 12.9 add up to 24.
    found->second[type] += static_cast<std::int64_t>(value);
}

// An unknown unit and a kind never recorded both read as 0, and asking creates no entry.
std::int64_t BattleManager::GetRecordValue(int uniqueId, DamageValueType type) const {
    const auto unit = _recordData.find(uniqueId);
    if (unit == _recordData.end()) return 0;
    const auto total = unit->second.find(type);
    return total == unit->second.end() ? 0 : total->second;
}

// Both maps go together, because the dump looks up the ids of one in the other.
void BattleManager::ResetRecordData() {
    _recordData.clear();
    _heroInfos.clear();
    Core::Debugger::Log("=====清理战斗统计数据=====");
}

std::string BattleManager::DumpRecordData() const {
    std::string text = "=====打印战斗统计数据=====\n";
    // The maps are ordered by key, so side 0 comes first and units follow by unique id, not by
    // strength.
    for (const auto& [side, units] : _heroInfos) {
        text += side == 0 ? "我方：\n" : "敌方：\n";
        for (const auto& [id, unit] : units) {
            if (unit.kind == 1) text += "军械";
            if (unit.kind == 2) text += "援军";
            text += unit.name;
            text += " 伤害：" + std::to_string(GetRecordValue(id, DamageValueType::Attack)) + "，";
            text += "治疗：" + std::to_string(GetRecordValue(id, DamageValueType::Heal)) + "，";
            text += "承伤：" + std::to_string(GetRecordValue(id, DamageValueType::TakeDamage)) + "\n";
        }
    }
    Core::Debugger::Log(text);
    return text;
}

void BattleManager::PreviewBattle(BattleVO& battle, int menuId, const BattlePreviewConfig* row) {
    UI::ModuleManager* modules = UI::ModuleManager::instance;
    if (modules == nullptr || modules->menuManager == nullptr) {
        Core::Debugger::LogWarning("BattleManager: no window manager for the preview " +
                                   std::to_string(menuId));
        // The close callback runs here because no window will ever do it, and a feature waiting
        // for the preview can go on.
        if (battle.OnPreviewClose) battle.OnPreviewClose();
        return;
    }
    // The row outlives the window's opening: the table stays loaded while the client runs.
    modules->menuManager->OpenMenu(menuId, [record = &battle, row](UI::Window& window) {
        // Runs when the window opens, with the record held only by address, so the record has to
        // live that long. A window of another class is left without data.
        auto* view = dynamic_cast<BattlePreview*>(&window);
        if (view == nullptr) return;
        if (row != nullptr)
            view->SetBattleVO(*record, *row);
        else
            view->SetPlayers(*record);
    });
}

void BattleManager::QuickBattle() {
    const BattleData* data = quickBattleData();
    if (data == nullptr) {
        Core::Debugger::LogError("BattleManager: no test battle without battle data");
        return;
    }
    // Type 0, id -1 and no loot. The returned pointer is dropped at once; held_ keeps the record
    // alive until its exit.
    CreateEvEBattle(*data, 0, -1, nullptr)->Start();
}

// Like the pause calls below, does nothing when no session is running.
void BattleManager::ForceExitBattle() {
    if (BattleSession* running = Running()) running->ExitBattle();
}

void BattleManager::PauseBattle(int type) {
    if (BattleSession* running = Running()) running->PauseBattle(type);
}

void BattleManager::ResumeBattle(int type) {
    if (BattleSession* running = Running()) running->ResumeBattle(type);
}

void BattleManager::OnBattlePause(int type, bool isPause) {
    if (isPause)
        PauseBattle(type);
    else
        ResumeBattle(type);
}

void BattleManager::OnGamePause(bool isPause) {
    // Only the pause is handled: the application coming back does not close the panel or resume
    // the battle.
    if (BattleSession* running = Running(); running != nullptr && isPause) running->ShowPausePanel();
}

void BattleManager::DropBattles() {
    // Battles queued for the account that leaves never start for the next one.
    pendings.clear();
    // The queue must be empty before the running battle exits, since that exit ends in BattleNext
    // and would arm it for the next record.
    queueRunning_ = false;
    if (BattleSession* running = Running(); running != nullptr && running->battleVO != nullptr) {
        // Marked before the exit, so the code that runs on exit finds the battle cancelled.
        running->battleVO->resultVO.isCancel = true;
        running->battleVO->Exit();
        BattleUtility::CleanBundleAudioData();
        if (UI::ModuleManager* modules = UI::ModuleManager::instance; modules && modules->menuManager)
            modules->menuManager->CloseMenu(kBattleStopMenu);
    }
    // Frees the records that never started. The one that just exited stays alive in exited_.
    held_.clear();
    battleState(BattleWorldState::Invalid);
}

// A service the injector lacks leaves its pointer as it was; Initialize checks the packet and
// asset managers for null before use.
void BattleManager::Inject(Engine::Injector& injector) {
    if (auto assets = injector.Get<Core::AssetManager>()) assetManager = assets.get();
    if (auto packets = injector.Get<Core::PacketManager>()) packetManager = packets.get();
    if (auto configs = injector.Get<Core::ConfigManager>()) configManager = configs.get();
    battleModel = injector.Binder().GetOrBindSingle<BattleModel>().get();
    BattleStateChange = injector.Binder().GetOrBindSingle<Core::BattleStateChange>();
    // The context's provider, the one the battle code is given by injection.
    _bundleprov = injector.Binder().GetOrBindSingle<BundleProvider>();
    std::shared_ptr<BattlePauseSignal> pause = injector.Binder().GetOrBindSingle<BattlePauseSignal>();
    // Dropping the earlier listener first keeps a second Inject from handling each pause twice.
    pauseListener_.Remove();
    pauseListener_ = Engine::Subscription(
        pause.get(), pause->AddListener([this](int type, bool isPause) { OnBattlePause(type, isPause); }));
    isNostalgic = [] {
        // Looked up at each call, because the login data may arrive after injection. Without it
        // the edition is not nostalgic.
        const Core::PlatformManager* platform = Core::PlatformManager::instance;
        return platform && platform->mLoginData && platform->mLoginData->isNostalgic;
    };
}

void BattleManager::Initialize() {
    // The engine's tick count in milliseconds: where the service's start lies in the log.
    Core::Debugger::Log("BattleManager Initialize " + std::to_string(static_cast<std::int64_t>(
                                                          Engine::Time::RealtimeSinceStartup() * 1000.0)));
    // The status turns to Inited in the bundle's callback, not when this method returns.
    status_ = Core::InitState::Init;
    BattleUtility::battleModel = battleModel;
    if (packetManager != nullptr) {
        // The server's end goes to the running session, which knows its battle number.
        packetManager->AddCallback<Core::PB::S_Battle_End_0x211>(
            this, [this](const Core::PB::S_Battle_End_0x211& end) {
                if (BattleSession* running = Running()) running->OnReceiveBattleEnd(end);
            });
        // A sender that was set beforehand is kept. The default captures the packet manager by
        // pointer, so that manager has to outlive its use.
        if (!sendEnd)
            sendEnd = [packets = packetManager](const Core::PB::C_Battle_End_0x211& end) {
                packets->Session().Proto(end).Wait({0x211}).Infi().Exec();
            };
        if (!sendReplay)
            sendReplay = [packets = packetManager](const Core::PB::C_Battle_ReplaySave_0x212& replay) {
                packets->SendMessage(replay);
            };
        packetManager->AddCallback<Core::PB::S_Battle_ReplayLoad_0x212>(
            this, [this](const Core::PB::S_Battle_ReplayLoad_0x212& replay) { OnBattleReplayLoad(replay); });
    }
    // Only when Inject gave none, or after Cleanup dropped it.
    if (!_bundleprov) _bundleprov = std::make_shared<BundleProvider>();
    if (assetManager == nullptr) {
        Core::Debugger::LogError("can't load BattleBundle: no asset manager");
        // Counts as finished although nothing was loaded, so whoever polls Status() is not left
        // waiting.
        status_ = Core::InitState::Inited;
        return;
    }
    // The template every battle world is made from.
    assetManager->Load(
        "BattleWorld", false,
        [this, alive = std::weak_ptr<bool>(alive_)](const std::string&, Engine::AssetPtr object) {
            // The answer may come after the service is destroyed, so alive_ is checked before any
            // member is touched.
            if (alive.expired()) return;
            auto text = std::dynamic_pointer_cast<Engine::TextAsset>(object);
            BattleTemplate loaded;
            std::string problem = "the asset did not load";
            // Parsing is told not to throw, so broken text reaches FromJson as a discarded value.
            // The status does not depend on this template, only on the bundle.
            if (text && BattleTemplate::FromJson(nlohmann::json::parse(text->bytes(), nullptr, false), loaded,
                                                 problem))
                worldTemplate = std::move(loaded);
            else
                Core::Debugger::LogError("BattleManager: no battle template: " + problem);
        });
    const bool nostalgic = isNostalgic && isNostalgic();
    Core::Debugger::Log(std::string("加载") + (nostalgic ? "怀旧服" : "经典服") + "战斗数据");
    // The callback holds its own reference, so the provider being filled survives even if
    // _bundleprov is reset meanwhile.
    std::shared_ptr<BundleProvider> provider = _bundleprov;
    LoadBattleBundle(*assetManager, nostalgic, provider,
                     [this, provider, alive = std::weak_ptr<bool>(alive_)](bool loaded) {
                         if (alive.expired()) return;
                         if (loaded) {
                             // The static battle helpers get the provider only after a successful
                             // load, and the version is read from it at the same point.
                             BattleUtility::InitializeBundleData(provider);
                             battle_version = provider->BattleVersion();
                         } else {
                             Core::Debugger::LogError("can't load BattleBundle");
                         }
                         // Set after success and failure alike; a failed load shows only in the
                         // log.
                         status_ = Core::InitState::Inited;
                     });
}

void BattleManager::Cleanup() {
    ResetRecordData();
    // The running battle still uses the bundle and the battle-type table, so it is ended before
    // either is taken away below.
    DropBattles();
    if (packetManager != nullptr) {
        // Callbacks are keyed by this service; these two removals match the two registrations in
        // Initialize.
        packetManager->RemoveCallback<Core::PB::S_Battle_End_0x211>(this);
        packetManager->RemoveCallback<Core::PB::S_Battle_ReplayLoad_0x212>(this);
    }
    BattleUtility::Clear();
    BattleUtility::InitializeBundleData(nullptr);
    BattleUtility::CleanBundleAudioData();
    BattleUtility::battleModel = nullptr;
    _bundleprov.reset();
    status_ = Core::InitState::None;
}

// Keeps the bundle, the packet callbacks and the status, so the next account can fight without
// another load.
void BattleManager::Logout() {
    DropBattles();
    BattleUtility::Clear();
}

} // namespace Vek::Module::Battle
