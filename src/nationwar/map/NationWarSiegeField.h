#pragma once
// The stage of the city battle screen: the players of the city as figures in three rows a
// side, who queue up, step forward, meet in the middle and play out the fights the server
// reported, each won by the side the report names. It follows the counts and the fight
// queues of the city battle model and invents nothing.

#include "engine/scene/Vector.h"
#include "nationwar/map/NationWarSiegeModel.h"

#include <array>
#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class PlayerInfoService;

// A figure of the stage: it walks in a straight line at `speed` units a second, and a
// fight plays "skill1" at 0, 1 and 2 seconds, wins or dies at 3 and ends at 5.5.
class SiegeFigure {
public:
    enum class State : int { Idle = 0, Move = 1, Fight = 2, Die = 3, Win = 4, End = 5 };
    static constexpr float speed = 2.f;
    static constexpr double kOutcomeAt = 3.0, kEndAt = 5.5;

    int side = 0;
    State state = State::Idle;
    Engine::Vector3 position;
    // The figure's object, when the stage has a figure template.
    Engine::GameObject* object = nullptr;
    std::uint32_t playerId = 0;
    bool hasPlayer = false;
    std::string name;

    void MoveTo(Engine::Vector3 target);
    void StartFight(bool wins);
    void Step(float seconds);

private:
    Engine::Vector3 target_;
    bool walking_ = false;
    double fightClock_ = -1;
    bool wins_ = false;
};
using SiegeFigurePtr = std::shared_ptr<SiegeFigure>;

class NationWarSiegeField {
public:
    static constexpr int kSides = 2, kRows = 3, kSlots = 3;
    static constexpr float cdMax = 0.5f;

    struct SiegeRow {
        // 0 the fight position, 1 the front and 2 the back waiting place, 3 the entry.
        std::array<Engine::Vector3, 4> anchors{};
        // 0 the fighter, 1 the front and 2 the back waiting figure.
        std::array<SiegeFigurePtr, kSlots> players{};
    };
    struct SiegeSide {
        std::array<SiegeRow, kRows> rows{};
    };

    std::array<SiegeSide, kSides> sides{};
    NationWarSiegeModel* model = nullptr;
    // The own player: id and name for the own figure.
    std::uint32_t selfId = 0;
    std::string selfName;
    // The figure template and the layer the figures stand in; none for a stage without looks.
    Engine::GameObject* figureTemplate = nullptr;
    Engine::GameObject* sortLayer = nullptr;
    // Fetches the fighters' records for their name plates, once per update.
    PlayerInfoService* playerInfoService = nullptr;
    SiegeFigurePtr selfPlayer;
    std::array<int, kSides> fightingPlayerNums{};
    float cd = 0;

    void SpawnPlayers();
    void SpawnSelfPlayer();
    SiegeFigurePtr CreatePlayer(Engine::Vector3 anchor, int side);
    SiegeFigurePtr EnqueuePlayer(int side, int row);
    void UpdateField(float deltaTime);
    void UpdateRows();
    void EnterFight(const SiegeBattle& battle, const SiegeFigurePtr& attacker, const SiegeFigurePtr& defender,
                    int attackerSlot, int defenderSlot, int attackRow, int defenceRow, int fightRow);
    void Clear();
    void RemovePlayer(const SiegeFigurePtr& unit);

private:
    int SelfSide() const { return model ? model->selfSide : 0; }
    void Refill();
    void StepForward();
    void RunFights();
    void StartOwnFight();
    void StartOtherFights();
    void RemoveSurplus();
    void ShowRecord(const SiegeFigurePtr& figure, std::uint32_t playerId);
    // The city's guards: the city's name and the guard title.
    std::string GuardName() const;
    static void ShowName(const SiegeFigurePtr& figure, const std::string& name);
};

} // namespace Vek::Module::NationWar
