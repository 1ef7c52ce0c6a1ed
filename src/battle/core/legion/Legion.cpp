/*
 * Runs one side of a battle as a single unit: it holds the side's troops, heroes, siege troop and
 * lord, moves them as a formation and passes battle events, flags and pause requests on to them.
 * StartRoutine builds totalTroops, the troops with the siege troop at the end, which many of these
 * calls walk, and it empties enemyLegions, so SetEnemey belongs after it. SetEnemey and
 * AddTroopToLegion then copy enemy and ally lists into the units, and those copies do not follow
 * later changes by themselves. Destroy undoes the listeners and the links between legions before
 * the lists are forgotten.
 */
#include "battle/core/legion/Legion.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/ai/units/TroopSoldiers.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/layout/Formation.h"
#include "battle/core/legion/BattleCreator.h"
#include "battle/core/legion/ReplayController.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/Troop.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Battle {

namespace {

// Accepts null, so callers can pass siege straight in without checking that the side has one.
bool Alive(const Troop* troop) {
    return troop != nullptr && troop->hero != nullptr && troop->hero->IsAlive();
}

// Distance on the ground only; height is left out. From (0, 5, 0) to (3, 0, 4) the gap is 5,
// whatever the two y values are.
float Gap(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// A walk counts as done this close to its end: the last step of a walk lands within
// rounding of the point, not always on it.
constexpr float kArrived = 0.01f;

} // namespace

Legion::Legion() = default;
Legion::~Legion() = default;

// The legion owns the Troop; troops, totalTroops, troopDic and siege hold plain pointers. The
// returned pointer stays good while ownedTroops_ grows, because only the unique_ptr moves and not
// the Troop. Destroy does not empty ownedTroops_.
Troop* Legion::AdoptTroop(std::unique_ptr<Troop> troop) {
    ownedTroops_.push_back(std::move(troop));
    return ownedTroops_.back().get();
}

// The counterpart of the Doze call in DoUpdate: a legion that went to doze with no change pending
// has to be woken whenever its state is set.
void Legion::state(UnitState value) {
    UnitAI::state(value);
    Wake();
}

void Legion::DoUpdate() {
    UnitAI::DoUpdate();
    // Read after the base update, so a state change raised during that update still keeps the
    // legion from dozing.
    if (!_isStateChanged) Doze();
}

void Legion::StartRoutine() {
    UnitAI::StartRoutine();
    // Keyed by the hero's id: if two troops carry the same id, the later one in the list takes the
    // entry.
    for (Troop* troop : troops)
        if (troop->hero != nullptr && troop->hero->unitData != nullptr)
            troopDic[troop->hero->unitData->heroId] = troop;
    for (HeroAI* hero : heroes) {
        // Attacks of the heroes it started with feed the lord's gauge.
        const Engine::ListenerId id = hero->OnAttack.AddListener([this](UnitAI*) {
            // The lord is looked up when the attack happens, not when the listener is added. A
            // lord without a record adds 0 to the gauge.
            if (master != nullptr) master->ChangeGauge(master->unitData ? master->unitData->mpAtk : 0.0f);
        });
        // The listener captures this legion, so the hero and listener id are kept for Destroy to
        // remove it; otherwise an attack after that would call into a legion that is gone.
        attackListeners_.emplace_back(hero, id);
    }
    enemyLegions.clear();
    // Rebuilt from troops rather than appended to, so a second run does not list a troop twice.
    totalTroops = troops;
    if (siege != nullptr) totalTroops.push_back(siege);
}

// Makes the hero's attribute holder itself, gives it the level and passes it to the overload
// below. Returns null without hero data, or when no holder with attributes can be made; the second
// case is logged.
HeroAI* Legion::AddTroopToLegion(const TroopData& troopdata, int formationCellId, int level,
                                 ReplayController* replayControl, bool isRelief) {
    if (troopdata.heroData == nullptr) return nullptr;
    std::shared_ptr<HeroInfo> holder = HeroInfo::CreateInstance(troopdata.heroData->heroId, true);
    if (!holder || !holder->heroProp) {
        Core::Debugger::LogError("AddTroopToLegion " + std::string(troopdata.Name()) + ": no hero holder");
        return nullptr;
    }
    holder->heroProp->level = level;
    return AddTroopToLegion(troopdata, formationCellId, replayControl, isRelief, std::move(holder));
}

// Builds a troop at a formation cell and ties it into a legion that may already be fighting. All
// checks come before the first change, so a null result leaves the legion as it was. The attack
// listener that feeds the lord's gauge is not added here.
HeroAI* Legion::AddTroopToLegion(const TroopData& troopdata, int formationCellId,
                                 ReplayController* replayControl, bool isRelief,
                                 std::shared_ptr<HeroInfo> heroInfo) {
    if (troopdata.heroData == nullptr || !heroInfo) return nullptr;
    FormationCell* cell = Cell(formationCellId);
    if (cell == nullptr) {
        Core::Debugger::LogError("AddTroopToLegion " + std::string(troopdata.Name()) +
                                 ": the formation has no cell " + std::to_string(formationCellId));
        return nullptr;
    }
    const Engine::Vector3 at = cell->Position();
    Core::Debugger::Log("------------->" + std::to_string(formationCellId) + "    " +
                        std::to_string(cell->row) + "    " + std::to_string(cell->col) + "     (" +
                        std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) +
                        ")");
    // CreateTroop receives the holder only by reference, so the legion keeps a share of it here;
    // otherwise it could be freed when the caller lets go.
    addedHolders_.push_back(heroInfo);
    Troop* troop = BattleCreator::CreateTroop(cell->GetGameObject(), troopdata, side, board, *this, *heroInfo,
                                              &globalEffects, heroInfo->id);
    troop->legion = this;
    troop->followCell = cell->GetGameObject();
    HeroAI* hero = troop->hero;
    hero->formaitonCell = formationCellId;
    // Has to run before the hero joins heroes: the newcomer copies the flag of the first hero, and
    // isRelief counts only when there is no other hero yet.
    hero->pauseOthersAI = heroes.empty() ? isRelief : heroes.front()->pauseOthersAI;
    troops.push_back(troop);
    totalTroops.push_back(troop);
    // The place in troops, counted from 0: joining a side of three makes the list four long and
    // the index 3. It is independent of formationCellId.
    hero->heroIndex = static_cast<int>(troops.size()) - 1;
    heroes.push_back(hero);
    troopDic[troopdata.heroData->heroId] = troop;
    hero->master = master;
    RegisterToReplayControl(replayControl, hero);
    // Taken after the newcomer was added, so every hero's ally list, its own included, contains
    // it.
    const std::vector<UnitAI*> allies(heroes.begin(), heroes.end());
    alliances = allies;
    for (HeroAI* own : heroes) {
        own->autoPlay = heroes.front()->autoPlay;
        own->alliances = allies;
    }
    if (master != nullptr) {
        master->enemies = enemies;
        master->alliances = allies;
    }
    if (siege != nullptr && siege->hero != nullptr) {
        siege->hero->enemies = enemies;
        siege->hero->alliances = allies;
    }
    return hero;
}

// Points this side at the given legion; the other side needs its own call. The enemy list is
// replaced, not extended, and is a copy, so heroes who join the enemy later are missing until this
// is called again. enemyLegions, by contrast, collects each legion once.
void Legion::SetEnemey(Legion* enemeyLegion) {
    if (enemeyLegion == nullptr) return;
    enemies.assign(enemeyLegion->heroes.begin(), enemeyLegion->heroes.end());
    const std::vector<UnitAI*> allies(heroes.begin(), heroes.end());
    // The legion sees its own side as its units do (cut-scenes pick heroes through it).
    alliances = allies;
    auto arm = [&](UnitAI* unit) {
        unit->enemies = enemies;
        unit->alliances = allies;
        unit->master = master;
        unit->searchType = SearchType::CHESSBOARD;
    };
    for (HeroAI* hero : heroes) arm(hero);
    if (siege != nullptr && siege->hero != nullptr) arm(siege->hero);
    SetMasterPosition();
    if (std::find(enemyLegions.begin(), enemyLegions.end(), enemeyLegion) == enemyLegions.end())
        enemyLegions.push_back(enemeyLegion);
}

// Gathers the heroes of all the legions recorded so far into one unit's enemy list, where the
// other overload uses just one legion. With two recorded legions of 3 and 5 heroes the unit gets 8
// enemies.
void Legion::SetEnemey(UnitAI* hero) {
    if (hero == nullptr) return;
    hero->enemies.clear();
    for (Legion* enemy : enemyLegions)
        hero->enemies.insert(hero->enemies.end(), enemy->heroes.begin(), enemy->heroes.end());
    hero->searchType = SearchType::CHESSBOARD;
}

// Puts the lord at the formation's centre, turned like the legion, and refreshes its enemy and
// ally lists from the current ones.
void Legion::SetMasterPosition() {
    if (master == nullptr) return;
    master->enemies = enemies;
    master->alliances.assign(heroes.begin(), heroes.end());
    master->GetGameObject()->SetPosition(centerPosition());
    master->GetGameObject()->SetLocalEulerAngles(GetGameObject()->LocalEulerAngles());
}

// Accepts a null controller or unit, so callers can pass a missing lord as it is. A controller
// that reports isReplayer is left alone, here and when removing.
void Legion::RegisterToReplayControl(ReplayController* replay, UnitAI* unit) {
    if (replay == nullptr || unit == nullptr || replay->isReplayer()) return;
    replay->Listen(*unit);
}

void Legion::RemoveFromReplayControl(ReplayController* replay, UnitAI* unit) {
    if (replay == nullptr || unit == nullptr || replay->isReplayer()) return;
    replay->Unlisten(*unit);
}

void Legion::RegisterOrRemoveFromReplayControl(ReplayController* replay, bool regist) {
    auto apply = [&](UnitAI* unit) {
        if (regist)
            RegisterToReplayControl(replay, unit);
        else
            RemoveFromReplayControl(replay, unit);
    };
    for (HeroAI* hero : heroes) apply(hero);
    apply(master);
    if (siege != nullptr) apply(siege->hero);
}

// The order matters: replay and attack listeners go first, while heroes, siege and master can
// still be reached, then the objects, then the lists, and the legion's own object last.
void Legion::Destroy() {
    if (BattleUtility::replayControl != nullptr)
        RegisterOrRemoveFromReplayControl(BattleUtility::replayControl, false);
    for (auto& [hero, id] : attackListeners_) hero->OnAttack.RemoveListener(id);
    attackListeners_.clear();
    // totalTroops holds the siege troop too. While it is empty, as before StartRoutine, the plain
    // troop list is used instead.
    for (Troop* troop : totalTroops.empty() ? troops : totalTroops) {
        if (troop->hero != nullptr) {
            if (troop->hero->chess != nullptr) troop->hero->chess->Destroy();
            Engine::Object::Destroy(troop->hero->GetGameObject());
        }
        if (troop->object != nullptr) Engine::Object::Destroy(troop->object);
    }
    troops.clear();
    totalTroops.clear();
    heroes.clear();
    siege = nullptr;
    // Takes this legion out of its enemies' lists, so that their SetEnemey for a single unit does
    // not walk a destroyed legion.
    for (Legion* enemy : enemyLegions) std::erase(enemy->enemyLegions, this);
    enemyLegions.clear();
    if (master != nullptr) Engine::Object::Destroy(master->GetGameObject());
    master = nullptr;
    Engine::Object::Destroy(GetGameObject());
}

Engine::Vector3 Legion::centerPosition() const {
    return formation != nullptr ? formation->centerPosition() : GetGameObject()->Position();
}

// Averages the positions of the living heroes, without the siege troop: heroes at x 2 and x 6 give
// x 4. With nobody alive it returns the formation's centre, which also avoids dividing by zero.
Engine::Vector3 Legion::centerPositionAlive() const {
    Engine::Vector3 sum;
    int alive = 0;
    for (const Troop* troop : troops)
        if (Alive(troop)) {
            sum = sum + troop->hero->GetGameObject()->Position();
            ++alive;
        }
    if (alive == 0) return centerPosition();
    return sum * (1.0f / static_cast<float>(alive));
}

Engine::Vector3 Legion::edgePositionAlive(bool isLeft) const {
    if (troops.empty()) return {};
    Engine::Vector3 edge = troops.front()->hero->GetGameObject()->Position();
    for (const Troop* troop : troops) {
        if (!Alive(troop)) continue;
        const Engine::Vector3 at = troop->hero->GetGameObject()->Position();
        if (isLeft ? at.x < edge.x : at.x > edge.x) edge = at;
    }
    return edge;
}

// Returns null without a formation or for an order outside its cells. A formation of 30 cells has
// orders 0 to 29, so the siege order 32 finds none there.
FormationCell* Legion::Cell(int order) const {
    if (formation == nullptr || order < 0 || static_cast<std::size_t>(order) >= formation->cells.size())
        return nullptr;
    return formation->cells[static_cast<std::size_t>(order)];
}

namespace {
// The cell a troop stands in: its order in the troop list, 32 for the siege troop.
constexpr int kLegionSiegeCell = 32;
} // namespace

// Moves the side at once, without walking. Any walk is ended first, so Arrived reports true
// afterwards.
void Legion::TranslateToTransform(Engine::GameObject* target) {
    if (target == nullptr) return;
    SetTransform(target);
    moving_ = false;
    Idle();
    const Engine::Vector3 forward = GetGameObject()->LocalEulerAngles();
    auto jump = [&](Troop* troop, int order) {
        if (!Alive(troop)) return;
        troop->SetHeroForward(forward);
        if (FormationCell* cell = Cell(order)) troop->hero->GetGameObject()->SetPosition(cell->Position());
        if (troop->soldiers != nullptr) troop->soldiers->PlaceAtCells();
    };
    // The cell is chosen by place in the troop list, not by the hero's formaitonCell, which
    // MoveToAppearances uses.
    for (std::size_t i = 0; i < troops.size(); ++i) jump(troops[i], static_cast<int>(i));
    jump(siege, kLegionSiegeCell);
}

void Legion::MoveToTransform(Engine::GameObject* target) {
    if (target == nullptr) return;
    Core::Debugger::Log(GetGameObject()->Name() + " MoveToTransform " + target->Name());
    // Turned before the walk starts, because the facing handed to the troops below is read back
    // from the legion's own angles.
    GetGameObject()->SetLocalEulerAngles(target->LocalEulerAngles());
    MoveTo(target->Position());
    moving_ = true;
    const Engine::Vector3 forward = GetGameObject()->LocalEulerAngles();
    // Troops pushed into their new places show the bundle's push visual.
    const FxData* push =
        BattleUtility::bundleData() != nullptr ? BattleUtility::bundleData()->pushFxData() : nullptr;
    for (Troop* troop : totalTroops) {
        if (!Alive(troop)) continue;
        troop->SetHeroForward(forward);
        troop->MoveToFollowTransform();
        if (push != nullptr) troop->hero->pushFx = BattlePresenter::Current().Visual(push, *troop->hero);
    }
}

void Legion::SetFollowTransform() {
    const Engine::Vector3 forward = GetGameObject()->LocalEulerAngles();
    auto follow = [&](Troop* troop, int order) {
        if (troop == nullptr) return;
        troop->SetHeroForward(forward);
        FormationCell* cell = Cell(order);
        // Set for fallen troops too, though only living ones start walking. A troop without a cell
        // gets null, which CheckHeroFollowArrive skips.
        troop->followCell = cell ? cell->GetGameObject() : nullptr;
        if (Alive(troop)) troop->MoveToFollowTransform();
    };
    for (std::size_t i = 0; i < troops.size(); ++i) follow(troops[i], static_cast<int>(i));
    follow(siege, kLegionSiegeCell);
}

void Legion::MoveToAppearances(Engine::GameObject* target) {
    if (target == nullptr) return;
    // The legion is placed at the target at once and only the heroes walk. With the same point
    // stored as the goal, Arrived measures a gap of 0 and says nothing about heroes still on their
    // way.
    moveToPosition = target->Position();
    GetGameObject()->SetPosition(target->Position());
    const Engine::Vector3 forward = GetGameObject()->LocalEulerAngles();
    for (Troop* troop : totalTroops) {
        if (!Alive(troop)) continue;
        troop->SetHeroForward(forward);
        if (FormationCell* cell = Cell(troop->hero->formaitonCell)) troop->hero->MoveTo(cell->Position());
    }
}

// Fallen troops and those without a follow cell do not hold the side back, and an empty list
// counts as arrived. The tolerance of 0.1 is wider than the one in Arrived.
bool Legion::CheckHeroFollowArrive() const {
    for (const Troop* troop : totalTroops) {
        if (!Alive(troop) || troop->followCell == nullptr) continue;
        if (Gap(troop->hero->GetGameObject()->Position(), troop->followCell->Position()) > 0.1f) return false;
    }
    return true;
}

// A legion that is not walking counts as arrived, also when StopLegion halted it short of its
// goal. While moving_ is set the gap decides: 0.008 left is done, 0.02 is not.
bool Legion::Arrived() const {
    return !moving_ || Gap(GetGameObject()->Position(), moveToPosition) <= kArrived;
}

void Legion::StopLegion() {
    moving_ = false;
    Idle();
    for (Troop* troop : totalTroops)
        if (Alive(troop)) troop->hero->Idle();
}

void Legion::NotifyBattleReady(int currentBattle) {
    (void)currentBattle;
    if (master != nullptr) master->NobifyBattleReady(current);
    for (Troop* troop : totalTroops)
        if (troop->hero != nullptr) troop->hero->NobifyBattleReady(current);
}

void Legion::NotifyBattleStart(int currentBattle) {
    if (master != nullptr) {
        // The lord enters COMBAT before it hears of the start, and each unit gets
        // NotifyBattleStart ahead of NotifyHeroEnter.
        master->state(UnitState::COMBAT);
        master->NotifyBattleStart(currentBattle);
        master->NotifyHeroEnter();
    }
    for (Troop* troop : totalTroops) {
        if (troop->hero == nullptr) continue;
        troop->hero->NotifyBattleStart(currentBattle);
        troop->hero->NotifyHeroEnter();
    }
}

void Legion::NotifyMasterSkill(int index) {
    if (master != nullptr) master->NotifyMasterSkill(index);
    for (Troop* troop : totalTroops)
        if (troop->hero != nullptr) troop->hero->NotifyMasterSkill(index);
}

void Legion::NotifyBattleEnd(bool isWin) {
    if (master != nullptr) master->NotifyBattleEnd(isWin);
    for (Troop* troop : totalTroops)
        if (troop->hero != nullptr) {
            troop->hero->NotifyBattleEnd(isWin);
            // Every hero hears of the end, but only one still alive after that notice, on the
            // winning side, goes on to BattleWin.
            if (troop->hero->IsAlive() && isWin) troop->hero->BattleWin();
        }
}

void Legion::NotifyBattleNext() {
    if (master != nullptr) master->state(UnitState::IDLE);
}

void Legion::SetAutoIdle(bool value) {
    for (HeroAI* hero : heroes)
        if (hero->IsAlive()) hero->autoIdle = value;
    if (Alive(siege)) siege->hero->autoIdle = value;
}

void Legion::SetAutoPlay(bool enable) {
    if (master != nullptr) master->autoPlay = enable;
    if (siege != nullptr && siege->hero != nullptr) siege->hero->autoPlay = enable;
    for (HeroAI* hero : heroes) hero->autoPlay = enable;
}

void Legion::SetPauseOtherAI(bool pause) {
    if (master != nullptr) master->pauseOthersAI = pause;
    if (siege != nullptr && siege->hero != nullptr) siege->hero->pauseOthersAI = pause;
    // Fallen heroes keep their old flag here, unlike in SetAutoPlay, which reaches all heroes.
    for (HeroAI* hero : heroes)
        if (hero->IsAlive()) hero->pauseOthersAI = pause;
}

void Legion::SetInvulerable(bool value) {
    for (Troop* troop : totalTroops)
        if (troop->hero != nullptr) troop->hero->isInvulnerable = value;
}

// Puts the first attack delay of each living hero back to the value in its record, or to 0 when it
// has none.
void Legion::ResetHeroAttackCd() {
    for (Troop* troop : totalTroops) {
        if (!Alive(troop)) continue;
        troop->hero->attackCdInit = troop->hero->unitData ? troop->hero->unitData->attackCdInit : 0.0;
    }
}

void Legion::CleanBuffs() {
    for (Troop* troop : totalTroops) {
        if (troop->hero == nullptr || troop->hero->buffContainer == nullptr) continue;
        // The initial buff stays: its record is never removed.
        troop->hero->buffContainer->RemoveAll();
    }
}

// The list grows by the legion, a hero per troop and the lord at most: room is made once.
void Legion::GetPaused(std::vector<BaseAI*>& list, bool includeMaseter, bool force) {
    list.reserve(list.size() + totalTroops.size() + 2);
    list.push_back(this);
    for (Troop* troop : totalTroops) {
        if (troop->hero == nullptr) continue;
        troop->hero->GetPaused(list, force);
    }
    if (includeMaseter && master != nullptr) list.push_back(master);
}

// Collects every hero except those with the given id, the siege hero included. Unlike GetPaused,
// it adds neither the legion nor the lord.
void Legion::GetPauseExcept(std::vector<BaseAI*>& list, int heroId, bool force) {
    for (Troop* troop : totalTroops) {
        if (troop->hero == nullptr || troop->hero->heroId == heroId) continue;
        troop->hero->GetPaused(list, force);
    }
}

void Legion::GetResumed(std::vector<BaseAI*>& list, bool includeMaseter) {
    list.reserve(list.size() + totalTroops.size() + 2);
    list.push_back(this);
    for (Troop* troop : totalTroops) {
        if (troop->hero == nullptr) continue;
        troop->hero->GetResumed(list);
    }
    if (includeMaseter && master != nullptr) list.push_back(master);
}

// Resumes the units directly, where GetResumed only gathers them into the caller's list.
void Legion::Resume(bool includeMaseter) {
    UnitAI::Resume();
    for (Troop* troop : totalTroops)
        if (troop->hero != nullptr) troop->hero->Resume();
    if (includeMaseter && master != nullptr) master->Resume();
}

int Legion::CalculateBattlePoint() const {
    constexpr int kBattlePoints = 127;
    double total = 0.0;
    for (const HeroAI* hero : heroes)
        if (hero->heroProp) total += hero->heroProp->Full(kBattlePoints);
    // Cut to a whole number once, after summing: 100.6 and 200.6 give 301, while cutting each
    // first would give 300. Heroes without attributes add nothing, and the lord and siege troop
    // are not in this sum unless they are in heroes.
    return static_cast<int>(total);
}

} // namespace Vek::Module::Battle
