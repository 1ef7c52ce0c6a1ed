#pragma once
// Keeps only the map tiles near the visible window active: the tiles are 256 units
// square, 34 to a row, in child order, and a tile stays on while its column and row lie
// within one tile of the window. Tiles with a picture (GWMapCell) hold it only while on,
// and the camps standing on a tile show their info only while it is on. The window is
// the screen as the UI root shows it.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Module::GuildWar {

class GuildCraftMapTest : public Engine::CloneableComponent<GuildCraftMapTest> {
public:
    static constexpr float kTileSize = 256.f;
    static constexpr int kColumns = 34;

    struct Range {
        int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
        bool Holds(int tile) const;
    };

    GuildCraftMapTest() = default;
    GuildCraftMapTest(const GuildCraftMapTest& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildCraftMapTest"; }

    // The tiles' parent ("map" when unset) and its tiles in child order, gathered when the
    // scene starts.
    Engine::GameObject* map = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> lists;

    // The visible window's size in UI units.
    static Engine::Vector2 WindowSize();

    // The tiles kept for a map offset (the component's and the map's positions added) and
    // a window size, both in the tiles' units.
    static Range RangeOf(float mapx, float mapy, float w, float h);

protected:
    void Start() override;
    void Update() override;

private:
    // Hands each tile the camps of the map that stand on its square.
    void GatherCities();
};

} // namespace Vek::Module::GuildWar
