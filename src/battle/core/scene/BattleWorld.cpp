#include "battle/core/scene/BattleWorld.h"

#include "battle/ai/units/TroopSoldiers.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/layout/Formation.h"
#include "battle/core/legion/BattleCreator.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/legion/ReliefTroopController.h"
#include "battle/core/legion/ReplayController.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/record/IBattleManager.h"
#include "battle/core/units/BattleString.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/Troop.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleHolds.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "devtools/battlelog/DebugBattle.h"
#include "engine/scene/Application.h"
#include "engine/scene/DestroyMarks.h"
#include "engine/scene/GameObject.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <random>

namespace Vek::Module::Battle {

namespace {

// A legion's walk counts as done this close to its anchor: the last step of a walk
// lands within rounding of the point, not always on it.
constexpr float kAtAnchor = 0.01f;

float Gap(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool AwayFrom(const Legion* legion, const Engine::GameObject* anchor) {
    return legion != nullptr && anchor != nullptr &&
           Gap(legion->GetGameObject()->Position(), anchor->Position()) > kAtAnchor;
}

bool Wiped(const Legion* legion) {
    if (legion == nullptr) return true;
    for (const Troop* troop : legion->troops)
        if (troop->hero != nullptr && troop->hero->state() != UnitState::DIE) return false;
    return true;
}

template <class F>
void EachTroopHero(Legion* legion, F&& visit) {
    if (legion == nullptr) return;
    for (Troop* troop : legion->troops)
        if (troop->hero != nullptr) visit(troop->hero);
}

HeroAI* SiegeHero(const Legion* legion) {
    return legion != nullptr && legion->siege != nullptr ? legion->siege->hero : nullptr;
}

// A lord's skills and library for one battle: its side's records, none cast yet.
void ResetLord(Legion* legion, const LegionData* data) {
    if (legion == nullptr || legion->master == nullptr) return;
    MasterAI* lord = legion->master;
    lord->masterSkills.clear();
    if (data != nullptr && data->masterData != nullptr)
        lord->masterSkills.assign(data->masterData->skills.begin(), data->masterData->skills.end());
    lord->ResetMasterSkillState(static_cast<int>(lord->masterSkills.size()));
    lord->libraryData(data != nullptr ? data->libraryData : nullptr);
}

bool HasPausedState(const BattleVO* record) { return record != nullptr && record->pauseVO.IsPaused(); }

} // namespace

void BattleWorld::StartRoutine() {
    FSM<BattleState>::StartRoutine();
    battleObject_ = BattleUtility::BattleObject();
    BattleUtility::battleSchedular = this;
    state(BattleState::INIT);

    battleTime = GetGameObject()->GetComponent<BattleTime>();
    if (battleTime == nullptr) battleTime = GetGameObject()->AddComponent<BattleTime>();
    battleTime->Seed(battleVO ? battleVO->seed : 1);
    battleTime->ResetTimeStamp();
    BattleUtility::battleTime = battleTime;

    if (battleVO != nullptr && (battleVO->isReplay || battleVO->bSaveReplay)) {
        replayControl = GetGameObject()->GetComponent<ReplayController>();
        if (replayControl == nullptr) replayControl = GetGameObject()->AddComponent<ReplayController>();
        replayControl->SwitchFunction(battleVO->isReplay, legionA, legionB, battleVO->replayVO, battleTime,
                                      battleVO->replayId);
        BattleUtility::replayControl = replayControl;
    }

    InitializeBattleField();

    if (battleVO != nullptr && (battleVO->refHeroInfoA || battleVO->refHeroInfoB) && battleData != nullptr) {
        refTroopControl = GetGameObject()->GetComponent<ReliefTroopController>();
        if (refTroopControl == nullptr)
            refTroopControl = GetGameObject()->AddComponent<ReliefTroopController>();
        refTroopControl->InitializationRef(legionA, legionB, battleVO, battleData->legionA,
                                           battleData->legionB());
    }
    if (OnBattleSchedularStart) OnBattleSchedularStart();
}

void BattleWorld::CleanBattleField() {
    if (board != nullptr) board->Reset();
    if (legionA != nullptr) {
        UnbindIdle(legionA);
        legionA->Destroy();
        legionA = nullptr;
    }
    if (legionB != nullptr) {
        UnbindIdle(legionB);
        legionB->Destroy();
        legionB = nullptr;
    }
}

void BattleWorld::InitializeBattleField() {
    CleanBattleField();
    CleanRevivePoints();
    if (battleData == nullptr || battleVO == nullptr) {
        Core::Debugger::LogError("BattleWorld: no battle data or record to set up the field");
        return;
    }
    battleData->current = 0;
    legionA = BattleCreator::CreateLegion(idleArchorA, battleData->legionA, 0, board, replayControl,
                                          battleVO->heroInfosA, &battleVO->globalEffectsA);
    legionB = BattleCreator::CreateLegion(idleArchorB, battleData->legionB(), 1, board, replayControl,
                                          battleVO->heroInfosB, &battleVO->globalEffectsB);
    MarkPvP(legionA);
    MarkPvP(legionB);
    if (battleVO->battleManager != nullptr) battleVO->battleManager->RegisterBattleWorld(this);
    if (legionB != nullptr) battleVO->battlePointBNpc = legionB->CalculateBattlePoint();
    if (legionA != nullptr) {
        legionA->SetAutoPlay(battleVO->isAutoPlayA);
        legionA->SetPauseOtherAI(true);
    }
    if (legionB != nullptr) {
        legionB->SetAutoPlay(battleVO->isAutoPlayB);
        legionB->SetPauseOtherAI(battleVO->isPvP);
    }
    ResetMasterSkillState();
    SetBattleLoots();
    if (legionA != nullptr) {
        legionA->waitArchor = waitArchorA;
        legionA->SetFollowTransform();
    }
    if (legionB != nullptr) {
        legionB->waitArchor = waitArchorB;
        legionB->SetFollowTransform();
    }
    if (battleData->optionalData != nullptr) {
        LoadOptionalData();
        for (Legion* legion : {legionA, legionB})
            if (legion != nullptr) {
                legion->optionalData = battleData->optionalData;
                legion->current = battleData->current;
            }
    }
    BindIdle(legionA);
    BindIdle(legionB);
    if (OnInitLegionCompete) OnInitLegionCompete();
    if (DevTools::DebugBattle::ComposesLog(Engine::Application::IsDevelopmentBuild()))
        for (const auto& [title, legion] :
             {std::pair{"LegionA: ", legionA}, std::pair{"LegionB: ", legionB}}) {
            DevTools::DebugBattle::Log(title);
            if (legion == nullptr) continue;
            for (const HeroAI* hero : legion->heroes)
                DevTools::DebugBattle::Log(BattleString::ReportHeroAI(*hero));
            if (legion->siege != nullptr && legion->siege->hero != nullptr)
                DevTools::DebugBattle::Log(BattleString::ReportHeroAI(*legion->siege->hero));
        }
    if (replayControl != nullptr) replayControl->SetLegion(legionA, legionB);
}

int BattleWorld::TimeLeft() const { return battleVO != nullptr ? battleVO->timeLeft : 0; }

void BattleWorld::MarkPvP(Legion* legion) {
    if (legion == nullptr || battleVO == nullptr) return;
    const bool pvp = BattleUtility::IsBattlePvP(battleVO->battleType);
    for (HeroAI* hero : legion->heroes) hero->isPvP = pvp;
}

void BattleWorld::BindIdle(Legion* legion) {
    if (legion == nullptr) return;
    idleListeners_.emplace_back(legion,
                                legion->IdleBattle.AddListener([this](bool idle) { BattleIdle(idle); }));
}

void BattleWorld::UnbindIdle(Legion* legion) {
    for (auto it = idleListeners_.begin(); it != idleListeners_.end();) {
        if (it->first == legion) {
            legion->IdleBattle.RemoveListener(it->second);
            it = idleListeners_.erase(it);
        } else {
            ++it;
        }
    }
}

void BattleWorld::Frame() {
    // The world starts in its own first step, like every object, so a battle settled
    // headless from its start steps the same objects as a shown one.
    if (BattleUtility::pause.globalPause != 0 || BattleHolds::Suspended()) return;
    // What the view released since the last frame goes on before the next step.
    BattleHolds::RunReleased();
    if (BattleHolds::Suspended()) return;
    SyncUnitAI();
    Forward();
}

namespace {
// Component::IsActiveAndEnabled with the gone ruled out, inlined: the step asks it of
// every unit in each phase. The component's own flags come first: they share the unit's
// first cache line, so a disabled unit is passed over without reading its own flags or
// its owner.
bool IsSteppable(const BaseAI* unit) {
    if (unit == nullptr || !unit->Enabled() || unit->IsDestroying() || unit->isDestroyed) return false;
    const Engine::GameObject* owner = unit->GetGameObject();
    return owner != nullptr && owner->ActiveInHierarchy();
}

// Drops the gone from `registry` and copies the rest, in order, to `snapshot`, in one pass.
void SnapshotRegistry(std::vector<BaseAI*>& registry, std::vector<BaseAI*>& snapshot) {
    snapshot.clear();
    auto kept = registry.begin();
    for (BaseAI* unit : registry) {
        if (BaseAI::IsNothing(unit)) continue;
        *kept++ = unit;
        snapshot.push_back(unit);
    }
    registry.erase(kept, registry.end());
}
} // namespace

void BattleWorld::Resnapshot() {
    // The snapshot that still holds spares reading every unit in every step. The registries
    // change only through the objects, which count it, or by being cleared, which their
    // sizes show.
    const std::uint64_t marks = Engine::DestroyMarkCount();
    const std::uint64_t changes = BaseAI::RegistryChanges();
    // Units only joined since a snapshot: each join adds one unit at the registry's end and
    // counts one change, and a unit that left, went or was destroyed moved a count without
    // adding one. The snapshot, its awake set and the woken list still hold for the others:
    // half the snapshots of a battle follow the making of a cast alone.
    const std::size_t joined = AllUnits.size() - allUnits.size();
    if (snapshotChanges_ != ~std::uint64_t{0} && marks == snapshotMarks_ &&
        AllUnits.size() > allUnits.size() && changes - snapshotChanges_ == joined &&
        AllLateUnits.size() >= allLateUnits.size()) {
        snapshotChanges_ = changes;
        AdmitJoined();
        return;
    }
    snapshotMarks_ = marks;
    snapshotChanges_ = changes;
    SnapshotRegistry(AllUnits, allUnits);
    SnapshotRegistry(AllLateUnits, allLateUnits);
    lateAllIdle_ = false;
    // Every unit of the snapshot may start from this step on. A unit never stops being
    // started, so only those not started yet are asked in the start phase. The units that
    // may step are those with a step that are enabled now; one enabled later says so
    // through the woken list, keyed by its place in the snapshot.
    unstartedUnits_.clear();
    startsChecked_ = ~std::uint64_t{0};
    awake_.Reset(allUnits.size());
    BaseAI::Woken.clear();
    PlaceUnits(0);
    checkedEnables_ = BaseAI::EnableChanges();
    checkedWakes_ = BaseAI::Wakes();
    checkedMarks_ = marks;
}

void BattleWorld::AdmitJoined() {
    const std::size_t from = allUnits.size();
    allUnits.insert(allUnits.end(), AllUnits.begin() + static_cast<std::ptrdiff_t>(from), AllUnits.end());
    allLateUnits.insert(allLateUnits.end(),
                        AllLateUnits.begin() + static_cast<std::ptrdiff_t>(allLateUnits.size()),
                        AllLateUnits.end());
    lateAllIdle_ = false;
    startsChecked_ = ~std::uint64_t{0};
    awake_.Grow(allUnits.size());
    PlaceUnits(from);
}

void BattleWorld::PlaceUnits(std::size_t from) {
    for (std::size_t i = from; i < allUnits.size(); ++i) {
        BaseAI* unit = allUnits[i];
        unit->startable = true;
        unit->stepOrder = static_cast<int>(i);
        if (!unit->isStarted) unstartedUnits_.push_back(unit);
        if (unit->HasStep() && !unit->Dozing() && IsSteppable(unit)) awake_.Insert(i);
    }
}

void BattleWorld::AdmitWoken() {
    for (BaseAI* unit : BaseAI::Woken) {
        // A unit may still carry its place in an earlier world's snapshot: only this one's counts.
        const auto place = static_cast<std::size_t>(unit->stepOrder);
        if (unit->stepOrder < 0 || place >= allUnits.size() || allUnits[place] != unit || !unit->HasStep() ||
            unit->Dozing())
            continue;
        // One behind the walk's place was passed over in this step, as it was disabled or
        // dozing when its turn came; one ahead of it steps in its turn.
        awake_.Insert(place);
    }
    BaseAI::Woken.clear();
}

void BattleWorld::LogStepFailure(const std::exception& error) const {
    std::string line;
    if (battleVO != nullptr && battleVO->isReplay)
        line = "ReplayId: " + std::to_string(battleVO->replayId) + " ";
    line += "Type: " + std::to_string(battleVO ? battleVO->battleType : 0) +
            " isReplay: " + (battleVO && battleVO->isReplay ? "True" : "False") + " " + error.what();
    Core::Debugger::LogError(line);
}

template <class Walk>
void BattleWorld::GuardSteps(Walk&& walk) {
    // One guard around the whole walk, not one per unit: the walk keeps its place past the
    // unit that failed and goes on from there.
    for (;;) {
        try {
            walk();
            return;
        } catch (const std::exception& error) {
            LogStepFailure(error);
        }
    }
}

void BattleWorld::CheckAwake() {
    AdmitWoken();
    const bool onlyWakes = Engine::DestroyMarkCount() == checkedMarks_ &&
                           BaseAI::EnableChanges() - checkedEnables_ == BaseAI::Wakes() - checkedWakes_;
    checkedWakes_ = BaseAI::Wakes();
    if (onlyWakes) {
        checkedEnables_ = BaseAI::EnableChanges();
        return;
    }
    // A unit that may not step leaves the set, behind the walk's place as ahead of it.
    PlaceBits::Walk walk(awake_, 0);
    for (std::size_t place = walk.Next(); place < awake_.Size(); place = walk.Next())
        if (!IsSteppable(allUnits[place])) awake_.Erase(place);
    checkedEnables_ = BaseAI::EnableChanges();
    checkedMarks_ = Engine::DestroyMarkCount();
}

void BattleWorld::StartUnstartedNow() {
    // One enabled during the pass, after its turn, moves the count on for the next pass. Most
    // units that never start are the behaviours not current: asking them in every step cost
    // more than the rest of the walk.
    startsChecked_ = BaseAI::EnableChanges() - BaseAI::Wakes();
    const std::size_t unstarted = unstartedUnits_.size();
    for (std::size_t i = 0; i < unstarted; ++i) {
        BaseAI* unit = unstartedUnits_[i];
        if (!unit->isStarted && IsSteppable(unit)) unit->StartRoutine();
    }
    // A unit never stops being started.
    std::erase_if(unstartedUnits_, [](const BaseAI* unit) { return unit->isStarted; });
}

void BattleWorld::Forward() {
    BattleUtility::LifeCirclePhase = BattleUtility::StartPhase;
    StartUnstarted();
    BattleUtility::LifeCirclePhase = BattleUtility::UpdatePhase;
    BaseAI::BeginStep();
    // The awake set changes under the walk: the units enabled or woken by a step join it at
    // their places in the snapshot, so each is stepped in its turn when that place is still
    // ahead of the walk; one found disabled leaves it until it is enabled again, one that
    // dozed until it wakes, one found to have no step for good. Units are asked whether they
    // may step only after something was enabled, disabled, woken or destroyed, which is
    // seldom: then all of them, at once.
    std::size_t next = 0; // the first snapshot place the walk has not reached
    GuardSteps([this, &next] {
        // Only the walk changes the counts it was checked at (the check below): it holds them
        // while the units step, where the compiler would read them again after every step it
        // cannot see into. The snapshot does not change within a step, and only the check
        // changes the set ahead of the walk's place (a unit that leaves it in its step leaves
        // behind it), so the walk looks again after a check only.
        BaseAI* const* units = allUnits.data();
        std::uint64_t enables = checkedEnables_;
        std::uint64_t marks = checkedMarks_;
        PlaceBits::Walk walk(awake_, next);
        for (;;) {
            // Before the end is tested: the last unit's step may wake one after it.
            if (BaseAI::EnableChanges() != enables || Engine::DestroyMarkCount() != marks) {
                CheckAwake();
                enables = checkedEnables_;
                marks = checkedMarks_;
                walk.LookAgain(next);
            }
            const std::size_t place = walk.Next();
            if (place >= awake_.Size()) return;
            next = place + 1;
            BaseAI* unit = units[place];
            if (unit->isStarted && !unit->Step()) awake_.Erase(place);
        }
    });
    BaseAI::EndTurns();
    BattleUtility::LifeCirclePhase = BattleUtility::LatePhase;
    // A late step that dozes, may not step or has not started is idle until it is woken or
    // something is enabled or activated (which is how a unit starts, too).
    const std::uint64_t enables = BaseAI::EnableChanges() - BaseAI::Wakes();
    if (!lateAllIdle_ || BaseAI::LateWakes() != lateWakesSeen_ || enables != lateEnablesSeen_) {
        lateWakesSeen_ = BaseAI::LateWakes();
        lateEnablesSeen_ = enables;
        std::size_t late = 0;
        std::size_t idle = 0; // the late steps idle after their turn; a failed one is not
        GuardSteps([this, &late, &idle] {
            // The snapshot changes only between steps. A dozing late step is passed over
            // first: most steps, the auto-cast checks of gauges short of full. One woken or
            // enabled behind the walk moves a count, so the next phase looks again.
            BaseAI* const* units = allLateUnits.data();
            const std::size_t count = allLateUnits.size();
            while (late < count) {
                BaseAI* unit = units[late++];
                const bool steps = !unit->LateDozing() && IsSteppable(unit) && unit->isStarted;
                if (steps) unit->LateStep()->DoLateUpdate();
                if (!steps || unit->LateDozing()) ++idle;
            }
        });
        lateAllIdle_ = idle == allLateUnits.size();
    }
    BattleUtility::LifeCirclePhase = BattleUtility::IdlePhase;
    // Manual casts of a replay land after the step's updates, at the frame they were made.
    if (replayControl != nullptr) replayControl->ApplyDueSteps();
    if (OnStepped) OnStepped();
    // Holds released within the step (headless ones at once) go on after its digest.
    BattleHolds::RunReleased();
}

void BattleWorld::OnStateChange() {
    resultWatch_ = {};
    if (lastState() == BattleState::ENTER) DeleLight();
    switch (state()) {
        case BattleState::INIT:
            if (autoPlay) state(BattleState::ENTER);
            break;
        case BattleState::ENTER:
            if (OnBattleEnter) OnBattleEnter();
            if (legionA != nullptr) legionA->ResetHeroAttackCd();
            if (legionB != nullptr) legionB->ResetHeroAttackCd();
            SetEnemy();
            if (!pause) {
                if (legionA != nullptr) legionA->SetAutoIdle(false);
                if (legionB != nullptr) legionB->SetAutoIdle(false);
            }
            EnterBattleField();
            break;
        case BattleState::READY:
            if (battleData == nullptr)
                Core::Debugger::LogError(
                    "BattleSchedular state == BattleState.READY=================>>>>>>>>>> battleData=null ");
            else
                NotifyBattleReady(battleData->current);
            if (legionA != nullptr) legionA->SetAutoIdle(true);
            if (legionB != nullptr) legionB->SetAutoIdle(true);
            if (autoPlay && !pause) state(BattleState::BATTLE);
            break;
        case BattleState::BATTLE:
            if (battleData == nullptr)
                Core::Debugger::LogError(
                    "BattleSchedular state == BattleState.BATTLE=================>>>>>>>>>> "
                    "battleData=null ");
            else
                NotifyBattleStart(battleData->current);
            InitializeBattleHeroSearch();
            if (refTroopControl != nullptr) refTroopControl->state = ReliefTroopController::Enter;
            break;
        case BattleState::NEXT:
            if (OnBattleNext) OnBattleNext();
            if (legionA == nullptr) {
                Core::Debugger::LogError(
                    "BattleSchedular state == BattleState.NEXT=================>>>>>>>>>> legionA=null ");
                break;
            }
            if (refTroopControl != nullptr) refTroopControl->state = ReliefTroopController::Out;
            legionA->CleanBuffs();
            legionA->MoveToTransform(moveArchorA);
            legionA->SetInvulerable(true);
            break;
        case BattleState::NEXT_LEAVE:
            if (legionA == nullptr) {
                Core::Debugger::LogError(
                    "BattleSchedular state == BattleState.NEXT_LEAVE=================>>>>>>>>>> "
                    "legionA=null ");
                break;
            }
            legionA->MoveToTransform(moveArchorB);
            legionA->SetInvulerable(false);
            break;
        case BattleState::END:
            BattleResultEnd();
            break;
        default:
            break;
    }
    if (OnBattleStateChange) OnBattleStateChange();
}

void BattleWorld::EnterBattleField() {
    if (legionA != nullptr) legionA->MoveToTransform(waitArchorA);
    if (legionB != nullptr) legionB->MoveToTransform(waitArchorB);
}

void BattleWorld::DeleLight() {
    const auto drop = [](HeroAI* hero) {
        if (Engine::GameObject* shown = hero->pushFx.Get()) Engine::GameObject::Destroy(shown);
        hero->pushFx = nullptr;
    };
    for (Legion* legion : {legionA, legionB}) {
        EachTroopHero(legion, drop);
        if (HeroAI* siege = SiegeHero(legion)) drop(siege);
    }
}

void BattleWorld::SetEnemy() {
    if (legionA == nullptr || legionB == nullptr) return;
    legionA->SetEnemey(legionB);
    legionB->SetEnemey(legionA);
}

void BattleWorld::InitializeBattleHeroSearch() {
    for (Legion* legion : {legionA, legionB}) {
        EachTroopHero(legion, [](HeroAI* hero) { hero->Search(); });
        if (HeroAI* siege = SiegeHero(legion)) siege->Search();
    }
}

void BattleWorld::InitializeInitBuff() {
    if (legionA == nullptr || legionB == nullptr) return;
    for (Legion* legion : {legionA, legionB}) {
        for (HeroAI* hero : legion->heroes) hero->SetInitializeInitBuff();
        if (legion->master != nullptr) legion->master->SetInitializeInitBuff();
        if (HeroAI* siege = SiegeHero(legion)) siege->SetInitializeInitBuff();
    }
}

void BattleWorld::OnStateUpdate() {
    if (!BattleUtility::LogicOnly) GetBattleCenter();
    switch (state()) {
        case BattleState::ENTER:
            if (AwayFrom(legionA, waitArchorA) || AwayFrom(legionB, waitArchorB)) return;
            state(pause ? BattleState::READY : BattleState::BATTLE);
            InitializeInitBuff();
            break;
        case BattleState::READY:
            if (!pause) state(BattleState::BATTLE);
            break;
        case BattleState::BATTLE:
            CheckBattleResult();
            DozeWhileUndecided();
            break;
        case BattleState::NEXT:
        case BattleState::NEXT_LEAVE:
            // Side A walks to the next wave as simulation, shown or headless alike, so
            // both runs reach the next wave at the same step.
            if (legionA != nullptr && !(legionA->Arrived() && legionA->CheckHeroFollowArrive())) return;
            if (state() == BattleState::NEXT) {
                state(BattleState::NEXT_LEAVE);
            } else {
                InitializeNextBattle();
                state(BattleState::INIT);
            }
            break;
        case BattleState::BEFORE_END:
            if (battleData != nullptr && battleData->optionalData != nullptr && battleVO != nullptr &&
                battleVO->isInCinema)
                return;
            state(BattleState::END);
            break;
        default:
            break;
    }
}

void BattleWorld::CheckBattleResult() {
    if (battleVO == nullptr || battleData == nullptr) return;
    // Most steps nobody died: the sides stand as the last check found them.
    const ResultWatch watch{legionA, legionB, UnitAI::DeathChanges(), Engine::DestroyMarkCount()};
    if (watch == resultWatch_) return;
    resultWatch_ = {};
    if (Wiped(legionA)) {
        battleVO->resultVO.isWin = false;
        NotifyBattleEnd(false);
        state(BattleState::BEFORE_END);
        SendHarmHp();
        return;
    }
    if (!Wiped(legionB)) {
        resultWatch_ = watch;
        return;
    }
    bool casting = false;
    EachTroopHero(legionA, [&casting](HeroAI* hero) { casting = casting || hero->IsCasting(); });
    if (HeroAI* siege = SiegeHero(legionA)) casting = casting || siege->IsCasting();
    if (casting) {
        Core::Debugger::Log("Hero skill Casting no Compelet!!!!!!!");
        return;
    }
    battleVO->resultVO.isWin = true;
    if (battleData->current < static_cast<int>(battleData->enemeyLegions.size()) - 1) {
        ++battleData->current;
        state(BattleState::NEXT);
        legionA->NotifyBattleNext();
        return;
    }
    NotifyBattleEnd(true);
    SendHarmHp();
    state(BattleState::BEFORE_END);
}

void BattleWorld::DozeWhileUndecided() {
    if (!BattleUtility::LogicOnly || state() != BattleState::BATTLE || _isStateChanged ||
        battleVO == nullptr || battleData == nullptr ||
        !(resultWatch_ == ResultWatch{legionA, legionB, UnitAI::DeathChanges(), Engine::DestroyMarkCount()}))
        return;
    if (std::find(undecided_.begin(), undecided_.end(), this) == undecided_.end()) undecided_.push_back(this);
    UnitAI::WaitForDeathChange(&WakeUndecided);
    Engine::WaitForDestroyMark(&WakeUndecided);
    Doze();
}

void BattleWorld::WakeUndecided() {
    // A wake changes nothing a world reads: no world joins or leaves the list meanwhile.
    for (BattleWorld* world : undecided_) world->Wake();
    undecided_.clear();
}

BattleWorld::~BattleWorld() { std::erase(undecided_, this); }

void BattleWorld::InitializeNextBattle() {
    CleanRevivePoints();
    if (board != nullptr) board->Reset();
    if (legionB != nullptr) {
        UnbindIdle(legionB);
        legionB->Destroy();
        legionB = nullptr;
    }
    if (battleData == nullptr || battleVO == nullptr) return;
    LegionData* wave = battleData->legionB();
    if (auto infos = BattleCreator::CreateHeroInfos(wave, battleVO->enemyLevel))
        battleVO->heroInfosB = std::move(*infos);
    legionB = BattleCreator::CreateLegion(idleArchorB, wave, 1, board, replayControl, battleVO->heroInfosB,
                                          nullptr);
    MarkPvP(legionB);
    if (legionB != nullptr) legionB->SetAutoPlay(battleVO->isAutoPlayB);
    // Each wave's lord is a new one.
    ResetLord(legionB, wave);
    SetBattleLoots();
    if (battleData->optionalData != nullptr) {
        RemoveOptionalData();
        LoadOptionalData();
        if (legionB != nullptr) legionB->optionalData = battleData->optionalData;
        for (Legion* legion : {legionA, legionB})
            if (legion != nullptr) legion->current = battleData->current;
    }
    if (legionB != nullptr) {
        legionB->waitArchor = waitArchorB;
        legionB->SetFollowTransform();
    }
    if (legionA != nullptr) legionA->TranslateToTransform(idleArchorA);
    BindIdle(legionB);
    if (refTroopControl != nullptr) refTroopControl->SetLegion(legionA, legionB);
    if (legionA != nullptr) {
        for (HeroAI* hero : legionA->heroes)
            if (hero->IsAlive()) hero->Idle();
        if (HeroAI* siege = SiegeHero(legionA); siege != nullptr && siege->IsAlive()) siege->Idle();
        // Back in their cells for the next walk onto the field.
        legionA->SetFollowTransform();
    }
    if (replayControl != nullptr) replayControl->SetLegion(legionA, legionB);
}

void BattleWorld::QuickResult(int qrCycles) {
    if (!isStarted) {
        // Asked for before the world's first step: its set-up would undo the decision,
        // so the decision waits for the set-up.
        Engine::Component::StartRoutine(QuickResultAfterSetUp(qrCycles));
        return;
    }
    if (state() == BattleState::END || state() == BattleState::BEFORE_END) return;
    if (battleVO != nullptr && battleVO->isReplay) {
        SetLegionStateIdle(battleVO->resultVO.isWin);
        return;
    }
    _qrCycles = battleVO != nullptr && battleVO->quicklyFrame >= 1 ? battleVO->quicklyFrame : qrCycles;
    Engine::Component::StartRoutine(DoQuickResult());
}

Engine::Routine BattleWorld::QuickResultAfterSetUp(int qrCycles) {
    while (!isStarted) co_await Engine::NextFrame{};
    QuickResult(qrCycles);
}

Engine::Routine BattleWorld::DoQuickResult() {
    co_await Engine::EndOfFrame{};
    SettleHeadless();
}

int BattleWorld::SettleHeadless() {
    const auto started = std::chrono::steady_clock::now();
    BattleUtility::LogicOnly = true;
    pause = false;
    for (Legion* legion : {legionA, legionB}) {
        if (legion == nullptr) continue;
        if (legion->master != nullptr) legion->master->autoPlay = true;
        if (legion->siege != nullptr && legion->siege->hero != nullptr) legion->siege->hero->autoPlay = true;
        for (Troop* troop : legion->troops) {
            if (troop->hero != nullptr) troop->hero->autoPlay = true;
            // Nobody watches the soldiers of a settled battle.
            if (troop->soldiers != nullptr) troop->soldiers->DisableDelegate();
        }
    }
    // No view waits any more: what the shown battle held goes on now.
    BattleHolds::ReleaseAll();
    BattleHolds::RunReleased();
    int i = 0;
    for (; i < _qrCycles; ++i) {
        if (state() == BattleState::END) break;
        SyncUnitAI();
        Forward();
    }
    // A budget that ends before the fight is decided, in the fight or between waves or
    // before it, is a loss of side A, so the end is always reported.
    if (state() != BattleState::END && state() != BattleState::BEFORE_END) SetLegionStateIdle(false);
    if (HasPausedState(battleVO)) Core::Debugger::LogError("battleVO.pauseVO.IsPaused() == true");
    BattleUtility::LogicOnly = false;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Core::Debugger::Log("Simulation Complete in " + std::to_string(i) + " loops using " +
                        std::to_string(seconds) + "s");
    return i;
}

void BattleWorld::SetLegionStateIdle(bool iswin) {
    for (Legion* legion : {legionA, legionB}) {
        if (legion == nullptr) continue;
        legion->state(UnitState::IDLE);
        for (Troop* troop : legion->troops)
            if (troop->hero != nullptr && troop->hero->IsAlive()) {
                troop->hero->state(UnitState::IDLE);
                troop->hero->Idle();
            }
        if (HeroAI* siege = SiegeHero(legion); siege != nullptr && siege->IsAlive()) siege->Idle();
    }
    if (battleVO != nullptr) battleVO->resultVO.isWin = iswin;
    state(BattleState::BEFORE_END);
}

void BattleWorld::QuickFail() {
    if (state() == BattleState::END || state() == BattleState::BEFORE_END) return;
    if (legionA != nullptr) legionA->StopLegion();
    if (legionB != nullptr) legionB->StopLegion();
    if (battleVO != nullptr) battleVO->resultVO.isWin = false;
    state(BattleState::BEFORE_END);
}

void BattleWorld::LegionsCollect(std::vector<BaseAI*>& list, bool pausing, bool includeMaster) {
    for (Legion* legion : {legionA, legionB}) {
        if (legion == nullptr) continue;
        if (pausing)
            legion->GetPaused(list, includeMaster, true);
        else
            legion->GetResumed(list, includeMaster);
    }
}

void BattleWorld::GlobalPause(int type) {
    const std::uint32_t old = BattleUtility::pause.globalPause;
    BattleUtility::pause.GlobalPause(type);
    BattleUtility::pause.PauseTime(type);
    std::vector<BaseAI*> units;
    LegionsCollect(units, true, true);
    for (BaseAI* unit : units)
        if (auto* ai = unit->AsUnit()) ai->Pause();
    if (battleTime != nullptr) battleTime->Pause();
    if (battleVO != nullptr) {
        battleVO->isBackground = true;
        if (old == 0 && battleVO->OnPause) battleVO->OnPause();
    }
}

void BattleWorld::GlobalResume(int type) {
    BattleUtility::pause.GlobalResume(type);
    BattleUtility::pause.ResumeTime(type);
    if (BattleUtility::pause.globalPause != 0) return;
    std::vector<BaseAI*> units;
    LegionsCollect(units, false, true);
    for (BaseAI* unit : units)
        if (auto* ai = unit->AsUnit()) {
            ai->Resume();
            if (BattleUtility::pause.CheckPause(ai->uniqueId)) ai->Pause();
        }
    if (battleTime != nullptr) battleTime->Resume();
    if (battleVO != nullptr) {
        battleVO->isBackground = false;
        if (battleVO->OnResume) battleVO->OnResume();
    }
}

void BattleWorld::SetInCinema(bool on) {
    if (battleVO != nullptr) battleVO->isInCinema = on;
    if (battleTime != nullptr) battleTime->isIncinema = on;
}

void BattleWorld::IdleBeforeBattle(bool idle) {
    if (battleTime != nullptr) {
        if (idle)
            battleTime->Pause();
        else
            battleTime->Resume();
    }
    BattleIdle(idle);
}

int BattleWorld::ReliefLevel(const BattleVO* battle, int side) {
    if (battle == nullptr) return 0;
    // Side A's heroes come at the player's level; the other side's at its player's, or at
    // the enemy level of a battle against no player.
    if (side == 0) return battle->playerA != nullptr ? battle->playerA->level : 0;
    return battle->playerB != nullptr ? battle->playerB->level : battle->enemyLevel;
}

HeroAI* BattleWorld::AddTroopToLegion(UnitAI* legionUnit, const TroopData* troop, int order,
                                      std::shared_ptr<HeroInfo> holder) {
    Legion* legion = legionUnit == legionA ? legionA : legionUnit == legionB ? legionB : nullptr;
    if (legion == nullptr || troop == nullptr || troop->heroData == nullptr) return nullptr;
    const int level = ReliefLevel(battleVO, legion->side);
    // A hero who joins late is cast by hand like the others: its casts go into the replay too.
    HeroAI* hero =
        holder
            ? legion->AddTroopToLegion(*troop, order, BattleUtility::replayControl, true, std::move(holder))
            : legion->AddTroopToLegion(*troop, order, level, BattleUtility::replayControl, true);
    if (hero == nullptr) return nullptr;
    hero->isPvP = battleVO != nullptr && BattleUtility::IsBattlePvP(battleVO->battleType);
    legion->SetEnemey(static_cast<UnitAI*>(hero));
    for (Legion* enemy : legion->enemyLegions) enemy->SetEnemey(legion);
    hero->SetInitializeInitBuff();
    hero->NotifyHeroEnter();
    if (OnReliefHeroAdded) OnReliefHeroAdded(*hero);
    return hero;
}

const OptionalData* BattleWorld::OptionalDataOf(const UnitAI* legion) const {
    for (const Legion* side : {legionA, legionB})
        if (side != nullptr && side == legion) return side->optionalData;
    return nullptr;
}

int BattleWorld::PauseBattle(int type, bool pauseTime) {
    const bool already = battleVO != nullptr && battleVO->pauseVO.IsPaused();
    if (battleVO != nullptr) battleVO->pauseVO.SetState(type, true);
    BattleUtility::pause.PauseTime(type);
    Core::Debugger::Log(" =========================> Paused by " + std::to_string(type));
    if (pauseTime && battleTime != nullptr) battleTime->Pause();
    // A pause over another gets its own id too: each holder releases only its own, and the
    // units go on once the last is released, whichever order they come in.
    if (already) return BattleUtility::pause.Pause({});
    return PauseAllUnits(true, {});
}

void BattleWorld::ResumeBattle(int type, int id) {
    if (battleVO != nullptr) battleVO->pauseVO.SetState(type, false);
    BattleUtility::pause.ResumeTime(type);
    BattleUtility::pause.Resume(id);
    if (battleVO != nullptr && battleVO->pauseVO.IsPaused()) return;
    if (battleTime != nullptr) battleTime->Resume();
    Resume(id);
}

int BattleWorld::PauseAllUnits(bool includeMaster, const std::vector<BaseAI*>& excepts) {
    std::vector<BaseAI*> units;
    LegionsCollect(units, true, includeMaster);
    std::erase_if(units, [&excepts](BaseAI* unit) {
        return std::find(excepts.begin(), excepts.end(), unit) != excepts.end();
    });
    const int id = BattleUtility::pause.Pause(units);
    for (BaseAI* unit : units)
        if (auto* ai = unit->AsUnit(); ai != nullptr && BattleUtility::pause.CheckPause(ai->uniqueId))
            ai->Pause();
    return id;
}

void BattleWorld::Resume(int id) {
    BattleUtility::pause.Resume(id);
    std::vector<BaseAI*> units;
    LegionsCollect(units, false, true);
    for (BaseAI* unit : units)
        if (auto* ai = unit->AsUnit(); ai != nullptr && !BattleUtility::pause.CheckPause(ai->uniqueId))
            ai->Resume();
}

Engine::Vector3 BattleWorld::GetRevivePoint(int side) {
    std::vector<RevivepointData>& points = side != 0 ? enemyRevivePoints : myRevivePoints;
    if (points.empty()) return {};
    RevivepointData* free = nullptr;
    for (RevivepointData& point : points)
        if (!point.isUse) {
            free = &point;
            break;
        }
    if (free == nullptr) {
        ClearNowReviveKey(points);
        free = &points.front();
    }
    free->isUse = true;
    return board != nullptr ? board->CoordToPosition({free->row, free->col}) : Engine::Vector3{};
}

void BattleWorld::ClearNowReviveKey(std::vector<RevivepointData>& points) {
    for (RevivepointData& point : points) point.isUse = false;
}

void BattleWorld::CleanRevivePoints() {
    ClearNowReviveKey(myRevivePoints);
    ClearNowReviveKey(enemyRevivePoints);
}

void BattleWorld::NotifyBattleReady(int currentBattle) {
    if (legionA != nullptr) legionA->NotifyBattleReady(currentBattle);
    if (legionB != nullptr) legionB->NotifyBattleReady(currentBattle);
}

void BattleWorld::NotifyBattleStart(int currentBattle) {
    if (legionA != nullptr) legionA->NotifyBattleStart(currentBattle);
    if (legionB != nullptr) legionB->NotifyBattleStart(currentBattle);
}

void BattleWorld::NotifyBattleEnd(bool isWin) {
    if (legionA != nullptr) legionA->NotifyBattleEnd(isWin);
    if (legionB != nullptr) legionB->NotifyBattleEnd(!isWin);
}

void BattleWorld::SendHarmHp() {
    if (battleVO == nullptr || battleVO->config == nullptr || !battleVO->config->sendHarmHp() ||
        legionB == nullptr)
        return;
    double consumed = 0.0;
    double max = 0.0;
    EachTroopHero(legionB, [&](HeroAI* hero) {
        consumed += hero->hpMax - hero->hp;
        max += hero->hpMax;
    });
    battleVO->resultVO.bossConsumeHp = consumed;
    battleVO->resultVO.bossMaxHp = max;
}

int BattleWorld::CalculateBattleStar() const {
    int dead = 0;
    if (legionA != nullptr)
        for (const Troop* troop : legionA->troops)
            if (troop->hero != nullptr && troop->hero->state() == UnitState::DIE && !troop->hero->isRelief)
                ++dead;
    return dead > 1 ? 1 : dead == 1 ? 2 : 3;
}

void BattleWorld::SetBattleLoots() {
    if (battleVO == nullptr || !battleVO->lootVO || battleData == nullptr ||
        battleData->enemeyLegions.empty() || legionB == nullptr || legionB->troops.empty())
        return;
    const BattleLootVO& loot = *battleVO->lootVO;
    // Only which enemy shows how many coins: the device clock's generator, never the battle's.
    std::mt19937 display(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    auto uniform = [&display](int low, int high) {
        return std::uniform_int_distribution<int>(low, high - 1)(display);
    };
    const int n = static_cast<int>(legionB->troops.size());
    const int w = static_cast<int>(battleData->enemeyLegions.size());
    const int s = loot.heroSilver;
    const int b = s >= 1 ? s / w : 0;
    int c = battleData->current == w - 1 ? s - b * (w - 1) : b;
    if (s > 0 || loot.bossSilver > 0) {
        const int m = c / n;
        for (Troop* troop : legionB->troops) {
            HeroAI* hero = troop->hero;
            if (hero->heroId == loot.bossId) {
                hero->lootSilver = loot.bossSilver;
                continue;
            }
            const int d = m >= 51 ? uniform(50, m) : m;
            if (d < c) {
                hero->lootSilver = d;
                c -= d;
            } else {
                hero->lootSilver = c;
                c = 0;
            }
        }
        if (c > 0) legionB->troops[static_cast<std::size_t>(uniform(0, n))]->hero->lootSilver += c;
    }
    if (battleData->current < static_cast<int>(loot.battleLoots.size())) {
        for (const auto& [index, items] : loot.battleLoots[static_cast<std::size_t>(battleData->current)]) {
            if (index < 0 || index >= n) {
                Core::Debugger::LogWarning("SetBattleLoots: troop " + std::to_string(index) +
                                           " is not among the " + std::to_string(n) + " troops of the wave");
                continue;
            }
            HeroAI* hero = legionB->troops[static_cast<std::size_t>(index)]->hero;
            hero->loots.assign(items.begin(), items.end());
        }
    }
}

void BattleWorld::ResetMasterSkillState() {
    if (battleData == nullptr) return;
    ResetLord(legionA, battleData->legionA);
    ResetLord(legionB, battleData->legionB());
}

void BattleWorld::LoadOptionalData() {
    if (battleData == nullptr || battleData->optionalData == nullptr) return;
    // Cut-scene entries attach headless too, so both runs hold at the same steps.
    for (EffectEntry& entry : battleData->optionalData->effectEntries)
        if (entry.SceneIndex == battleData->current && entry.triggerTarget != TriggerTarget::ReliefHero)
            AddEffectData(entry);
}

bool BattleWorld::IsPvPBattle() const { return battleVO != nullptr && battleVO->isPvP; }
bool BattleWorld::IsReplay() const { return battleVO != nullptr && battleVO->isReplay; }

void BattleWorld::AddEffectData(EffectEntry& entry) {
    if (entry.effectData != nullptr && entry.effectData->occasion == EffectOccasion::BeforeBattle)
        pause = true;
    UnitAI* related =
        GetRelatedHero(entry.triggerHeroId, entry.triggerHeroSide, static_cast<int>(entry.triggerTarget));
    HeroAI* hero = related != nullptr ? related->AsHero() : nullptr;
    if (hero == nullptr) {
        Core::Debugger::Log("You didn't specific a related hero!");
        return;
    }
    std::vector<EffectEntry*> one{&entry};
    hero->AddEffectEntries(&one);
}

void BattleWorld::RemoveOptionalData() {
    if (battleData == nullptr || battleData->optionalData == nullptr) return;
    for (EffectEntry& entry : battleData->optionalData->effectEntries) {
        if (battleData->current != entry.SceneIndex + 1) continue;
        UnitAI* related =
            GetRelatedHero(entry.triggerHeroId, entry.triggerHeroSide, static_cast<int>(entry.triggerTarget));
        HeroAI* hero = related != nullptr ? related->AsHero() : nullptr;
        if (hero == nullptr) {
            Core::Debugger::Log("You didn't specific a related hero!");
            continue;
        }
        std::vector<EffectEntry*> one{&entry};
        hero->RemoveEffectEntries(&one);
    }
}

UnitAI* BattleWorld::GetRelatedHero(int heroId, int heroSide, int triggerTarget) const {
    if (legionA == nullptr || legionB == nullptr) {
        Core::Debugger::Log("There is no legion found!");
        return nullptr;
    }
    Legion* legion = heroSide != 0 ? legionB : legionA;
    if (triggerTarget == static_cast<int>(TriggerTarget::Master)) return legion->master;
    for (HeroAI* hero : legion->heroes)
        if (hero->heroId == heroId) return hero;
    return nullptr;
}

void BattleWorld::GetBattleCenter() {
    if (battleCenter == nullptr || legionA == nullptr) return;
    const Legion* other = nullptr;
    if (state() == BattleState::BATTLE || state() == BattleState::ENTER)
        other = legionB;
    else if (state() == BattleState::NEXT || state() == BattleState::NEXT_LEAVE)
        other = legionA;
    if (other == nullptr) return;
    Engine::Vector3 center = battleCenter->Position();
    center.x = (legionA->edgePositionAlive(true).x + other->edgePositionAlive(false).x) * 0.5f;
    battleCenter->SetPosition(center);
}

void BattleWorld::BattleResultEnd() {
    if (battleData != nullptr) battleData->optionalData = nullptr;
    if (battleVO == nullptr) return;
    if (battleVO->resultVO.isWin) battleVO->resultVO.star = CalculateBattleStar();
    if (battleVO->bSaveReplay && replayControl != nullptr)
        battleVO->replayVO = replayControl->PackReplayStepsToBattleVO();
    if (battleVO->OnBattleEnd) battleVO->OnBattleEnd();
}

void BattleWorld::OnDestroy() {
    OnBattleSchedularStart = nullptr;
    OnInitLegionCompete = nullptr;
    OnReliefHeroAdded = nullptr;
    // The legions may already be gone when the whole scene goes: they are not asked to
    // unbind, their listeners just fall silent.
    *alive_ = false;
    idleListeners_.clear();
    if (battleTime != nullptr) battleTime->isStart = false;
    battleVO = nullptr;
    // The battle's skill and effect objects live under its root: they go with the battle.
    if (Engine::GameObject* root = battleObject_.Get()) Engine::Object::Destroy(root);
    if (BattleUtility::battleSchedular == this) BattleUtility::battleSchedular = nullptr;
    if (BattleUtility::replayControl == replayControl) BattleUtility::replayControl = nullptr;
    FSM<BattleState>::OnDestroy();
}

} // namespace Vek::Module::Battle
