#pragma once
// The scene's baked lightmaps, installed and removed at run time. The headless renderer
// only records them: their colour textures by name and the mode.

#include <string>
#include <vector>

namespace Vek::Engine {

enum class LightmapsMode { NonDirectional, CombinedDirectional };

struct LightmapSettings {
    static std::vector<std::string>& lightmaps();
    static LightmapsMode& mode();
    static void Install(std::vector<std::string> colourMaps, LightmapsMode lightmapMode);
    static void Remove();
};

} // namespace Vek::Engine
