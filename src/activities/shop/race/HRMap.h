#pragma once
// The race's background: a strip of tiles of which only the four around the map's
// position hold the "HorseRacing" texture and show; the others are released as the map
// scrolls with the leader.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Module::HorseRacing {

// Children of "Tiles" are the tiles (texture widgets), in map order.
class HRMap : public Engine::CloneableComponent<HRMap> {
public:
    static constexpr int kTileWidth = 865;
    static constexpr const char* kTexture = "HorseRacing";

    HRMap() = default;
    HRMap(const HRMap& other) : CloneableComponent(other) {}

    std::vector<Engine::Ref<Engine::GameObject>> mapList;
    int index = -1, lastIndex = -2;

    // The tiles for the map's local x, as a whole number.
    void UpdateTiles(int x);
    std::string_view TypeName() const override { return "HRMap"; }

protected:
    void Awake() override;

private:
    void LoadTexture(Engine::GameObject* tile);
};

} // namespace Vek::Module::HorseRacing
