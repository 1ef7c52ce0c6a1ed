/*
 * Stores a picture as a flat array of four bytes per pixel and converts to and from float colours.
 * Resize sets the dimensions and the array together, which the index arithmetic of the pixel
 * accessors relies on. Writes outside the bounds are ignored.
 */
#include "engine/ui/Texture2D.h"

#include "engine/ui/ChannelByte.h"

#include <algorithm>

namespace Vek::Engine {

Texture2D::Texture2D(int width, int height, Color fill) : width_(0), height_(0) {
    Resize(width, height);
    // Resize leaves every texel clear already; a screenshot's texture is made clear and
    // written over at once.
    if (fill != Color::Clear()) Fill(fill);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Row-major offset: in a texture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)) *
                                   4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(x)) *
                             4];
    p[0] = ChannelByte(c.r);
    p[1] = ChannelByte(c.g);
    p[2] = ChannelByte(c.b);
    p[3] = ChannelByte(c.a);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i) {
            std::size_t index = static_cast<std::size_t>(j) * static_cast<std::size_t>(blockWidth) +
                                static_cast<std::size_t>(i);
            // A short colour list leaves the remaining pixels unchanged, and SetPixel drops those
            // outside the texture, so a block may hang over an edge.
            if (index < colors.size()) SetPixel(x + i, y + j, colors[index]);
        }
}

void Texture2D::Fill(Color color) {
    const std::uint8_t texel[4] = {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                                   ChannelByte(color.a)};
    // The step of 4 relies on the array's length being a multiple of four.
    for (std::size_t at = 0; at < rgba_.size(); at += 4) std::copy_n(texel, 4, &rgba_[at]);
}

void Texture2D::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Uses assign because resize would keep old bytes, which would land at other positions under a
    // new width.
    rgba_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

} // namespace Vek::Engine
