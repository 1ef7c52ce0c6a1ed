/*
 * Drives the map from one per-frame step that compares the map's position with the one last seen.
 * A change rebuilds the cell window and switches cells on or off, while an unchanged position only
 * rechecks the units against the existing window. InjectCityVOAndMiniCityToCity fills the cell
 * grid and city list that the later steps read, so it needs the parts from FindParts and a world
 * with a model. Positions are kept in several local spaces (map, cell container, player panel),
 * and the code adds or subtracts container offsets before comparing them. The view's centre in map
 * space is the map's position negated.
 */
#include "nationwar/map/NationWarMap.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/map/DragMessage.h"
#include "nationwar/map/MapCell.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPlayer.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarRoad.h"
#include "nationwar/map/NationWarWorld.h"

#include <cmath>
#include <optional>
#include <string>

namespace Vek::Module::NationWar {
namespace {

// Distance, in map units, under which the follow step treats the map as centred on the own unit
// and stops gliding.
constexpr float kCentred = 0.1f;

// The floor matters for negative positions: -10 gives cell -1, where a plain cast would give 0 and
// put it inside the grid. A position of 600 gives 2.
int CellIndex(float position) { return static_cast<int>(std::floor(position / NationWarMap::kCellSize)); }

} // namespace

void NationWarMap::Awake() {
    FindParts();
    MView::Awake();
}

// Only empty fields are filled, so a part that is already set survives and a repeated call is
// harmless for them. A missing child leaves its field null, which the users of each part have to
// check.
void NationWarMap::FindParts() {
    Engine::GameObject* object = GetGameObject();
    if (!object) return;
    const auto part = [object](Engine::GameObject*& field, const char* name) {
        if (!field) field = object->FindChild(name);
    };
    part(fxPanel, "fxPanel");
    part(cityContainer, "cities");
    part(playerPanel, "playerPanel");
    part(envoyPanel, "envoyPanel");
    part(bKingPanel, "bKingPanel");
    part(mapContainer, "cells");
    if (!cartPathContainer) cartPathContainer = object->GetComponentAt<NWCartPathData>("cartPaths");
    if (Engine::GameObject* templates = object->FindChild("templates")) {
        // The templates' parent is switched off so the originals do not show on the map.
        templates->SetActive(false);
        // Names are tried from fire0 upwards until one is missing, so a vector index equals the
        // number in the name. With fire0, fire1 and fire3 present, only the first two are taken.
        if (fireTemplates.empty())
            for (int index = 0;; ++index) {
                Engine::GameObject* fire = templates->FindChild("fire" + std::to_string(index));
                if (!fire) break;
                fireTemplates.push_back(fire);
            }
        if (!callSprite) callSprite = templates->FindChild("callSprite");
        if (!unionBox) unionBox = templates->FindChild("unionBox");
        if (!taskAttackTemplate) taskAttackTemplate = templates->FindChild("taskAttack");
        if (!taskDefenseTemplate) taskDefenseTemplate = templates->FindChild("taskDefense");
    }
    // The widget's size replaces the default 3840 x 2816, which is the grid of 15 x 11 cells at
    // 256 each. Both values feed the minimap factors.
    if (auto* size = object->GetComponentAt<Engine::UIWidget>("mapSize")) {
        mapWidth = static_cast<float>(size->width());
        mapHeight = static_cast<float>(size->height());
    }
}

void NationWarMap::OnEnable() {
    ShowPending();
    // OnDisable has switched every cell off on such a device, and Step rebuilds the window only
    // when the position changes. Without this call a map shown again at the same place would stay
    // blank.
    if (LimitsMemory()) MapEnableManager();
    MView::OnEnable();
}

void NationWarMap::OnDisable() {
    if (LimitsMemory())
        for (auto& column : mapCells)
            for (MapCell* cell : column)
                if (cell) cell->SetActive(false);
    MView::OnDisable();
}

// A missing world, master, port set or callback counts as no limit.
bool NationWarMap::LimitsMemory() const {
    const NationWarPorts* ports = world && world->master ? world->master->ports : nullptr;
    return ports && ports->limitMemory && ports->limitMemory();
}

void NationWarMap::ShowPending() {
    if (!world || !world->model || !world->master) return;
    NationWarModel& model = *world->model;
    if (model.selfPlayerVO && model.selfPlayerVO->defeatMsg) {
        // The report is copied and cleared before the view opens, so showing the map again does
        // not bring up the same defeat twice. The isOver flag below is left as it is, so the
        // result opens on each showing while it is set.
        const NationWarDefeatReport report = *model.selfPlayerVO->defeatMsg;
        model.selfPlayerVO->defeatMsg.reset();
        world->master->OpenNationWarPlayerDefeatView(report);
    }
    if (model.isOver) world->master->OpenNationWarResult();
}

NationWarMap::CellWindow NationWarMap::VisibleCells(float width, float height, Engine::Vector3 map,
                                                    Engine::Vector3 container) {
    // Subtracting the map's and the container's positions turns the window's edges into cell
    // space. For a width of 1280, map x -1000 and container x 0, the edges are 360 and 1640, cells
    // 1 and 6, so the widened range is 0 to 7.
    return {.imin = CellIndex(-width / 2 - map.x - container.x) - 1,
            .imax = CellIndex(width / 2 - map.x - container.x) + 1,
            .jmin = CellIndex(-height / 2 - map.y - container.y) - 1,
            .jmax = CellIndex(height / 2 - map.y - container.y) + 1};
}

NationWarCity* NationWarMap::GetNationWarCity(int id) const {
    for (NationWarCity* city : cities)
        if (city && city->id == id) return city;
    return nullptr;
}

void NationWarMap::InjectCityVOAndMiniCityToCity() {
    if (!world || !world->model) {
        Core::Debugger::LogError("world is null || world.model is null!");
        return;
    }
    NationWarModel& model = *world->model;
    // The grid has to be filled before LoadingCity, which walks mapCells to hand each cell its
    // cities.
    LoadMapCell();
    LoadCartPath();
    if (cities.empty()) LoadingCity();
    for (NationWarCity* city : cities) {
        const CityPtr record = model.GetNationWarCityVO(city->id);
        if (!record) {
            Core::Debugger::LogError("=====>city didn't exist in the server which id is :" +
                                     std::to_string(city->id));
            // A city without a record is skipped for binding only; it stays in the list and still
            // gets its roads below.
            continue;
        }
        city->Bind(record, cities);
        // A capital is filed under its current owner, and only for owners from Wei to Wu.
        if (city->isCapital && record->owner >= Country::Wei && record->owner <= Country::Wu)
            model.mainCities[record->owner] = city;
    }
    // The marching roads of the map (the cart roads are the envoys').
    std::vector<NationWarRoad*> roads = GetGameObject()->GetComponentsInChildren<NationWarRoad>(true);
    // Cart roads derive from NationWarRoad, so the search returns them too and they must go before
    // the cities link up.
    std::erase_if(roads, [](const NationWarRoad* road) { return dynamic_cast<const NWCartRoad*>(road); });
    for (NationWarCity* city : cities) city->LinkRoads(roads);
}

void NationWarMap::LoadMapCell() {
    if (!mapContainer) {
        Core::Debugger::LogError("map container is null!");
        return;
    }
    for (Engine::GameObject* child : mapContainer->Children()) {
        auto* cell = child->GetComponent<MapCell>();
        if (!cell) continue;
        // The grid slot comes from where the cell lies, not from its name or child order: a cell
        // at (600, 300) goes to column 2, row 1.
        const int i = CellIndex(child->LocalPosition().x), j = CellIndex(child->LocalPosition().y);
        if (i < 0 || i >= kColumns || j < 0 || j >= kRows) {
            Core::Debugger::LogError("map cell " + child->Name() + " lies outside the grid");
            continue;
        }
        mapCells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = cell;
        cell->citiesInCell.clear();
    }
}

void NationWarMap::LoadCartPath() {
    if (cartPathContainer && world)
        cartPathContainer->SetModel(world->model);
    else
        Core::Debugger::LogError("cartPathContainer is null!");
}

// Children without a city component are passed over, and a cell's city id that matches no city is
// dropped silently.
void NationWarMap::LoadingCity() {
    if (!cityContainer) return;
    for (Engine::GameObject* child : cityContainer->Children())
        if (auto* city = child->GetComponent<NationWarCity>()) cities.push_back(city);
    // The cells show their cities once both are known.
    for (auto& column : mapCells)
        for (MapCell* cell : column)
            if (cell)
                for (const int id : cell->cityIds)
                    if (NationWarCity* city = GetNationWarCity(id)) cell->citiesInCell.push_back(city);
}

Engine::Vector3 NationWarMap::Position() const {
    return GetGameObject() ? GetGameObject()->LocalPosition() : Engine::Vector3::Zero();
}

void NationWarMap::MapEnableManager() {
    if (!world) return;
    const Engine::Vector3 container = mapContainer ? mapContainer->LocalPosition() : Engine::Vector3::Zero();
    // The window may reach past the grid, for example to column -1. That needs no clipping,
    // because the loop below visits real slots only and asks whether each lies inside.
    window = VisibleCells(static_cast<float>(world->panelWidth), static_cast<float>(world->panelHeight),
                          Position(), container);
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j)
            if (MapCell* cell = mapCells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])
                cell->SetActive(window.Contains(i, j));
    if (world->model && world->model->selfPlayer) world->model->selfPlayer->SetMovePathSpotActive();
    // Must be set before CullPlayers, which returns at once while no window has been worked out.
    windowKnown_ = true;
    CullPlayers();
}

void NationWarMap::CullPlayers() {
    if (!world || !world->model || !windowKnown_) return;
    // Units stand in the player panel, cells in their container: both compared in the map's space.
    const Engine::Vector3 container = mapContainer ? mapContainer->LocalPosition() : Engine::Vector3::Zero();
    const Engine::Vector3 panel = playerPanel ? playerPanel->LocalPosition() : Engine::Vector3::Zero();
    const auto cull = [this, container, panel](NationWarPlayer* unit) {
        if (!unit || !unit->figure) return;
        // Moves the figure from the player panel's space into the cell container's. A figure at x
        // 700 with the panel at 0 and the container at -100 becomes 800, column 3.
        const Engine::Vector3 at = unit->figure->LocalPosition() + panel - container;
        unit->SetChildActive(window.Contains(CellIndex(at.x), CellIndex(at.y)));
    };
    cull(world->model->selfPlayer.get());
    for (const auto& unit : world->model->movePlayers) cull(unit.get());
}

// With a width of 1280 and the map at x -1000, the view is centred on 1000 and the horizontal
// limits are 424 and 1576. The limits are a snapshot and do not move with the map until this runs
// again.
void NationWarMap::CalculatePlayerBorder() {
    if (!world) return;
    // The part of the map the window shows, in the map's own space, less the unit's margins.
    const Engine::Vector3 seen = Position() * -1.f;
    const float halfWidth = static_cast<float>(world->panelWidth) / 2,
                halfHeight = static_cast<float>(world->panelHeight) / 2;
    minX = seen.x - halfWidth + playerWidth;
    maxX = seen.x + halfWidth - playerWidth;
    minY = seen.y - halfHeight + playerHeight;
    maxY = seen.y + halfHeight - playerHeight;
}

std::optional<Engine::Vector3> NationWarMap::SelfPosition() const {
    const NationWarPlayer* self = world && world->model ? world->model->selfPlayer.get() : nullptr;
    if (!self) return std::nullopt;
    // The figure walks between the cities; it stands in the player panel.
    if (self->figure) {
        const Engine::Vector3 panel = playerPanel ? playerPanel->LocalPosition() : Engine::Vector3::Zero();
        return self->figure->LocalPosition() + panel;
    }
    // With neither a figure nor a city there is no position, and callers must handle the empty
    // result.
    if (!self->currCity) return std::nullopt;
    return Engine::Vector3{self->currCity->X(), self->currCity->Y(), 0};
}

// An unknown position counts as in view, so nothing is followed. Until the borders are first
// calculated they are all 0, and any position other than the origin counts as outside.
bool NationWarMap::isPlayerOutOfView() const {
    const std::optional<Engine::Vector3> at = SelfPosition();
    if (!at) return false;
    return at->x > maxX || at->x < minX || at->y > maxY || at->y < minY;
}

void NationWarMap::Step(float seconds) {
    if (world && world->moveMap && world->model && world->model->selfPlayer) {
        // Step leaves the borders alone during the glide, so a unit that stays beyond the old
        // limits keeps being followed until the map is centred on it. The fresh borders then end
        // the glide.
        world->isOutOfScreen = isPlayerOutOfView();
        const std::optional<Engine::Vector3> self = SelfPosition();
        if (world->isOutOfScreen && self) {
            const Engine::Vector3 map = Position();
            const Engine::Vector3 target{-self->x, -self->y, map.z};
            if (std::hypot(map.x - target.x, map.y - target.y) < kCentred) {
                const NationWarCity* city = world->model->selfPlayer->currCity;
                cityID = city ? city->id : 0;
                CalculatePlayerBorder();
            } else if (world->master) {
                // Covers a share of the remaining distance equal to the frame's seconds, so the
                // glide slows as it nears the target: 300 units away with a 0.02 s frame moves 6.
                const Engine::Vector3 next = map + (target - map) * seconds;
                world->master->SetMapLocalPosition(next.x, next.y);
            }
        }
    }
    // The position is read again here, so a move made by the follow step above is handled in the
    // same frame, as is one from any other source.
    if (Position() != lastPosition) {
        MapEnableManager();
        lastPosition = Position();
    } else {
        // The units walk while the map stands still.
        CullPlayers();
    }
}

DragMessage* NationWarMap::DragFlag() const {
    // The lookup is repeated on later calls for as long as no drag message has been found.
    if (!dragMessage_ && world && world->dragLayer)
        dragMessage_ = world->dragLayer->GetComponent<DragMessage>();
    return dragMessage_.Get();
}

bool NationWarMap::isDrag() const {
    const DragMessage* drag = DragFlag();
    return drag && drag->isDrag;
}

void NationWarMap::isDrag(bool dragged) {
    if (DragMessage* drag = DragFlag()) drag->isDrag = dragged;
}

void NationWarMap::FollowDrag() {
    if (!isDrag()) return;
    // Cleared first, so one reported drag places the rectangle once, even if there is no minimap
    // to update.
    isDrag(false);
    PlaceMiniRectangle();
}

void NationWarMap::PlaceMiniRectangle() {
    if (!miniMap || !miniMap->Rectangle) return;
    // The negated position is the map point at the window's centre. The first two border values
    // limit x and the last two limit y.
    const Engine::Vector3 p = MapToMiniMap(Position() * -1.f, true);
    const std::array<float, 4> border = miniMap->miniBorder();
    miniMap->Rectangle->SetLocalPosition({NationWarMaster::CullingBorder(p.x, border[0], border[1]),
                                          NationWarMaster::CullingBorder(p.y, border[2], border[3]), p.z});
}

void NationWarMap::Update() { Step(Engine::Time::DeltaTime()); }

void NationWarMap::LateUpdate() { FollowDrag(); }

// Minimap units per map unit, with the soft edge taken off both sides: a panel of 212 with
// softness 10 leaves 192, and 192 / 3840 is 0.05. No minimap or a zero map width gives 0 and
// avoids the division.
float NationWarMap::xfactor() const {
    const float panel = miniMap ? miniMap->panelWidth - 2 * miniMap->softnessX : 0;
    return mapWidth > 0 ? panel / mapWidth : 0;
}

float NationWarMap::yfactor() const {
    const float panel = miniMap ? miniMap->panelHeight - 2 * miniMap->softnessY : 0;
    return mapHeight > 0 ? panel / mapHeight : 0;
}

// Only the viewport rectangle gets the clip offset; other positions are just scaled. At factors of
// 0.05, (1920, 1408) maps to (96, 70.4), and an offset of (5, -3) makes it (101, 67.4) for the
// rectangle.
Engine::Vector3 NationWarMap::MapToMiniMap(Engine::Vector3 position, bool rectangle) const {
    Engine::Vector3 mapped{position.x * xfactor(), position.y * yfactor(), 0};
    if (rectangle && miniMap)
        mapped = mapped + Engine::Vector3{miniMap->clipOffset.x, miniMap->clipOffset.y, 0};
    return mapped;
}

} // namespace Vek::Module::NationWar
