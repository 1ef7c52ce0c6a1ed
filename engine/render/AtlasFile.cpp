/*
 * Decodes a JSON sprite sheet into a UIAtlas: the base64 picture first, then each sprite's
 * rectangle checked against that picture's size, then its border checked against the rectangle.
 * The order matters, as each check relies on what the step before has filled in. A missing picture
 * fails the whole sheet, while a bad sprite or border costs only itself. The ".uiatlas" decoder
 * wraps the result in an AtlasAsset.
 */
#include "engine/render/AtlasFile.h"

#include "engine/log/EngineLog.h"
#include "engine/render/UIRenderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Vek::Engine {
namespace {

// Base64 without line breaks; empty for any other character.
std::string Unbase64(const std::string& text) {
    // Built once, on the first call. -1 marks characters outside the alphabet, and the unsigned
    // casts keep bytes above 127 from becoming negative indexes.
    static const std::array<int, 256> values = [] {
        std::array<int, 256> table{};
        table.fill(-1);
        const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::size_t i = 0; i < alphabet.size(); ++i)
            table[static_cast<unsigned char>(alphabet[i])] = int(i);
        return table;
    }();
    std::string out;
    unsigned int buffer = 0;
    int bits = 0;
    for (char c : text) {
        // Padding ends the data; the fewer than 8 bits still waiting are dropped. "TQ==" gives "M"
        // and leaves 4 bits over.
        if (c == '=') break;
        const int value = values[static_cast<unsigned char>(c)];
        if (value < 0) return {};
        // Each character adds 6 bits, and a byte leaves from the top once 8 are waiting. For "TW"
        // (19, 22) the buffer is 1238 with 12 bits; shifted right by 4 it gives 77, "M". Older
        // bits may run off the top, since at most 12 are still needed.
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing or non-numeric entry reads as 0: harmless for a position, but a width or height of 0
// makes Read drop the sprite.
int Number(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<int>() : 0;
}

// A sliced sprite's borders, "border": [left, right, top, bottom] in pixels; borders that
// are no four numbers or do not fit the sprite are dropped with a warning.
void ReadBorder(const nlohmann::json& sprite, const std::string& atlas, UISpriteData& data) {
    const auto border = sprite.find("border");
    if (border == sprite.end()) return;
    const bool numbers = border->is_array() && border->size() == 4 &&
                         std::all_of(border->begin(), border->end(),
                                     [](const nlohmann::json& side) { return side.is_number_integer(); });
    // An unreadable border becomes four times -1, so the test below rejects it together with
    // negative sides.
    const auto side = [&](int i) { return numbers ? (*border)[i].get<int>() : -1; };
    const int left = side(0), right = side(1), top = side(2), bottom = side(3);
    // Borders may meet but not overlap: in a sprite 32 wide, 16 and 16 pass, 20 and 16 do not.
    // Nothing is stored until all four pass.
    if (std::min({left, right, top, bottom}) < 0 || left + right > data.width || top + bottom > data.height) {
        EngineLog::Write(LogType::Warning,
                         "atlas " + atlas + ": sprite " + data.name +
                             " has a border that is no four sides within it; drawn unsliced");
        return;
    }
    data.borderLeft = left;
    data.borderRight = right;
    data.borderTop = top;
    data.borderBottom = bottom;
}

} // namespace

AtlasPtr AtlasFile::Read(const std::string& name, const std::string& json) {
    const auto sheet = nlohmann::json::parse(json, nullptr, false);
    if (!sheet.is_object()) return nullptr;
    auto atlas = std::make_shared<UIAtlas>();
    atlas->name = name;
    atlas->texture = DecodePng(Unbase64(Text(sheet, "png")));
    if (!atlas->texture) return nullptr;
    const auto sprites = sheet.find("sprites");
    // A sheet without a sprite list is still an atlas, with its picture and no sprites.
    if (sprites == sheet.end() || !sprites->is_array()) return atlas;
    for (const auto& sprite : *sprites) {
        if (!sprite.is_object()) continue;
        UISpriteData data;
        data.name = Text(sprite, "name");
        data.x = Number(sprite, "x");
        data.y = Number(sprite, "y");
        data.width = Number(sprite, "w");
        data.height = Number(sprite, "h");
        // The far edges may touch the picture's: in one 64 wide, x 48 with width 16 fits and x 49
        // does not.
        const bool inside = data.x >= 0 && data.y >= 0 && data.width > 0 && data.height > 0 &&
                            data.x + data.width <= atlas->texture->width() &&
                            data.y + data.height <= atlas->texture->height();
        if (!inside) {
            EngineLog::Write(LogType::Warning,
                             "atlas " + name + ": sprite " + data.name + " lies outside its sheet");
            continue;
        }
        // Needs the name and size set above, and has to come before the sprite is moved into the
        // atlas.
        ReadBorder(sprite, name, data);
        atlas->AddSprite(std::move(data));
    }
    return atlas;
}

void AtlasFile::RegisterDecoder() {
    AssetDecoders::Register(".uiatlas", [](const std::string& name, const std::string& bytes) -> AssetPtr {
        AtlasPtr atlas = Read(name, bytes);
        if (!atlas) {
            EngineLog::Write(LogType::Warning, "atlas " + name + ": no readable sprite sheet");
            return nullptr;
        }
        return std::make_shared<AtlasAsset>(name, std::move(atlas));
    });
}

} // namespace Vek::Engine
