#pragma once
// Roads of the world map. A road's spots are its child objects, in child order; a cart
// road is the piece of a cart route from city `startId` to city `endId`. The cart-path
// layer lays one route drawing per cart: in the ordinary war the drawing of the cart's
// place among the envoys, in the union war the target country's drawing for every cart.
// A drawing holds the route's two variants "Road0" and "Road1"; the cart's path type
// shows one of them.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {
class MyBezier;
}

namespace Vek::Module::NationWar {

class NationWarModel;

class NationWarRoad : public Engine::CloneableComponent<NationWarRoad> {
public:
    NationWarRoad() = default;
    NationWarRoad(const NationWarRoad& other)
        : CloneableComponent(other),
          StartCity(other.StartCity),
          EndCity(other.EndCity),
          Weight(other.Weight) {}

    int StartCity = 0;
    int EndCity = 0;
    float Weight = 1.f;
    // The arrows at the two ends of a marching road, children named "StartArrow" and
    // "EndArrow" when not given (taken when the road wakes); they are not among the spots.
    Engine::GameObject* StartArrow = nullptr;
    Engine::GameObject* EndArrow = nullptr;

    std::vector<Engine::GameObject*> Spots() const;
    // How many spots the road has.
    int nodeCount() const;
    // Shows or hides the road's markers; with the arrow, the two markers at the arrow's
    // end give way to it. Hiding hides both arrows.
    void ShowRoad(bool show, bool withArrow, bool startArrow);
    // Shows or hides both arrows.
    void ShowArrow(bool show);
    // An editing aid: takes the road out of its two cities' neighbour lists and destroys it
    // at once.
    void DeleteRoad();
    // The spots' positions in the space of the object the road's drawing sits in.
    std::vector<Engine::Vector3> SpotPositions() const;

protected:
    void Awake() override;
    // The markers lie flat on the map: their depth is dropped, x and y kept.
    void Start() override;
};

class NWCartRoad : public Engine::CloneableComponent<NWCartRoad, NationWarRoad> {
public:
    NWCartRoad() = default;
    NWCartRoad(const NWCartRoad& other)
        : CloneableComponent(other), PathId(other.PathId), startId(other.startId), endId(other.endId) {}

    int PathId = 0;
    int startId = 0;
    int endId = 0;
};

class NWCartPathData : public Engine::CloneableComponent<NWCartPathData, UI::MView> {
public:
    NWCartPathData() = default;
    NWCartPathData(const NWCartPathData& other) : CloneableComponent(other) {}

    // The drawings by the union war's target country and by the cart's place among the envoys.
    std::vector<Engine::GameObject*> allyPaths;
    std::vector<Engine::GameObject*> normalPaths;

    NationWarModel* model() const { return model_; }
    void SetModel(NationWarModel* model);
    void PreparePaths();
    // The drawings under "allyPaths" and "normalPaths" of this layer's object, when the
    // lists were not given.
    void CollectTemplates();

private:
    NationWarModel* model_ = nullptr;
    std::vector<Engine::GameObject*> laid_;
};

// Kept on a cart route drawing: the road's name, taken from the text table when the tool
// is made, and the curve the route was drawn along. The drawing stays where its layer lays
// it: the tool moves nothing.
class NWCopyLineTool : public Engine::CloneableComponent<NWCopyLineTool> {
public:
    static constexpr const char* kRoadNameKey = "temp3";

    NWCopyLineTool();
    NWCopyLineTool(const NWCopyLineTool& other)
        : CloneableComponent(other), roadName(other.roadName), bz(other.bz) {}
    std::string_view TypeName() const override { return "NWCopyLineTool"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    std::string roadName;
    Battle::MyBezier* bz = nullptr;
};

} // namespace Vek::Module::NationWar
