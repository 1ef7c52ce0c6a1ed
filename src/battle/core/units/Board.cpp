#include "battle/core/units/Board.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/UnitAI.h"
#include "core/Debugger.h"
#include "engine/scene/DestroyMarks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TransformChanges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Vek::Module::Battle {

void BoardNode::Unreserve() {
    if (reserveCount <= 0) {
        Core::Debugger::LogError("BoardNode unreserve error!");
        reserveCount = 0;
        return;
    }
    --reserveCount;
}

Board::~Board() { std::erase(sleeping_, this); }

void Board::StartRoutine() {
    BaseAI::StartRoutine();
    standingKnown_ = false;
    columns = std::max(boardData.columns, 0);
    rows = std::max(boardData.rows, 0);
    nodes.assign(static_cast<std::size_t>(rows * columns), BoardNode{});
    markedCells_.clear();
    for (std::size_t i = 0; i < nodes.size() && i < boardData.grid.size(); ++i)
        nodes[i].walkable = boardData.grid[i] == 1;
}

BoardNode* Board::GetNode(int row, int col) {
    if (!Contains(row, col) || nodes.empty()) return nullptr;
    return &nodes[static_cast<std::size_t>(col + row * columns)];
}

bool Board::CanMoveIn(const BoardCoord& coord) {
    BoardNode* node = GetNode(coord);
    return node != nullptr && node->canMoveIn();
}

void Board::AddChess(Chess* chess) {
    chess->board = this;
    chess->boardSeen = false; // a cell seen on another board says nothing of this one
    chesses.push_back(chess);
    PieceChanged();
}

void Board::RemoveChess(Chess* chess) {
    if (std::erase(chesses, chess) != 0) PieceChanged();
}

void Board::Reset() {
    for (BoardNode& node : nodes) node.Reset();
}

bool Board::StandsAsItStood(std::uint64_t moves) const {
    return standingKnown_ && moves == seenMoves_ && !changed_ && !entered_ &&
           pieceChanges_ == standingChanges_ && Engine::DestroyMarkCount() == standingDestroys_;
}

void Board::NoteStanding(std::uint64_t moves) {
    standingChanges_ = pieceChanges_;
    standingDestroys_ = Engine::DestroyMarkCount();
    standingKnown_ = true;
    seenMoves_ = moves;
}

void Board::DozeUntilChange() {
    if (std::find(sleeping_.begin(), sleeping_.end(), this) == sleeping_.end()) sleeping_.push_back(this);
    Engine::WaitForTransformChange(&WakeSleeping);
    Engine::WaitForDestroyMark(&WakeSleeping);
    Doze();
}

void Board::WakeSleeping() {
    // A wake changes nothing a board reads: no board joins or leaves the list meanwhile.
    for (Board* board : sleeping_) board->Wake();
    sleeping_.clear();
}

void Board::DoUpdate() {
    // In most steps no object moves at all. Then every piece stands where it stood, on the
    // cell it was seen on; if no piece entered a cell in the last step, none died or came
    // back, had its cell set, its unit, state or claim on its cell changed, and nothing was
    // destroyed or added, this step would clear and mark the very cells the last one marked.
    const std::uint64_t moves = Engine::TransformChangeCount();
    if (StandsAsItStood(moves)) {
        DozeUntilChange();
        return;
    }
    for (const std::size_t cell : markedCells_) nodes[cell].occupied = false;
    markedCells_.clear();
    // No object moved since the last step: the board stands where it stood then. It does not
    // move while its pieces are placed, so its transform is read once.
    bool boardStill = moves == seenMoves_;
    // Taken before the pieces are read: what changes while they are (a wake their moves
    // ring) makes the next step read them again.
    NoteStanding(moves);
    entered_ = false;
    if (!boardStill) {
        const Engine::Vector3 origin = GetGameObject()->Position();
        const Engine::Vector3 scale = GetGameObject()->LocalScale();
        boardStill = SameBits(origin, seenOrigin_) && SameBits(scale, seenScale_);
        seenOrigin_ = origin;
        seenScale_ = scale;
    }
    for (Chess* chess : chesses) {
        if (chess->unitAI() == nullptr) continue;
        const Engine::GameObject* piece = chess->unitAI()->GetGameObject();
        const bool seen = chess->boardSeen && chess->boardSeenObject == piece;
        // Nothing moved since the piece was seen, or it stands where it was seen on a board
        // that stands still: the cell seen then.
        if (seen && chess->boardSeenMoves == moves) {
            tempCoord.row = chess->boardSeenRow;
            tempCoord.col = chess->boardSeenCol;
        } else {
            const Engine::Vector3 at = piece->Position();
            if (seen && boardStill && SameBits(at, chess->boardSeenAt)) {
                tempCoord.row = chess->boardSeenRow;
                tempCoord.col = chess->boardSeenCol;
            } else {
                PositionToCoord(at, seenOrigin_, seenScale_, tempCoord);
                chess->boardSeen = true;
                chess->boardSeenObject = piece;
                chess->boardSeenAt = at;
                chess->boardSeenRow = tempCoord.row;
                chess->boardSeenCol = tempCoord.col;
            }
            chess->boardSeenMoves = moves;
        }
        chess->isEnterNode = false;
        if (!(tempCoord == chess->coord())) {
            if (!Contains(tempCoord)) {
                chess->state(ChessState::OFFBOARD);
            } else {
                if (chess->state() == ChessState::OFFBOARD) chess->state(ChessState::IDLE);
                if (chess->isOccupyNode())
                    if (BoardNode* old = GetNode(chess->coord())) old->occupied = false;
                chess->coord({tempCoord.row, tempCoord.col});
            }
            changed_ = true;
            chess->isEnterNode = true;
            entered_ = true;
        }
        if (chess->unitAI()->state() != UnitState::DIE && chess->state() != ChessState::OFFBOARD)
            if (BoardNode* node = GetNode(chess->coord())) {
                node->occupied = true;
                markedCells_.push_back(static_cast<std::size_t>(node - nodes.data()));
            }
    }
    if (!changed_) return;
    // A copy: a search may add or remove pieces. It is made in the last copy's storage, taken
    // out of the member while it is read, so a step a search might start meanwhile copies
    // into a list of its own.
    std::vector<Chess*> told = std::move(toldSpare_);
    told.assign(chesses.begin(), chesses.end());
    for (Chess* chess : told) chess->NotifyChange();
    told.clear();
    toldSpare_ = std::move(told);
    changed_ = false;
}

bool Board::MatchAOE(const BoardCoord& coord, const AOEData& aoe, const BoardTransform* transform) const {
    for (const BoardRay& ray : aoe.rays)
        if (MatchRay(coord, ray, transform)) return true;
    for (const BoardCoord& point : aoe.points)
        if (MatchPoint(coord, point, transform)) return true;
    return false;
}

bool Board::MatchRay(const BoardCoord& coord, const BoardRay& source, const BoardTransform* transform) const {
    const BoardRay ray = transform ? TranslateRay(source, *transform) : source;
    switch (ray.direction) {
        case BoardRotation::UP: {
            int end = ray.distance != 0 ? std::min(rows, ray.row + ray.distance) : rows;
            return coord.col == ray.col && coord.row >= ray.row && coord.row < end;
        }
        case BoardRotation::RIGHT: {
            int end = ray.distance != 0 ? std::min(columns, ray.col + ray.distance) : columns;
            return coord.row == ray.row && coord.col >= ray.col && coord.col < end;
        }
        case BoardRotation::DOWN: {
            int low = ray.distance != 0 ? std::max(0, ray.row - ray.distance + 1) : 0;
            return coord.col == ray.col && coord.row <= ray.row && coord.row >= low;
        }
        case BoardRotation::LEFT: {
            int low = ray.distance != 0 ? std::max(0, ray.col - ray.distance + 1) : 0;
            return coord.row == ray.row && coord.col <= ray.col && coord.col >= low;
        }
        default:
            return false;
    }
}

bool Board::MatchPoint(const BoardCoord& coord, const BoardCoord& source,
                       const BoardTransform* transform) const {
    const BoardCoord point = transform ? TranslateCoord(source, *transform) : source;
    return coord == point;
}

BoardCoord Board::TranslateCoord(const BoardCoord& c, const BoardTransform& transform) {
    const BoardCoord& t = transform.coord;
    switch (transform.rotation) {
        case BoardRotation::UP:
            return {t.row + c.row, t.col + c.col};
        case BoardRotation::RIGHT:
            return {t.row + c.col, t.col - c.row};
        case BoardRotation::DOWN:
            return {t.row - c.row, t.col - c.col};
        case BoardRotation::LEFT:
            return {t.row - c.col, t.col + c.row};
        default:
            return {0, 0};
    }
}

BoardRay Board::TranslateRay(const BoardRay& ray, const BoardTransform& transform) {
    BoardCoord first = TranslateCoord(BoardCoord(ray.row, ray.col), transform);
    // The translated ray reaches the board's edge whatever the source's distance.
    return {first.row, first.col, (transform.rotation + ray.direction) % 4, 0};
}

BoardCoord Board::PositionToCoord(Engine::Vector3 position) const {
    BoardCoord coord;
    PositionToCoord(position, coord);
    return coord;
}

void Board::PositionToCoord(Engine::Vector3 position, BoardCoord& coord) const {
    PositionToCoord(position, GetGameObject()->Position(), GetGameObject()->LocalScale(), coord);
}

void Board::PositionToCoord(Engine::Vector3 position, Engine::Vector3 origin, Engine::Vector3 scale,
                            BoardCoord& coord) {
    // nearbyint rounds halves to the even integer in the default rounding mode.
    coord.row = static_cast<int>(std::nearbyint((position.x - origin.x) / scale.x));
    coord.col = static_cast<int>(std::nearbyint((position.z - origin.z) / scale.z));
}

Engine::Vector3 Board::CoordToPosition(const BoardCoord& coord) const {
    const Engine::Vector3 origin = GetGameObject()->Position();
    const Engine::Vector3 scale = GetGameObject()->LocalScale();
    return {scale.x * static_cast<float>(coord.row) + origin.x, 0.0f,
            scale.z * static_cast<float>(coord.col) + origin.z};
}

int Board::Distance(const BoardCoord& a, const BoardCoord& b) const {
    return std::abs(a.row - b.row) * boardData.columns + std::abs(a.col - b.col);
}

int Board::EularToRotation(float eular) {
    // The remainder takes the dividend's sign, so angles from 0 up to 90 give -1.
    return (static_cast<int>(std::floor(eular / 90.0f)) - 1) % 4;
}

} // namespace Vek::Module::Battle
