#pragma once
// The lightmap textures of a scene, as an engine data asset (".lightmap" entries: JSON
// {"scene": "city", "fars": ["lm_far_0"], "nears": ["lm_near_0"]}), and what applying it
// gives the scene.

#include "engine/bundle/Asset.h"

#include <string>
#include <vector>

namespace Vek::Module {

class LightmapDataList final : public Engine::Asset {
public:
    using Asset::Asset;
    std::string_view TypeName() const override { return "LightmapDataList"; }
    std::string scene;
    std::vector<std::string> fars;
    std::vector<std::string> nears;

    static void RegisterDecoder();
};

// The scene's lightmaps after applying a list: one colour map per far texture, in order,
// non-directional; none for a missing list or one without far textures. Near textures are
// not applied.
struct SceneLightmaps {
    bool nonDirectional = false;
    std::vector<std::string> colorMaps;
};

SceneLightmaps ApplyLightmaps(const LightmapDataList* list);

} // namespace Vek::Module
