#pragma once
// One ground tile of the camp map. Its picture (the asset named `cellName`) is held only
// while the tile is shown: switching the tile on loads it into the tile's texture widget,
// switching it off lets it go. Switching to the state the tile is in does nothing, so a
// shown tile is not loaded again. The camps standing on the tile show their info only
// while the tile is shown.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

#include <string>

namespace Vek::Engine {
class UITexture;
}

namespace Vek::Module::GuildWar {

class GuildWarCity;

class GWMapCell : public Engine::CloneableComponent<GWMapCell> {
public:
    GWMapCell() = default;
    GWMapCell(const GWMapCell& other) : CloneableComponent(other), cellName(other.cellName) {}
    std::string_view TypeName() const override { return "GWMapCell"; }

    std::string cellName;
    // The camps standing on the tile, gathered by the map's culling when the map starts;
    // a copy of the tile stands in another map and starts without them.
    std::vector<Engine::Ref<GuildWarCity>> citiesInCell;

    // The tile's texture widget, looked up on first use; null when the tile has none.
    Engine::UITexture* widget();
    void SetActive(bool active);

private:
    Engine::UITexture* _widget = nullptr;
};

} // namespace Vek::Module::GuildWar
