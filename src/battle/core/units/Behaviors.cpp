/*
 * Carries out what a battle unit does in each step: resting, following, searching, walking,
 * fighting, being thrown, dying and reviving. Entering a behaviour mostly sets the unit's state
 * and its figure's pose; DoUpdate then acts until it asks the unit for another behaviour or exits.
 * On the board the search picks an enemy and either starts the fight or reserves one cell and
 * walks there, and the walk's end searches again. Game timers count the battle clock's step, while
 * Revive's wait counts engine time. Figures may be absent, so poses are set only where an avatar
 * is found.
 */
#include "battle/core/units/Behaviors.h"

#include "battle/core/units/Avatar.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace Vek::Module::Battle {

namespace {

// Entering a behaviour must not overwrite the state of a unit that is no longer alive, so the
// state is simply kept then.
void SetStateUnlessDead(UnitAI* unit, UnitState state) {
    if (unit != nullptr && unit->IsAlive()) unit->state(state);
}

Avatar* AvatarOf(const Engine::GameObject& object) {
    return Avatar::AnyExists() ? object.GetComponentInChildren<Avatar>(true) : nullptr;
}

// The figure's pose, where the battle is shown: a battle run for its logic has no figures, and
// its steps are spared the search for one.
void ShowAction(const Engine::GameObject& object, const char* action) {
    if (BattleUtility::LogicOnly) return;
    if (Avatar* shown = AvatarOf(object)) shown->SetAction(action);
}

float Gap(const Engine::GameObject& a, const Engine::GameObject& b) {
    const Engine::Vector3 p = a.Position();
    const Engine::Vector3 q = b.Position();
    const float dx = q.x - p.x;
    const float dy = q.y - p.y;
    const float dz = q.z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Turns about the vertical axis only, in degrees: a target straight along +z gives 0, one along +x
// gives 90. With equal x and z there is no direction, and atan2(0, 0) would turn the object to 0,
// so it keeps its angle.
void Face(Engine::GameObject& object, const Engine::GameObject& target) {
    const Engine::Vector3 p = object.Position();
    const Engine::Vector3 q = target.Position();
    if (p.x == q.x && p.z == q.z) return;
    object.SetLocalEulerAngles({0.0f, std::atan2(q.x - p.x, q.z - p.z) * 57.29578f, 0.0f});
}

} // namespace

void Idle::HandleEnter() {
    ShowAction(*GetGameObject(), "idle");
    SetStateUnlessDead(unit, UnitState::IDLE);
}

void Follow::HandleEnter() {
    SetStateUnlessDead(unit, UnitState::FOLLOW);
    ShowAction(*GetGameObject(), "run");
}

void Follow::DoUpdate() {
    // Cleared before each walk, so that a flag left from the step before does not count for this
    // one.
    unit->isMoving = false;
    // A unit with a formation anchor but no follow anchor has nothing to follow either.
    if (unit->followTransform == nullptr) {
        unit->Idle();
        return;
    }
    // A FOLLOW unit copies its anchor's angles after the walk and passes false as GoTo's last
    // argument; other units pass true and leave their angles alone here.
    const bool follower = unit->searchType == SearchType::FOLLOW;
    const float moved = unit->GoTo(unit->followTransform->Position(), 0.0f, !follower);
    if (follower) unit->RotateTo(unit->followTransform->LocalEulerAngles());
    // A unit standing at its anchor rests only when it is told to; else its pose stays.
    if (moved > 0.0f)
        ShowAction(*GetGameObject(), "run");
    else if (unit->autoIdle)
        ShowAction(*GetGameObject(), "idle");
}

void Combat::OnCreate() {
    // Must come first: it looks up the unit that the next line reads.
    Behavior::OnCreate();
    if (unit != nullptr) unit->WatchFight(this);
}

void Combat::OnWake() {
    if (unit != nullptr) unit->SettleAttackCd();
}

// Without a unit the answer is yes for every mover, so no move is missed.
bool Combat::WatchesPlaceOf(const UnitAI& moved) const {
    return unit == nullptr || unit == &moved || unit->attackTarget() == &moved;
}

// Left while it dozes (the exit disables it first), it counts no more.
void Combat::HandleExit() { Wake(); }

// The wake step is the present step count plus the steps CountAttackCd answers for this step
// length. A held skill needs watching each step, and a standing clock gives no count to wait for,
// so in both cases the fight stays awake.
void Combat::DozeOutCooldown(UnitAI& hero, float step) {
    if (hero.currentSkill() != nullptr || !(step > 0.0f)) return;
    WakeAt(StepCount() + hero.CountAttackCd(step));
    Doze();
}

void Combat::HandleEnter() {
    SetStateUnlessDead(unit, UnitState::COMBAT);
    if (unit == nullptr) return;
    // The figure is looked for only where its pose changes: the search asks every component
    // of the unit's object and its children, and most entries change nothing shown.
    if (unit->attackCdInit > 0.0) {
        Avatar* shown = AvatarOf(*GetGameObject());
        // The battle's first attack waits the cool-down the battle's start gave the unit.
        unit->attackCd(unit->attackCdInit);
        // Used up on the first entry, so the first-attack event is not raised again by later
        // entries unless the wait is set anew.
        unit->attackCdInit = 0.0;
        unit->OnEachBattleFirstAttack.Dispatch();
        if (shown != nullptr) shown->SetAction("idle");
        unit->resetForward();
    } else if (unit->searchType == SearchType::FOLLOW) {
        // A following hero starts each later fight with a full cool-down instead of striking on
        // entry.
        if (const HeroAI* hero = unit->AsHero()) unit->attackCd(hero->attackCdMax);
        if (Avatar* shown = AvatarOf(*GetGameObject())) shown->SetAction("idle");
    }
}

// The order matters: finished casts are dropped, the cool-down is counted, then reach is tested,
// and only a target in reach leads to a cast, a doze or a strike. Units that are not heroes do
// nothing here.
void Combat::DoUpdate() {
    auto* hero = (unit != nullptr ? unit->AsHero() : nullptr);
    if (hero == nullptr || hero->state() != UnitState::COMBAT || hero->isPaused()) return;
    // A completed active cast is let go, and the basic attack it held back with it.
    if (hero->currentSkill() != nullptr && hero->currentSkill()->state() == SkillState::COMPLETE) {
        hero->currentSkill(nullptr);
        if (hero->attackAI != nullptr) hero->attackAI->state(SkillState::COMPLETE);
    }
    // The cool-down counts the battle step, and stands still while a cast runs.
    if (hero->currentSkill() != nullptr && hero->currentSkill()->IsRunning()) return;
    const float step = BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f;
    // Counted before the reach test, so it also runs down while the hero has no target in reach.
    // The last step may take it below zero, as 0.05 less a step of 0.1 does, which is why
    // readiness is tested with <= 0.
    if (hero->attackCd() > 0.0) hero->attackCd(hero->attackCd() - step);
    UnitAI* target = hero->attackTarget();
    // Reach is a rectangle of cells, not a circle: with a row range of 1 and a column range of 2,
    // a hero at row 2, column 2 reaches row 3, column 4, but not row 3, column 5.
    const bool inReach =
        target != nullptr && target->IsAlive() && hero->chess != nullptr && target->chess != nullptr &&
        std::abs(target->chess->coord().row - hero->chess->coord().row) <= hero->attackRangeRow &&
        std::abs(target->chess->coord().col - hero->chess->coord().col) <= hero->attackRangeCol;
    if (!inReach) {
        // A cast or basic attack under way is left to finish before a new target is looked for;
        // until then the step does nothing.
        if (!hero->IsCasting() && (hero->attackAIBase == nullptr || !hero->attackAIBase->IsRunning()))
            hero->Search();
        return;
    }
    if (autoSkill == 1 && hero->attackCd() <= 0.0 && hero->mp() >= hero->mpMax && !hero->IsCasting()) {
        // The cast takes the attack's turn: the cool-down starts over as for an attack.
        hero->attackCd(hero->attackCdMax);
        hero->CastDefaultSkill();
        return;
    }
    // What the attack itself would refuse first, asked here: most steps wait out the cool-down.
    if (hero->attackCd() > 0.0) {
        DozeOutCooldown(*hero, step);
        return;
    }
    hero->Attack(target);
}

void BattleWin::HandleEnter() { SetStateUnlessDead(unit, UnitState::WIN); }

void BattleWin::DoUpdate() {
    Avatar* shown = AvatarOf(*GetGameObject());
    const bool hero = unit != nullptr && unit->AsHero() != nullptr;
    const char* pose = hero ? "idle" : "win";
    if (unit == nullptr || shown == nullptr || shown->action == pose) {
        // Nothing is left to show: the state stands by itself.
        Doze();
        return;
    }
    // The figure shows its cast to the end first.
    for (const SkillAI* cast : {unit->attackAI, unit->currentSkill()})
        if (cast != nullptr && !BaseAI::IsNothing(cast) && cast->IsRunning()) return;
    // The behaviour stays awake after this; a later step that finds the pose already shown lets it
    // doze.
    shown->SetAction(pose);
}

void MoveTo::HandleEnter() {
    ShowAction(*GetGameObject(), "run");
    SetStateUnlessDead(unit, UnitState::MOVETO);
}

// Runs however the walk ends, so a walk broken off by another behaviour does not leave its cell
// reserved. Nulling the pointer keeps the same reservation from being released twice.
void MoveTo::HandleExit() {
    Chess* chess = unit ? unit->chess : nullptr;
    if (chess == nullptr) return;
    if (chess->reservedNode != nullptr) {
        chess->reservedNode->Unreserve();
        chess->reservedNode = nullptr;
    }
    if (chess->board != nullptr) chess->board->MarkChanged();
}

void MoveTo::DoUpdate() {
    // The clock stands: no move and no arrival.
    if (BattleUtility::battleTime == nullptr || BattleUtility::battleTime->deltaTime() == 0.0f) return;
    unit->isMoving = false;
    // A result above zero means the unit still moved in this step; the arrival work below waits
    // for a step without movement.
    if (unit->GoTo(unit->moveToPosition, 0.0f, true) > 0.0f) return;
    unit->NotifyWayPointComplete();
    if (unit->searchType != SearchType::CHESSBOARD) {
        unit->Idle();
        return;
    }
    // Fetched before Search, which may switch the unit to another behaviour.
    Chess* chess = unit->chess;
    unit->Search();
    if (chess == nullptr) return;
    if (chess->board != nullptr) chess->board->MarkChanged();
    chess->state(ChessState::IDLE);
    // If the exit has already released the cell, the pointer is null and nothing is done here.
    if (chess->reservedNode != nullptr) {
        chess->reservedNode->Unreserve();
        chess->reservedNode = nullptr;
    }
}

void SearchRadar::HandleEnter() {
    if (unit == nullptr || !unit->IsAlive()) return;
    unit->state(UnitState::SEARCH);
    if (Avatar* shown = AvatarOf(*GetGameObject())) shown->SetAction("run");
}

// Takes the nearest living enemy by straight distance, height included. On equal gaps the earlier
// one in the list stays, as only a smaller gap replaces it. With no living enemy the old target is
// dropped and the unit rests.
void SearchRadar::DoUpdate() {
    if (unit == nullptr || unit->state() != UnitState::SEARCH) return;
    UnitAI* target = nullptr;
    float best = 0.0f;
    for (UnitAI* enemy : unit->enemies) {
        if (enemy == nullptr || !enemy->IsAlive()) continue;
        const float gap = Gap(*GetGameObject(), *enemy->GetGameObject());
        if (target == nullptr || gap < best) {
            target = enemy;
            best = gap;
        }
    }
    if (target == nullptr) {
        unit->attackTarget(nullptr);
        unit->Idle();
        return;
    }
    unit->Chase();
    unit->attackTarget(target);
    Face(*GetGameObject(), *target->GetGameObject());
}

void SearchFollow::DoUpdate() {
    // The walk to the anchor goes first: enemies are looked for only in a step where the unit has
    // no anchor or did not move towards it.
    if (unit != nullptr && unit->followTransform != nullptr &&
        unit->GoTo(unit->followTransform->Position(), 0.0f, true) > 0.0f)
        return;
    SearchRadar::DoUpdate();
}

void SearchChessBoard::OnCreate() {
    Behavior::OnCreate();
    if (unit != nullptr) {
        // Read once, when the behaviour is made; DoUpdate does nothing beyond its state check
        // while either is null.
        board = unit->board;
        chess = unit->chess;
    }
}

void SearchChessBoard::HandleEnter() { SetStateUnlessDead(unit, UnitState::SEARCH); }

void SearchChessBoard::Attack(UnitAI* target) {
    unit->attackTarget(target);
    unit->Combat();
}

// Picks a target, then attacks it if in reach or walks one leg towards it. Rows are closed before
// columns: only when the target is within the row range does the search move along its own row for
// the column range.
void SearchChessBoard::DoUpdate() {
    if (unit == nullptr || unit->state() != UnitState::SEARCH) {
        Exit();
        return;
    }
    if (board == nullptr || chess == nullptr) return;
    const BoardCoord s = chess->coord();
    const bool moving = chess->state() == ChessState::MOVE;
    // For a standing searcher this is one more than the largest distance on the board, so an enemy
    // on it can be chosen: 6 columns and 4 rows give at most 3 * 6 + 5 = 23, below 24.
    int best = board->columns * board->rows;
    UnitAI* target = nullptr;
    for (UnitAI* enemy : unit->enemies) {
        if (enemy == nullptr || !enemy->IsAlive() || enemy->chess == nullptr) continue;
        const BoardCoord& e = moving ? enemy->chess->destination : enemy->chess->coord();
        // One row weighs as much as the whole width, so nearness in rows decides before nearness
        // in columns: with 6 columns, an enemy five columns away in the same row scores 5 and
        // beats one a row away in the same column, which scores 6.
        const int d = std::abs(s.row - e.row) * board->columns + std::abs(s.col - e.col) + (moving ? 2 : 0);
        if (d < best) {
            best = d;
            target = enemy;
        }
    }
    if (target == nullptr) return;
    const Chess& aim = *target->chess;
    const BoardCoord t = aim.coord();
    auto inReach = [this, &s](const BoardCoord& c) {
        return std::abs(c.row - s.row) <= unit->attackRangeRow &&
               std::abs(c.col - s.col) <= unit->attackRangeCol;
    };
    // A walking target is struck if the cell it left is in reach. If the cell it heads for is
    // exactly at the edge of the row range, the unit waits for it instead of walking.
    if (target->state() == UnitState::MOVETO) {
        if (inReach(aim.fromCoord)) return Attack(target);
        if (std::abs(s.row - aim.destination.row) == unit->attackRangeRow) return unit->Idle();
    }
    if (std::abs(t.row - s.row) > unit->attackRangeRow) {
        // The next row towards the target, one step at a time; the straight way is tried before
        // any sidestep.
        const int r = t.row > s.row ? s.row + 1 : s.row - 1;
        if (board->CanMoveIn({r, s.col})) return MoveToCoord({r, s.col});
        // Tells whether some column on that side, up to the board's edge, has both its cell in
        // this row and its cell in the next row open, so that the row can be changed there.
        auto lane = [&](int step) {
            for (int c = s.col + step; c >= 0 && c < board->columns; c += step)
                if (board->CanMoveIn({s.row, c}) && board->CanMoveIn({r, c})) return true;
            return false;
        };
        const bool right = lane(1);
        const bool left = lane(-1);
        if (!right && !left) return;
        // With both sides open the target's row decides: from row 2, a target in row 5 sends the
        // unit right, one in row 0 left.
        const bool goRight = right && (!left || t.row > s.row);
        return MoveToCoord({s.row, goRight ? s.col + 1 : s.col - 1});
    }
    if (std::abs(t.col - s.col) <= unit->attackRangeCol) return Attack(target);
    const bool toRight = t.col > s.col;
    // The cell on the near side of the target comes first, then its own column, then the cell
    // beyond it; columns off the board are skipped.
    const int candidates[] = {toRight ? t.col - 1 : t.col + 1, t.col, toRight ? t.col + 1 : t.col - 1};
    for (int c : candidates) {
        if (c < 0 || c >= board->columns || !board->CanMoveIn({s.row, c})) continue;
        // From three columns off the unit goes just one column towards the chosen cell and
        // searches again from there. At column 1 with a target at column 5 and cell 4 open it goes
        // to column 2; with the target at column 3 and cell 2 open it goes straight to 2.
        if (std::abs(t.col - s.col) >= 3) return MoveToCoord({s.row, c > s.col ? s.col + 1 : s.col - 1});
        return MoveToCoord({s.row, c});
    }
    unit->Idle();
}

void SearchChessBoard::MoveToCoord(const BoardCoord& coord) {
    BoardNode* node = board ? board->GetNode(coord) : nullptr;
    if (node == nullptr || chess == nullptr) return; // no node outside the board
    // The old reservation is released before the new one is stored, since the chess remembers only
    // one and the earlier node would otherwise stay reserved.
    if (chess->reservedNode != nullptr) chess->reservedNode->Unreserve();
    node->Reserve();
    chess->reservedNode = node;
    // Both cells are read by other units' searches: the cell left to decide whether a walker can
    // still be struck, the destination to measure and to wait for it.
    chess->fromCoord = BoardCoord(chess->coord().row, chess->coord().col);
    chess->destination = BoardCoord(coord.row, coord.col);
    chess->state(ChessState::MOVE);
    unit->MoveTo(board->CoordToPosition(coord));
    // Replaces whatever cool-down was left; a fight entered afterwards counts this down before its
    // first strike.
    unit->attackCd(0.1);
}

} // namespace Vek::Module::Battle

namespace Vek::Module::Battle {

namespace {
// Both steps are zero without a clock, so the timers below stand still rather than fail.
float EngineStep() { return BattleUtility::battleTime ? BattleUtility::battleTime->engineDeltaTime() : 0.0f; }
float BattleStep() { return BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f; }
} // namespace

void Die::HandleEnter() {
    if (auto* hero = (unit != nullptr ? unit->AsHero() : nullptr);
        hero != nullptr && hero->summonBy != nullptr)
        Core::Debugger::LogError("Summoned unit can't die!!!");
    state = Delay;
    delayCd = delayCdMax;
    unit->isDying = true;
    SetEnabled(true);
}

void Die::DoUpdate() {
    const float step = BattleStep();
    if (step <= 0.0f) return;
    if (state == Delay) {
        delayCd -= step;
        if (delayCd > 0.0f) return;
        delayCd = 0.0f;
        // The state and the fade count are set before the event, and nothing is written after it.
        // A listener that exits this behaviour therefore leaves it in the state HandleExit gives
        // it.
        state = Fading;
        fadeCd = fadeCdMax;
        // The unit counts as dead, not dying, while its figure fades.
        unit->isDying = false;
        if (Avatar* avatar = AvatarOf(*GetGameObject())) avatar->FadeOut(fadeCdMax, isDisableRender);
        unit->AfterDie.Dispatch(unit);
    } else if (state == Fading) {
        fadeCd -= step;
        if (fadeCd > 0.0f) return;
        fadeCd = 0.0f;
        state = Dead;
        // The stepping ends, but the behaviour stays entered and current on its layer until
        // something exits it.
        SetEnabled(false);
    }
}

void Die::HandleExit() {
    unit->isDying = false;
    // This is the enumerator of Die's own State, not the behaviour class of the same name.
    state = Idle;
}

Avatar* HitBack::avatar() const { return AvatarOf(*GetGameObject()); }

void HitBack::HandleEnter() {
    Engine::GameObject* object = GetGameObject();
    // The launch point and the facing must be known before Throw, which reads both. The facing
    // comes from the yaw: 0 gives +z, 90 degrees gives +x.
    launchPosition = object->Position();
    const float yaw = object->LocalEulerAngles().y / 57.29578f;
    forward = {std::sin(yaw), 0.0f, std::cos(yaw)};
    Throw();
    isStopMoving = false;
    if (Avatar* shown = avatar()) shown->SetAction("hitback");
}

void HitBack::Throw() {
    Engine::Vector3 d = forward;
    // A short throw goes along the unit's own facing; from 0.3 on, a throw with a caster goes
    // straight away from the caster.
    if (distance >= 0.3f) {
        d = launchPosition;
        if (caster != nullptr) d = launchPosition - caster->GetGameObject()->Position();
    }
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The cosines of the angles to the x and z axes; a right angle gives no offset.
    const float cosA = length > 0.0f ? d.x / length : 0.0f;
    const float cosB = length > 0.0f ? d.z / length : 0.0f;
    targetPosition = {launchPosition.x + distance * cosA, 0.0f, launchPosition.z + distance * cosB};
    const Engine::Vector3 p = GetGameObject()->Position();
    const Engine::Vector3 gap = targetPosition - p;
    const float span = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
    // Rising at 40 * t and slowed by 40 per second, the unit is back at its starting height after
    // 2 * t, and the sideways speed covers the gap in that same time. A span of 1 gives t of about
    // 0.082, an upward speed of about 3.27, a sideways speed of about 6.1 and a flight of about
    // 0.16 s.
    const float t = std::sqrt(2.0f * 0.1339746f * span / 40.0f);
    velocity = {gap.x / (2.0f * t), 40.0f * t, gap.z / (2.0f * t)};
}

void HitBack::DoUpdate() {
    const float dt = BattleStep();
    Engine::GameObject* object = GetGameObject();
    if (!isStopMoving) {
        const Engine::Vector3 at = object->Position();
        // Landing needs both a height below the target's and a velocity that no longer rises, so
        // the way up is never taken for the landing.
        if (at.y < targetPosition.y && velocity.y <= 0.0f) {
            isStopMoving = true;
            if (!BattleUtility::LogicOnly)
                if (Avatar* shown = avatar()) {
                    // The random turn touches only the shown figure; a headless battle does not
                    // draw from this generator.
                    static std::mt19937 pose{std::random_device{}()};
                    shown->GetGameObject()->SetLocalEulerAngles(
                        {0.0f, static_cast<float>(pose() % 360u), 0.0f});
                }
            return;
        }
        // A zero span makes t zero and the sideways speed 0 / 0, which is not a number; the unit's
        // position must not be changed with it.
        if (std::isnan(velocity.x)) return;
        object->SetPosition(at + velocity * dt);
        velocity.y -= 40.0f * dt;
        return;
    }
    Landed();
}

// Called in each step after the landing: a deadly throw hands over to Die, otherwise the unit lies
// until DownDuration runs out and its figure then gets up.
void HitBack::Landed() {
    Avatar* shown = avatar();
    if (isDie) {
        if (shown != nullptr) shown->SetAction("down");
        unit->state(UnitState::DIE);
        auto* dying = unit->behaviorMaster->GetBehavior<Die>();
        dying->isDisableRender = isDisableRender;
        isDie = false;
        // The throw has to leave by itself: it sits on the EffectState layer and Die on the
        // General one, so entering Die does not replace it.
        Exit();
        unit->behaviorMaster->Enter(*dying);
        return;
    }
    if (DownDuration > 0.0f) {
        DownDuration -= BattleStep();
        if (shown != nullptr) shown->SetAction("down");
        return;
    }
    if (shown == nullptr || shown->action == "stun" || shown->action == "up") return;
    shown->SetAction("up");
    // Added once and kept, so that later throws do not stack further listeners on the figure.
    if (upListener_ == 0)
        upListener_ = shown->OnActionComplete.AddListener([shown](const std::string& done) {
            if (done == "up") shown->SetAction("stun");
        });
}

void FollowPath::HandleEnter() {
    SetStateUnlessDead(unit, UnitState::FOLLOW);
    if (Avatar* shown = AvatarOf(*GetGameObject())) shown->SetAction("run");
}

void FollowPath::DoUpdate() {
    unit->isMoving = false;
    const int count = static_cast<int>(unit->followWaypoints.size());
    if (unit->followWaypointsIndex < 0) unit->followWaypointsIndex = 0;
    if (unit->followWaypointsIndex < count) {
        const bool follower = unit->searchType == SearchType::FOLLOW;
        const float moved = unit->GoTo(
            unit->followWaypoints[static_cast<std::size_t>(unit->followWaypointsIndex)], 0.0f, !follower);
        if (follower && unit->followTransform != nullptr)
            unit->RotateTo(unit->followTransform->LocalEulerAngles());
        if (moved == 0.0f) {
            unit->OnWaypointStep.Dispatch();
            // The count was taken before the event and the index is tested again after it, since a
            // listener may have changed it. With 3 waypoints, reaching index 2 makes it 3, and the
            // next step takes the branch that ends the path.
            if (unit->followWaypointsIndex < count) ++unit->followWaypointsIndex;
        }
    } else {
        unit->Idle();
        if (unit->followWaypointsIndex >= count) unit->NotifyWayPointComplete();
    }
    if (Avatar* shown = AvatarOf(*GetGameObject())) shown->SetAction(unit->isMoving ? "run" : "idle");
}

void Push::HandleEnter() {
    SetStateUnlessDead(unit, UnitState::PUSH);
    if (Avatar* shown = AvatarOf(*GetGameObject())) shown->SetAction("run");
}

void Push::DoUpdate() {
    Engine::GameObject* object = GetGameObject();
    const Engine::Vector3 d = unit->pushDirection;
    // The direction is used at its own length: at length 1, speed 6 and a step of 0.05 the unit
    // moves 0.3, at length 2 twice that. A direction with no x or z part keeps the old facing.
    object->SetPosition(object->Position() + d * (unit->speed * BattleStep()));
    if (d.x != 0.0f || d.z != 0.0f)
        object->SetLocalEulerAngles({0.0f, std::atan2(d.x, d.z) * 57.29578f, 0.0f});
}

void Control::HandleEnter() {
    SetStateUnlessDead(unit, UnitState::CONTROLLED);
    if (unit->attackAI != nullptr) unit->attackAI->state(SkillState::IDLE);
    if (unit->currentSkill() != nullptr) {
        // Stunned first, as the next line drops the unit's hold on the skill.
        unit->currentSkill()->Stun();
        unit->currentSkill(nullptr);
    }
}

void Revive::OnCreate() {
    Behavior::OnCreate();
    if (unit != nullptr && unit->AsHero() != nullptr) {
        Core::Debugger::LogError("a hero cannot carry the revive behaviour; heroes revive by their effects");
        unit = nullptr;
    }
}

void Revive::HandleEnter() {
    unit->isReviving = true;
    unit->isDying = false;
    if (const Engine::GameObject* anchor = unit->followTransform) unit->SetTransform(anchor);
    Avatar* shown = AvatarOf(*GetGameObject());
    if (shown == nullptr) {
        // With no figure there is no picture to wait for. The exit inside Recover takes effect
        // even during the entry, because Behavior::Enter marks the behaviour entered before
        // calling this handler.
        Recover();
        return;
    }
    if (shown->action == "hitback") shown->SetAction("down");
    if (shown->action != "down" && shown->action != "die") return; // stays reviving, as it stood
    shown->SetAction("up");
    waiting = true;
    // Read after the pose is set, so that the wait is taken from the action set just above.
    waitCd = shown->actionDuration;
}

void Revive::DoUpdate() {
    if (!waiting) return;
    // The wait is the getting-up picture's, so it runs in engine time.
    waitCd -= EngineStep();
    if (waitCd > 0.0f) return;
    waiting = false;
    Recover();
}

// A unit still under control goes back to being controlled, any other looks for a target. If that
// switch has already exited this behaviour, the Exit at the end returns without doing anything.
void Revive::Recover() {
    if (unit->state() == UnitState::CONTROLLED)
        unit->ReviveRecontrol();
    else
        unit->Search();
    if (Avatar* shown = AvatarOf(*GetGameObject())) shown->FadeIn(0.0f);
    Exit();
}

void Revive::HandleExit() {
    unit->isReviving = false;
    waiting = false;
}

void ReviveCd::HandleEnter() {
    isOpen = true;
    revivecd = reviveMaxCd;
}

void ReviveCd::DoUpdate() {
    if (!isOpen) return;
    revivecd -= BattleStep();
    if (revivecd > 0.0f) return;
    isOpen = false;
    // The return to the fight is left to HandleExit, so a pause cut short by another behaviour
    // ends with the same search.
    Exit();
}

void ReviveCd::HandleExit() {
    revivecd = 0.0f;
    isOpen = false;
    // An empty enemy list counts as all dead too. The search type has to be changed before Search
    // is called, so that the search is made with the new one.
    bool allDead = true;
    for (UnitAI* enemy : unit->enemies)
        if (enemy != nullptr && enemy->IsAlive()) allDead = false;
    if (allDead) unit->searchType = SearchType::FOLLOW;
    unit->Search();
}

} // namespace Vek::Module::Battle
