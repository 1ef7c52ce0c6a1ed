#pragma once
// Pieces of the battlefield map that the scene sets up for the scripts; the compiled
// client gives them no behaviour: a city with its roads, two editing aids for laying road
// points and city cells, and the looks of the guards.

#include "engine/bundle/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class LineRenderer;
class UIAtlas;
class UILabel;
} // namespace Vek::Engine
namespace Vek::Module::Battle {
class AvatarData;
}

namespace Vek::Module::NationWar {

struct BfieldNeighbour {
    int id = 0; // the neighbour city
    int dir = 0;
    std::string road;
};

class BfieldCity : public Engine::CloneableComponent<BfieldCity> {
public:
    std::string_view TypeName() const override { return "BfieldCity"; }
    int id = 0;
    std::vector<BfieldNeighbour> neighbours;
};

class BfieldPointTool : public Engine::CloneableComponent<BfieldPointTool> {
public:
    std::string_view TypeName() const override { return "BfieldPointTool"; }
    Engine::UILabel* startCityLabel = nullptr;
    Engine::UILabel* endCityLabel = nullptr;
    int startCityId = 1;
    int endCityId = 2;
    int start = 0;
    int end = 1;
    Engine::LineRenderer* lineRenderer = nullptr;
    Engine::GameObject* parent = nullptr;
    Engine::GameObject* point = nullptr;
    Engine::GameObject* road = nullptr;
    Engine::GameObject* arrow = nullptr;
    float PointGapLength = 0.1f; // the gap between points
    bool setStartId = false;
};

class BfieldTool : public Engine::CloneableComponent<BfieldTool> {
public:
    std::string_view TypeName() const override { return "BfieldTool"; }
    std::shared_ptr<Engine::UIAtlas> atlas;
    Engine::GameObject* cell = nullptr;
    Engine::GameObject* parent = nullptr;
};

class BfieldBundle : public Engine::Asset {
public:
    using Engine::Asset::Asset;
    std::string_view TypeName() const override { return "BfieldBundle"; }
    std::vector<std::shared_ptr<Battle::AvatarData>> npcAvatars;
};

} // namespace Vek::Module::NationWar
