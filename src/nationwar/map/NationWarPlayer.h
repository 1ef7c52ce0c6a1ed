#pragma once
// A marching unit on the world map. The own unit moves one road at a time in lock step
// with the server: it asks to enter the next city, walks there when the server agrees
// and asks again at every city until it reaches its target or a city at war. The units
// of other lords only replay the paths the server reports, and go back to the factory's
// pool after their last step.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/Hook.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class Material;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class NationwarFlag;

class NationWar;
struct NationWarPorts;

enum class MoveResult : int { Success = 0, isReviving = 1, Battle = 2, CantMove = 3, isOtherCaptial = 4 };
enum class RushResult : int { Success = 0, Frozing = 1, PeopleInsufficient = 2, CityNotInWar = 3, IsCd = 4 };
enum class RetreatResult : int { Success = 0, FoodInsufficient = 1 };
enum class ReviveInstanteResult : int { Success = 0, FoodInsufficient = 1, NotDie = 2 };

class NationWarPlayer {
public:
    enum class playerState : int { Move = 0, Idle = 1, WaitForMoveResponse = 2, None = 1000 };
    static constexpr float kFixedStep = 0.02f, kReach = 0.1f, kReachTarget = 0.02f;

    NationWarPlayer();
    ~NationWarPlayer();

    PlayerVOPtr playerVO;
    // The looks the figure's pictures draw with alive and dead: the avatar's plain
    // material and a grey one.
    std::shared_ptr<Engine::Material> normalMaterial, grayMaterial;
    // The world the unit walks in; the running one when not given.
    NationWar* world = nullptr;
    // The unit's figure on the map, with its "name" and "rank" labels.
    Engine::GameObject* figure = nullptr;
    bool isSelf = false;
    Country country = Country::Wei;
    // The city the unit counts as being in; while walking, the city it walks to.
    NationWarCity* currCity = nullptr;
    int lastCityId = 0;
    playerState state = playerState::None;
    bool isDie = false;
    bool canRush = false;
    float moveSmoth = 1.f;
    // A new target was chosen during a walk; it is taken up at the next city.
    bool moveInterrupt = false;
    bool isFirstMoveRequest = false;
    NationWarCity* targetCity = nullptr;
    NationWarCity* nextCity = nullptr;
    // The markers still to walk to in the current step, the next first; the last is the
    // step's city itself.
    std::deque<Engine::GameObject*> movePathSpot;
    // The planned steps, the next first.
    std::deque<NationWarCity::Neighbour> movePathCity;
    Engine::GameObject* nextPosition = nullptr;
    // The figure's animation: "idle" or "run".
    std::string action = "idle";
    Engine::Vector3 lastPosition;
    // The flag, the figure and the name are shown: the map hides them while the unit stands
    // off screen.
    bool isVisible = true;
    // A death cool-down for the own record: copied into it at the next frame, then cleared.
    int deathCd = 0;
    // True when a walk starts or a jump lands in a capital; false when a battle stops it.
    UI::Multicast<bool> OnStateChange;

    // The own unit's start: idle, following the world's move, rush and retreat events,
    // its record's death and, each frame, a `deathCd` to hand to the record.
    void StartSelf();
    void SetCanRush(bool value);
    void ChangeCurrCity(NationWarCity* city);
    void WantToMove(NationWarCity* target);
    // The map's culling: a planned step's road shows only while the city before it or its
    // own city is on screen.
    void SetMovePathSpotActive();
    // The map's culling: shows or hides the flag and the figure, and the name of the king;
    // only a change is applied.
    void SetChildActive(bool active);
    // The flag's sheet of the unit's country (the model's `playerSprite`): once loaded under
    // that name, the flag draws from it and shows the country's frames.
    void LoadPlayerFlag();
    // The flag the figure carries ("flag"), or none.
    NationwarFlag* Flag() const;
    // The figure's name and rank plates ("name", "rank") and the mark of the own unit
    // ("selfMark"), or none.
    Engine::UILabel* playerName() const;
    Engine::UILabel* playerRank() const;
    Engine::GameObject* selfMarkEffect() const;
    void SendMoveRequest();
    // The server's answer to the move request for `cityId`.
    void Moved(MoveResult result, int cityId);
    void MoveToCity(int cityId);
    bool PrepareMoveSpots(int cityId);
    // One fixed step of the walk.
    void Moving(float stepTime = kFixedStep);
    void RotateTo(Engine::Vector3 target);
    // Another lord's reported path, the unit's city first.
    void CreateMovePath(const std::vector<int>& cities);
    bool SearchAndShowPath(NationWarCity* start, NationWarCity* end);
    void SendArriveRequest(int cityId);
    void DisableMovePathSpots(bool clearMarkers);
    void TranslateToCity(NationWarCity* city);
    void Rush(RushResult result, int cityId);
    void Retreat(RetreatResult result, int cityId);
    void OnNationWarInstantRevive(ReviveInstanteResult result);
    void OnDeathCDChanged(bool dead);

private:
    NationWar* World() const;
    // The controller's ports: messages and windows.
    const NationWarPorts& Ports() const;
    void StopWalk();
    void ShowPath(bool shown);
    void Die();
    void Revive();
    void SetAction(const char* action);
    // The flag's angle from the avatar's rotation: 30 degrees less, within a full circle.
    void FlagFollowsAvatar();
    void PlaceOn(const NationWarCity* city);
    // The own unit's mark on the mini map follows its figure.
    void PlaceMiniMapMark();
    Engine::Vector3 Position() const;
    void Unbind();
    int moveListener_ = 0, rushListener_ = 0, retreatListener_ = 0, deathListener_ = 0;
    Engine::Subscription step_, frame_;
    Engine::Ref<NationWar> boundWorld_;
};

} // namespace Vek::Module::NationWar
