#pragma once
// The world map: binds every map city to its record, keeps the cells of its picture near
// the window loaded (the window's block of cells widened by one on every side), lets the
// map glide after the own unit while it marches, keeps the minimap's viewport in step
// after a drag, and converts map positions to minimap positions.

#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class DragMessage;
class MapCell;
class NationWar;
class NationWarCity;
class NationWarMiniMap;
class NWCartPathData;

class NationWarMap : public Engine::CloneableComponent<NationWarMap, UI::MView> {
public:
    static constexpr int kColumns = 15, kRows = 11;
    static constexpr float kCellSize = 256.f;
    static constexpr float playerWidth = 64.f, playerHeight = 128.f;

    struct CellWindow {
        int imin = 0, imax = 0, jmin = 0, jmax = 0;
        bool Contains(int i, int j) const { return imin <= i && i <= imax && jmin <= j && j <= jmax; }
    };

    NationWarMap() = default;
    NationWarMap(const NationWarMap& other) : CloneableComponent(other) {}

    NationWar* world = nullptr;
    std::vector<NationWarCity*> cities;
    std::array<std::array<MapCell*, kRows>, kColumns> mapCells{};
    // The panels and containers of the map's object, found by name when it wakes.
    Engine::GameObject *fxPanel = nullptr, *cityContainer = nullptr, *playerPanel = nullptr,
                       *envoyPanel = nullptr, *bKingPanel = nullptr, *mapContainer = nullptr;
    NWCartPathData* cartPathContainer = nullptr;
    // The city effects by effect index and the city markers.
    std::vector<Engine::GameObject*> fireTemplates;
    Engine::GameObject *callSprite = nullptr, *unionBox = nullptr;
    // The task marks of a city to attack and of one to defend ("taskAttack", "taskDefense").
    Engine::GameObject *taskAttackTemplate = nullptr, *taskDefenseTemplate = nullptr;
    float mapWidth = 3840, mapHeight = 2816;
    NationWarMiniMap* miniMap = nullptr;

    int cityID = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    CellWindow window;
    Engine::Vector3 lastPosition = Engine::Vector3::Zero();

    // The cells a window of `width` x `height` overlaps around the map's and the cell
    // container's positions, widened by one cell on every side (unclipped).
    static CellWindow VisibleCells(float width, float height, Engine::Vector3 map, Engine::Vector3 container);

    NationWarCity* GetNationWarCity(int id) const;
    void FindParts();
    void InjectCityVOAndMiniCityToCity();
    void LoadMapCell();
    // Hands the model to the cart roads.
    void LoadCartPath();
    void LoadingCity();
    void MapEnableManager();
    // The marching units show only while they stand in the loaded cells.
    void CullPlayers();
    void CalculatePlayerBorder();
    bool isPlayerOutOfView() const;
    // The follow step and the cell window of one frame, with its time.
    void Step(float seconds);
    // The drag flag of the drag message on the world's drag layer (none: never dragged).
    bool isDrag() const;
    void isDrag(bool dragged);
    // The minimap viewport after a drag, once.
    void FollowDrag();
    // The minimap viewport over the part of the map the window shows, kept in its area.
    void PlaceMiniRectangle();
    // The own unit in the map's space: its figure while it has one, else its city.
    std::optional<Engine::Vector3> SelfPosition() const;
    float xfactor() const;
    float yfactor() const;
    Engine::Vector3 MapToMiniMap(Engine::Vector3 position, bool rectangle) const;

    // The defeat or the war's end waiting for the map to show.
    void ShowPending();

protected:
    void Awake() override;
    // On a device that limits memory the cells load only while the map shows.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Vector3 Position() const;
    DragMessage* DragFlag() const;
    bool LimitsMemory() const;
    // The cell window has been worked out once, so the units can be culled by it.
    bool windowKnown_ = false;
    // The drag receiver under the world's drag layer, found on first use.
    mutable Engine::Ref<DragMessage> dragMessage_;
};

} // namespace Vek::Module::NationWar
