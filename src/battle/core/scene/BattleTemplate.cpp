/*
 * Turns battle set-up data from JSON into a live scene in two steps. FromJson reads and checks the
 * source into a plain value, and Instantiate builds a BattleWorld with its anchors, camera and
 * board from that value. Instantiate is const and repeats none of the checks, so it relies on a
 * template that FromJson accepted.
 */
#include "battle/core/scene/BattleTemplate.h"

#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::Battle {

namespace {

using Json = nlohmann::json;

Engine::Vector3 ReadVector(const Json& source) {
    return {source.at("x").get<float>(), source.at("y").get<float>(), source.at("z").get<float>()};
}

// The position is required and throws when absent; without "euler" the anchor keeps its default
// rotation.
BattleAnchor ReadAnchor(const Json& source) {
    BattleAnchor anchor;
    anchor.position = ReadVector(source.at("position"));
    if (source.contains("euler")) anchor.euler = ReadVector(source.at("euler"));
    return anchor;
}

// Source order matters: GetRevivePoint hands out the first free cell, and once all are used it
// frees them and starts over, so with three points the fourth request gets the first again.
std::vector<RevivepointData> ReadPoints(const Json& source) {
    std::vector<RevivepointData> points;
    for (const Json& point : source)
        points.push_back({point.at("col").get<int>(), point.at("row").get<int>(), false});
    return points;
}

Engine::GameObject* Place(const BattleAnchor& anchor, const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->SetPosition(anchor.position);
    object->SetLocalEulerAngles(anchor.euler);
    return object;
}

} // namespace

bool BattleTemplate::FromJson(const nlohmann::json& source, BattleTemplate& out, std::string& problem) {
    try {
        // Everything is read into a local value, so a missing key or wrong type halfway through
        // leaves the caller's template untouched.
        BattleTemplate read;
        const Json& anchors = source.at("anchors");
        read.idleArchorA = ReadAnchor(anchors.at("idleArchorA"));
        read.idleArchorB = ReadAnchor(anchors.at("idleArchorB"));
        read.waitArchorA = ReadAnchor(anchors.at("waitArchorA"));
        read.waitArchorB = ReadAnchor(anchors.at("waitArchorB"));
        read.moveArchorA = ReadAnchor(anchors.at("moveArchorA"));
        read.moveArchorB = ReadAnchor(anchors.at("moveArchorB"));
        read.battleCenter = ReadAnchor(anchors.at("battleCenter"));
        read.camera = ReadAnchor(source.at("camera"));
        const Json& board = source.at("board");
        read.boardOrigin = ReadVector(board.at("origin"));
        read.boardCell = ReadVector(board.at("cell"));
        read.board.rows = board.at("rows").get<int>();
        read.board.columns = board.at("columns").get<int>();
        read.board.grid = board.at("grid").get<std::vector<int>>();
        // The signs are tested before the product: -3 rows by -4 columns would otherwise match a
        // grid of 12 cells.
        if (read.board.rows <= 0 || read.board.columns <= 0 ||
            read.board.grid.size() != static_cast<std::size_t>(read.board.rows * read.board.columns))
            throw std::runtime_error("the board's grid needs rows x columns cells");
        if (read.boardCell.x <= 0.0f || read.boardCell.z <= 0.0f)
            throw std::runtime_error("the board's cells need a size above 0");
        read.myRevivePoints = ReadPoints(source.at("myRevivePoints"));
        read.enemyRevivePoints = ReadPoints(source.at("enemyRevivePoints"));
        out = std::move(read);
        return true;
    } catch (const std::exception& error) {
        // Written only on failure; after a success the caller's string keeps its old text.
        problem = std::string("battle template: ") + error.what();
        return false;
    }
}

BattleWorld* BattleTemplate::Instantiate(const std::string& name) const {
    Engine::GameObject* root = Engine::GameObject::Create(name);
    // The world's start routine runs in its first step, not here, and reads the anchors and board,
    // so they must be filled in before then.
    auto* world = root->AddComponent<BattleWorld>();
    world->idleArchorA = Place(idleArchorA, "idleArchorA", root);
    world->idleArchorB = Place(idleArchorB, "idleArchorB", root);
    world->waitArchorA = Place(waitArchorA, "waitArchorA", root);
    world->waitArchorB = Place(waitArchorB, "waitArchorB", root);
    world->moveArchorA = Place(moveArchorA, "moveArchorA", root);
    world->moveArchorB = Place(moveArchorB, "moveArchorB", root);
    // While a battle is shown, GetBattleCenter moves this object along x only; y and z stay as
    // placed here.
    world->battleCenter = Place(battleCenter, "battleCenter", root);
    world->battleCamera = Place(camera, "BattleCamera", root);
    Engine::GameObject* boardObject = Engine::GameObject::Create("Board", root);
    boardObject->SetPosition(boardOrigin);
    boardObject->SetLocalScale(boardCell);
    world->board = boardObject->AddComponent<Board>();
    world->board->boardData = board;
    // The world marks cells as used in its own copies, so the template's points stay free.
    world->myRevivePoints = myRevivePoints;
    world->enemyRevivePoints = enemyRevivePoints;
    return world;
}

} // namespace Vek::Module::Battle
