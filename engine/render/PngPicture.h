#pragma once
// Pictures stored as PNG files: assets ending ".png" decode to a TextureAsset (map tiles,
// flag pictures). A file that is no readable PNG gives nothing, with a warning.

namespace Vek::Engine {

class PngPicture {
public:
    static void RegisterDecoder();
};

} // namespace Vek::Engine
