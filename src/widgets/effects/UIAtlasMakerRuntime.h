#pragma once
// Adds a texture to a sprite atlas while the game runs: the texture loses its transparent
// border, every other sprite is cut out of the old atlas image, and all of them are packed
// again into one square image (MaxRects), which replaces the atlas image and sprite list.

#include "engine/ui/Texture2D.h"
#include "engine/ui/UIAtlas.h"

#include <optional>
#include <vector>

namespace Vek::Module::Generic {

class UIAtlasMakerRuntime {
public:
    class UITexturePacker;

    // A sprite on its way into the atlas, with the pixels it will be packed from.
    struct SpriteEntry : Engine::UISpriteData {
        Engine::TexturePtr tex;
        bool temporaryTexture = false; // `tex` was made here and is freed after packing
        void SetRect(int rx, int ry, int rw, int rh);
        void CopyBorderFrom(const Engine::UISpriteData& other);
    };

    // Pixels of free space left to the right of and above every packed sprite.
    static constexpr int atlasPadding = 1;
    // The largest atlas side; the device limit of the platform is at least this.
    static constexpr int kMaxAtlasSize = 4096;

    static void AddOrUpdate(Engine::UIAtlas* atlas, const Engine::TexturePtr& texture);
    static std::vector<SpriteEntry> CreateSprites(const std::vector<Engine::TexturePtr>& textures);
    static void ExtractSprites(const Engine::UIAtlas& atlas, std::vector<SpriteEntry>& entries);
    static std::optional<SpriteEntry> ExtractSprite(const Engine::UIAtlas& atlas,
                                                    std::string_view spriteName);
    static std::optional<SpriteEntry> ExtractSprite(const Engine::UISpriteData& sprite,
                                                    const Engine::Texture2D& image);
    static void UpdateAtlas(Engine::UIAtlas& atlas, std::vector<SpriteEntry>& entries);
    static bool UpdateTexture(Engine::UIAtlas& atlas, std::vector<SpriteEntry>& entries);
    static bool PackTextures(Engine::Texture2D& texture, std::vector<SpriteEntry>& entries);
    static void ReplaceSprites(Engine::UIAtlas& atlas, const std::vector<SpriteEntry>& entries);
    static std::size_t AddSprite(std::vector<Engine::UISpriteData>& sprites, const SpriteEntry& entry);
    static void ReleaseSprites(std::vector<SpriteEntry>& entries);
    // Larger area first.
    static int Compare(const SpriteEntry& a, const SpriteEntry& b);
};

} // namespace Vek::Module::Generic
