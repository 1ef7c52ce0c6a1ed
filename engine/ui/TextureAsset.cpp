/*
 * Registers a decoder that turns a short text entry into a texture of one colour, wrapped as an
 * asset; input that fails a check yields null.
 */
#include "engine/ui/TextureAsset.h"

#include <sstream>

namespace Vek::Engine {

namespace {

constexpr int kMaxSide = 8192;

} // namespace

void TextureAsset::RegisterDecoder() {
    AssetDecoders::Register(".picture", [](const std::string& name, const std::string& bytes) -> AssetPtr {
        std::istringstream in(bytes);
        int width = 0, height = 0;
        std::string colour;
        if (!(in >> width >> height >> colour)) return nullptr;
        // Checked before the texture is allocated, so the side limit caps one picture at 8192 *
        // 8192 * 4 bytes, or 256 MiB.
        if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || colour.size() != 8)
            return nullptr;
        std::uint32_t rgba = 0;
        for (char c : colour) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return nullptr;
            // The first digit ends up highest, so "ff000080" becomes 0xFF000080; eight digits fill
            // the 32 bits exactly.
            rgba = rgba << 4 | static_cast<std::uint32_t>(digit);
        }
        auto texture = std::make_shared<Texture2D>(width, height, Color::FromRgba32(rgba));
        texture->name = name;
        return std::make_shared<TextureAsset>(name, std::move(texture));
    });
}

} // namespace Vek::Engine
