#pragma once
// Keeps only the map tiles near the visible window active: the tiles are 256 units
// square, 34 to a row, in child order, and a tile stays on while its column and row lie
// within one tile of the window. Tiles with a picture (GWMapCell) hold it only while on.

#include "engine/scene/Component.h"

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

    // The tiles' parent ("map" when unset) and the visible window's size.
    Engine::GameObject* map = nullptr;
    float width = 1280.f, height = 720.f;

    // The tiles kept for a map offset (the component's and the map's positions added) and
    // a window size, both in the tiles' units.
    static Range RangeOf(float mapx, float mapy, float w, float h);

protected:
    void Update() override;
};

} // namespace Vek::Module::GuildWar
