/*
 * Holds the installed lightmap names and their mode in function statics, which are created on
 * first use and handed out by reference.
 */
#include "engine/ui/Lightmaps.h"

namespace Vek::Engine {

std::vector<std::string>& LightmapSettings::lightmaps() {
    static std::vector<std::string> installed;
    return installed;
}

LightmapsMode& LightmapSettings::mode() {
    static LightmapsMode current = LightmapsMode::NonDirectional;
    return current;
}

void LightmapSettings::Install(std::vector<std::string> colourMaps, LightmapsMode lightmapMode) {
    lightmaps() = std::move(colourMaps);
    mode() = lightmapMode;
}

// The mode keeps its last value.
void LightmapSettings::Remove() { lightmaps().clear(); }

} // namespace Vek::Engine
