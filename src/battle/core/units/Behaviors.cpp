#include "battle/core/units/Behaviors.h"

#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <cstdlib>

namespace Vek::Module::Battle {

namespace {

void SetStateUnlessDead(UnitAI* unit, UnitState state) {
    if (unit != nullptr && unit->IsAlive()) unit->state(state);
}

float Gap(const Engine::GameObject& a, const Engine::GameObject& b) {
    const Engine::Vector3 p = a.Position();
    const Engine::Vector3 q = b.Position();
    const float dx = q.x - p.x;
    const float dz = q.z - p.z;
    return std::sqrt(dx * dx + dz * dz);
}

void Face(Engine::GameObject& object, const Engine::GameObject& target) {
    const Engine::Vector3 p = object.Position();
    const Engine::Vector3 q = target.Position();
    if (p.x == q.x && p.z == q.z) return;
    object.SetLocalEulerAngles({0.0f, std::atan2(q.x - p.x, q.z - p.z) * 57.29578f, 0.0f});
}

} // namespace

void Idle::HandleEnter() { SetStateUnlessDead(unit, UnitState::IDLE); }

void Follow::HandleEnter() { SetStateUnlessDead(unit, UnitState::FOLLOW); }

void Follow::DoUpdate() {
    unit->isMoving = false;
    // A unit with a formation anchor but no follow anchor has nothing to follow either.
    if (unit->followTransform == nullptr) {
        unit->Idle();
        return;
    }
    const bool follower = unit->searchType == SearchType::FOLLOW;
    unit->GoTo(unit->followTransform->Position(), 0.0f, !follower);
    if (follower) GetGameObject()->SetLocalEulerAngles(unit->followTransform->LocalEulerAngles());
}

void MoveTo::HandleEnter() { SetStateUnlessDead(unit, UnitState::MOVETO); }

void MoveTo::HandleExit() {
    Chess* chess = unit ? unit->chess : nullptr;
    if (chess == nullptr) return;
    if (chess->reservedNode != nullptr) {
        chess->reservedNode->Unreserve();
        chess->reservedNode = nullptr;
    }
    if (chess->board != nullptr) chess->board->changed = true;
}

void MoveTo::DoUpdate() {
    // The clock stands: no move and no arrival.
    if (BattleUtility::battleTime == nullptr || BattleUtility::battleTime->deltaTime() == 0.0f) return;
    unit->isMoving = false;
    if (unit->GoTo(unit->moveToPosition, 0.0f, true) > 0.0f) return;
    if (unit->searchType != SearchType::CHESSBOARD) {
        unit->Idle();
        return;
    }
    Chess* chess = unit->chess;
    unit->Search();
    if (chess == nullptr) return;
    if (chess->board != nullptr) chess->board->changed = true;
    chess->state = ChessState::IDLE;
    if (chess->reservedNode != nullptr) {
        chess->reservedNode->Unreserve();
        chess->reservedNode = nullptr;
    }
}

void SearchRadar::HandleEnter() { SetStateUnlessDead(unit, UnitState::SEARCH); }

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
        unit->attackTarget = nullptr;
        unit->Idle();
        return;
    }
    unit->Chase();
    unit->attackTarget = target;
    Face(*GetGameObject(), *target->GetGameObject());
}

void SearchFollow::DoUpdate() {
    if (unit != nullptr && unit->followTransform != nullptr &&
        unit->GoTo(unit->followTransform->Position(), 0.0f, true) > 0.0f)
        return;
    SearchRadar::DoUpdate();
}

void SearchChessBoard::OnCreate() {
    Behavior::OnCreate();
    if (unit != nullptr) {
        board = unit->board;
        chess = unit->chess;
    }
}

void SearchChessBoard::HandleEnter() { SetStateUnlessDead(unit, UnitState::SEARCH); }

void SearchChessBoard::Attack(UnitAI* target) {
    unit->attackTarget = target;
    unit->Combat();
}

void SearchChessBoard::DoUpdate() {
    if (unit == nullptr || unit->state() != UnitState::SEARCH) {
        Exit();
        return;
    }
    if (board == nullptr || chess == nullptr) return;
    const BoardCoord s = chess->coord();
    const bool moving = chess->state == ChessState::MOVE;
    int best = board->columns * board->rows;
    UnitAI* target = nullptr;
    for (UnitAI* enemy : unit->enemies) {
        if (enemy == nullptr || !enemy->IsAlive() || enemy->chess == nullptr) continue;
        const BoardCoord& e = moving ? enemy->chess->destination : enemy->chess->coord();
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
    if (target->state() == UnitState::MOVETO) {
        if (inReach(aim.fromCoord)) return Attack(target);
        if (std::abs(s.row - aim.destination.row) == unit->attackRangeRow) return unit->Idle();
    }
    if (std::abs(t.row - s.row) > unit->attackRangeRow) {
        const int r = t.row > s.row ? s.row + 1 : s.row - 1;
        if (board->CanMoveIn({r, s.col})) return MoveToCoord({r, s.col});
        auto lane = [&](int step) {
            for (int c = s.col + step; c >= 0 && c < board->columns; c += step)
                if (board->CanMoveIn({s.row, c}) && board->CanMoveIn({r, c})) return true;
            return false;
        };
        const bool right = lane(1);
        const bool left = lane(-1);
        if (!right && !left) return;
        const bool goRight = right && (!left || t.row > s.row);
        return MoveToCoord({s.row, goRight ? s.col + 1 : s.col - 1});
    }
    if (std::abs(t.col - s.col) <= unit->attackRangeCol) return Attack(target);
    const bool toRight = t.col > s.col;
    const int candidates[] = {toRight ? t.col - 1 : t.col + 1, t.col, toRight ? t.col + 1 : t.col - 1};
    for (int c : candidates) {
        if (c < 0 || c >= board->columns || !board->CanMoveIn({s.row, c})) continue;
        if (std::abs(t.col - s.col) >= 3) return MoveToCoord({s.row, c > s.col ? s.col + 1 : s.col - 1});
        return MoveToCoord({s.row, c});
    }
    unit->Idle();
}

void SearchChessBoard::MoveToCoord(const BoardCoord& coord) {
    BoardNode* node = board ? board->GetNode(coord) : nullptr;
    if (node == nullptr || chess == nullptr) return; // no node outside the board
    if (chess->reservedNode != nullptr) chess->reservedNode->Unreserve();
    node->Reserve();
    chess->reservedNode = node;
    chess->fromCoord = BoardCoord(chess->coord().row, chess->coord().col);
    chess->destination = BoardCoord(coord.row, coord.col);
    chess->state = ChessState::MOVE;
    unit->MoveTo(board->CoordToPosition(coord));
    unit->attackCd = 0.1;
}

} // namespace Vek::Module::Battle
