#pragma once
// A block of RGBA pixels, row 0 at the top. Sprites cut rectangles out of an atlas
// texture; texture widgets draw a whole one.

#include "engine/ui/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {

class Texture2D {
public:
    Texture2D(int width, int height, Color fill = Color::Clear());

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }

    Color GetPixel(int x, int y) const; // outside: clear
    void SetPixel(int x, int y, Color color);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    void Fill(Color color);
    // Drops the content and takes the new size.
    void Resize(int width, int height);
    // Kept for callers that upload after writing; pixels are always current here.
    void Apply() {}

    // Straight (not premultiplied) 8-bit RGBA, row-major from the top row.
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
    std::vector<std::uint8_t>& Rgba() { return rgba_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

using TexturePtr = std::shared_ptr<Texture2D>;

} // namespace Vek::Engine
