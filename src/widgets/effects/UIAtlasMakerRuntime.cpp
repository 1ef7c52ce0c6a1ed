/*
 * Rebuilds a sprite atlas around one new texture: AddOrUpdate trims it, cuts the sprites already
 * in the atlas out as separate textures, packs the lot into the atlas image and rewrites the
 * sprite list. A vector of entries carries the work from step to step, first with the pixels to
 * pack, then also with the packed rectangles. The cutting has to finish before packing starts,
 * because packing overwrites the image the old sprites are read from. Sprites are matched by name,
 * so a texture named like an existing sprite takes its place.
 */
#include "widgets/effects/UIAtlasMakerRuntime.h"

#include "engine/log/EngineLog.h"
#include "widgets/effects/UITexturePacker.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Generic {

using Engine::Texture2D;
using Engine::TexturePtr;
using Engine::UIAtlas;
using Engine::UISpriteData;
using Entry = UIAtlasMakerRuntime::SpriteEntry;

void Entry::SetRect(int rx, int ry, int rw, int rh) {
    x = rx;
    y = ry;
    width = rw;
    height = rh;
}

void Entry::CopyBorderFrom(const UISpriteData& other) {
    borderLeft = other.borderLeft;
    borderRight = other.borderRight;
    borderTop = other.borderTop;
    borderBottom = other.borderBottom;
}

namespace {
// The entry of one new texture without its fully transparent border; none when nothing
// of it is visible.
std::optional<Entry> TrimmedEntry(const TexturePtr& texture) {
    const int w = texture->width();
    const int h = texture->height();
    // Rows counted from the bottom, as the padding is.
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            if (texture->GetPixel(column, h - 1 - row).a <= 0.f) continue;
            minX = std::min(minX, column);
            maxX = std::max(maxX, column);
            minY = std::min(minY, row);
            maxY = std::max(maxY, row);
        }
    }
    // With no visible pixel the bounds keep their start values and the width comes out as -1 - w +
    // 1 = -w, which the test below rejects. A 10x8 texture visible in columns 2 to 7 and bottom-up
    // rows 1 to 5 gives 6x5.
    const int trimmedWidth = maxX - minX + 1;
    const int trimmedHeight = maxY - minY + 1;
    if (trimmedWidth <= 0 || trimmedHeight <= 0) return std::nullopt;

    Entry entry;
    entry.name = texture->name;
    // The untrimmed size stands here for now: PackTextures sorts by it, then overwrites it with
    // the packed rectangle.
    entry.SetRect(0, 0, w, h);
    if (trimmedWidth == w && trimmedHeight == h) {
        entry.tex = texture;
        return entry;
    }
    auto trimmed = std::make_shared<Texture2D>(trimmedWidth, trimmedHeight);
    trimmed->name = texture->name;
    // The bounds count from the bottom but GetPixel from the top, so the highest visible row is
    // flipped: in the 10x8 example 8 - 1 - 5 = 2, which matches paddingTop = 8 - 5 - 1 = 2.
    const int topRow = h - 1 - maxY;
    for (int row = 0; row < trimmedHeight; ++row)
        for (int column = 0; column < trimmedWidth; ++column)
            trimmed->SetPixel(column, row, texture->GetPixel(minX + column, topRow + row));
    entry.tex = trimmed;
    entry.temporaryTexture = true;
    entry.paddingLeft = minX;
    entry.paddingBottom = minY;
    entry.paddingRight = w - trimmedWidth - minX;
    entry.paddingTop = h - trimmedHeight - minY;
    return entry;
}
} // namespace

// Null textures and those with no visible pixel yield no entry, so the result can be shorter than
// the input.
std::vector<Entry> UIAtlasMakerRuntime::CreateSprites(const std::vector<TexturePtr>& textures) {
    std::vector<Entry> entries;
    for (const TexturePtr& texture : textures) {
        if (!texture) continue;
        if (std::optional<Entry> entry = TrimmedEntry(texture)) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<Entry> UIAtlasMakerRuntime::ExtractSprite(const UISpriteData& sprite, const Texture2D& image) {
    const int w = image.width();
    const int h = image.height();
    const int left = std::clamp(sprite.x, 0, w);
    const int top = std::clamp(sprite.y, 0, h);
    // A sprite that reaches past the image repeats the last column or row instead of reading
    // outside. With x = 60 and width 8 in an image 64 wide the limit is 63, so columns 4 to 7 of
    // the cut all read column 63.
    const int rightLimit = std::min(left + sprite.width, w - 1);
    const int bottomLimit = std::min(top + sprite.height, h - 1);
    const int width = std::clamp(sprite.width, 0, w);
    const int height = std::clamp(sprite.height, 0, h);
    // This also catches an empty image, for which the limits above would be -1.
    if (width == 0 || height == 0) return std::nullopt;

    auto cut = std::make_shared<Texture2D>(width, height);
    cut->name = sprite.name;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            cut->SetPixel(
                column, row,
                image.GetPixel(std::min(left + column, rightLimit), std::min(top + row, bottomLimit)));
    Entry entry;
    // Copies name, border and padding along with the rest of the sprite data; the old position is
    // then dropped, as the cut texture starts at its own origin.
    static_cast<UISpriteData&>(entry) = sprite;
    entry.SetRect(0, 0, width, height);
    entry.tex = cut;
    entry.temporaryTexture = true;
    return entry;
}

std::optional<Entry> UIAtlasMakerRuntime::ExtractSprite(const UIAtlas& atlas, std::string_view spriteName) {
    const UISpriteData* sprite = atlas.GetSprite(spriteName);
    if (!atlas.texture || !sprite) return std::nullopt;
    return ExtractSprite(*sprite, *atlas.texture);
}

void UIAtlasMakerRuntime::ExtractSprites(const UIAtlas& atlas, std::vector<Entry>& entries) {
    if (!atlas.texture) return;
    // Only the entries passed in count as replacements. Those appended below come from the atlas
    // itself and must not match a later sprite. A count is kept rather than an iterator because
    // push_back may reallocate the vector.
    const std::size_t newCount = entries.size();
    for (const UISpriteData& sprite : atlas.spriteList) {
        const auto replacing =
            std::find_if(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(newCount),
                         [&](const Entry& entry) { return entry.name == sprite.name; });
        if (replacing != entries.begin() + static_cast<std::ptrdiff_t>(newCount)) {
            // The new pixels win over the old sprite, but its border is carried over; the padding
            // stays the one found by trimming.
            replacing->CopyBorderFrom(sprite);
            continue;
        }
        if (std::optional<Entry> entry = ExtractSprite(sprite, *atlas.texture))
            entries.push_back(std::move(*entry));
    }
}

int UIAtlasMakerRuntime::Compare(const Entry& a, const Entry& b) {
    // Widened before multiplying, so that large sides do not overflow int.
    const long long areaA = static_cast<long long>(a.width) * a.height;
    const long long areaB = static_cast<long long>(b.width) * b.height;
    return areaA > areaB ? -1 : (areaA < areaB ? 1 : 0);
}

bool UIAtlasMakerRuntime::PackTextures(Texture2D& texture, std::vector<Entry>& entries) {
    // Sorted before the texture list is built, so that index i means the same sprite in `entries`,
    // `textures` and the returned places. The stable sort keeps equal areas in their given order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return Compare(a, b) < 0; });
    std::vector<TexturePtr> textures;
    for (const Entry& entry : entries) textures.push_back(entry.tex);
    const auto uvs = UITexturePacker::PackTextures(texture, textures, 4, 4, atlasPadding, kMaxAtlasSize);
    if (!uvs) return false;

    const float w = static_cast<float>(texture.width());
    const float h = static_cast<float>(texture.height());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PackUV& uv = (*uvs)[i];
        const int left = static_cast<int>(std::lround(uv.x * w));
        const int right = static_cast<int>(std::lround((uv.x + uv.width) * w));
        // Places count from the bottom, sprite rectangles from the top. In a 64 pixel image a
        // place with y = 0.25 and height 0.125 gives top = (1 - 0.375) * 64 = 40 and bottom = 48.
        // Rounding recovers whole pixels from the float fractions.
        const int top = static_cast<int>(std::lround((1.f - (uv.y + uv.height)) * h));
        const int bottom = static_cast<int>(std::lround((1.f - uv.y) * h));
        if (!entries[i].tex || right - left != entries[i].tex->width()) return false;
        entries[i].SetRect(left, top, right - left, bottom - top);
    }
    return true;
}

bool UIAtlasMakerRuntime::UpdateTexture(UIAtlas& atlas, std::vector<Entry>& entries) {
    TexturePtr image = atlas.texture;
    const bool newImage = !image;
    // The start size does not matter, since packing resizes the image. A new image is attached to
    // the atlas only once packing has succeeded.
    if (newImage) image = std::make_shared<Texture2D>(1, 1);
    if (!PackTextures(*image, entries)) return false;
    if (newImage) {
        image->name = atlas.name;
        atlas.texture = image;
    }
    return true;
}

std::size_t UIAtlasMakerRuntime::AddSprite(std::vector<UISpriteData>& sprites, const Entry& entry) {
    const UISpriteData& data = entry;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i].name != entry.name) continue;
        sprites[i] = data;
        return i;
    }
    sprites.push_back(data);
    return sprites.size() - 1;
}

void UIAtlasMakerRuntime::ReplaceSprites(UIAtlas& atlas, const std::vector<Entry>& entries) {
    // Sized for the case that each entry is appended, the largest index AddSprite can then return.
    std::vector<bool> kept(atlas.spriteList.size() + entries.size(), false);
    for (const Entry& entry : entries) kept[AddSprite(atlas.spriteList, entry)] = true;
    // Runs backwards so that an erase does not shift the sprites still to be checked away from
    // their flags. For the same reason the sort by name comes last.
    for (std::size_t i = atlas.spriteList.size(); i-- > 0;)
        if (!kept[i]) atlas.spriteList.erase(atlas.spriteList.begin() + static_cast<std::ptrdiff_t>(i));
    std::sort(atlas.spriteList.begin(), atlas.spriteList.end(),
              [](const UISpriteData& a, const UISpriteData& b) { return a.name < b.name; });
}

void UIAtlasMakerRuntime::ReleaseSprites(std::vector<Entry>& entries) {
    // Textures are shared: the temporary ones die with their last reference, the caller's
    // own textures live on with the caller.
    for (Entry& entry : entries) entry.tex.reset();
    Engine::EngineLog::Write(Engine::LogType::Info, "Unloading unused sprite textures after atlas packing");
}

void UIAtlasMakerRuntime::UpdateAtlas(UIAtlas& atlas, std::vector<Entry>& entries) {
    if (entries.empty()) {
        atlas.spriteList.clear();
        atlas.texture.reset();
        return;
    }
    // If the textures exceed the size limit, the packer gives up before touching the image, and
    // the sprite list is left alone too. The entries lose their textures either way.
    if (UpdateTexture(atlas, entries)) ReplaceSprites(atlas, entries);
    ReleaseSprites(entries);
}

void UIAtlasMakerRuntime::AddOrUpdate(UIAtlas* atlas, const TexturePtr& texture) {
    if (!atlas || !texture) return;
    std::vector<Entry> entries = CreateSprites({texture});
    ExtractSprites(*atlas, entries);
    UpdateAtlas(*atlas, entries);
}

} // namespace Vek::Module::Generic
