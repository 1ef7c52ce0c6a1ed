#pragma once
// Reading what a run's screenshot shows: how many of its pixels have a colour.

#include "engine/render/UIRenderer.h"

#include <cmath>
#include <cstdint>

namespace Vek::DevServer {

// The pixels of `picture` whose colour is `rgb` (0xRRGGBB) exactly.
inline int CountColour(const Engine::Texture2D& picture, std::uint32_t rgb) {
    int count = 0;
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Engine::Color c = picture.GetPixel(x, y);
            if ((byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b)) == rgb) ++count;
        }
    return count;
}

} // namespace Vek::DevServer
