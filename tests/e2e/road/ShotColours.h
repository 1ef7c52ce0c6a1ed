#pragma once
// Reading what a run's screenshot shows: how many of its pixels have a colour.

#include "engine/render/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vek::DevServer {

// A part of a screenshot in pixels: columns x0..x1-1, rows y0..y1-1 (rows from the top).
struct ShotArea {
    int x0 = 0, y0 = 0, x1 = 1 << 30, y1 = 1 << 30;
};

// The pixels of `picture` (within `area`) whose colour is `rgb` (0xRRGGBB) exactly.
inline int CountColour(const Engine::Texture2D& picture, std::uint32_t rgb, ShotArea area = {}) {
    int count = 0;
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
    for (int y = std::max(area.y0, 0); y < std::min(area.y1, picture.height()); ++y)
        for (int x = std::max(area.x0, 0); x < std::min(area.x1, picture.width()); ++x) {
            const Engine::Color c = picture.GetPixel(x, y);
            if ((byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b)) == rgb) ++count;
        }
    return count;
}

} // namespace Vek::DevServer
