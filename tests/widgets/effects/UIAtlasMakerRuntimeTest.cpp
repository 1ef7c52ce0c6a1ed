/*
 * Exercises UIAtlasMakerRuntime, which packs loose textures into one atlas image with a list of
 * sprite records. The tests build small textures in plain colours, hand them to CreateSprites or
 * AddOrUpdate, and then compare the records with the pixels. Since AddOrUpdate works on the atlas
 * it is given, several tests call it more than once to see what earlier sprites keep. The
 * remaining tests cover how a sprite is cut out of an image and who owns the textures involved.
 */
#include "widgets/effects/UIAtlasMakerRuntime.h"

#include "engine/render/UIRenderer.h"
#include "tests/widgets/effects/EffectsFixture.h"

#include <filesystem>

namespace EffectsTest {
namespace {

using namespace Vek::Module::Generic;

// For the captured log; packing needs no frames.
class UIAtlasMakerRuntimeTest : public EffectsFixture {};

const Color kRed{1.f, 0.f, 0.f, 1.f};
const Color kBlue{0.f, 0.f, 1.f, 1.f};
const Color kGreen{0.f, 1.f, 0.f, 1.f};

// The name matters as much as the pixels: it becomes the sprite's name in the atlas, and adding a
// second texture with the same name updates the first one's record.
TexturePtr Named(std::string name, int w, int h, Color color) {
    auto texture = std::make_shared<Texture2D>(w, h, color);
    texture->name = std::move(name);
    return texture;
}

// Every pixel of the sprite's rectangle in `image` has `color`.
void ExpectSpriteColor(const Texture2D& image, const UISpriteData& sprite, Color color) {
    // ASSERT_EQ leaves this helper at the first wrong pixel, so a bad sprite gives one message and
    // the calling test carries on. A sprite of zero width or height would pass without a pixel
    // being read.
    for (int y = sprite.y; y < sprite.y + sprite.height; ++y)
        for (int x = sprite.x; x < sprite.x + sprite.width; ++x)
            ASSERT_EQ(image.GetPixel(x, y), color) << sprite.name << " at " << x << ", " << y;
}

TEST_F(UIAtlasMakerRuntimeTest, TrimmingKeepsTheVisibleBlockAndRecordsThePadding) {
    // Opaque columns 2..5 and rows 3..8 counted from the bottom of a 10 x 10 texture.
    auto texture = Named("icon", 10, 10, Color::Clear());
    // SetPixel counts y from the top, hence 9 - row: row 3 is y = 6 and row 8 is y = 1.
    for (int row = 3; row <= 8; ++row)
        for (int column = 2; column <= 5; ++column) texture->SetPixel(column, 9 - row, kRed);
    // The odd colour in one corner shows that trimming neither flips nor shifts the block: it has
    // to turn up at (0, 0) of the result.
    texture->SetPixel(2, 9 - 8, kBlue); // top-left visible pixel

    const auto entries = UIAtlasMakerRuntime::CreateSprites({texture, Named("clear", 4, 4, Color::Clear())});
    ASSERT_EQ(entries.size(), 1u); // the wholly transparent one yields nothing
    const auto& entry = entries[0];
    EXPECT_EQ(entry.name, "icon");
    ASSERT_TRUE(entry.tex);
    // Columns 2..5 make a width of 4 and rows 3..8 a height of 6.
    EXPECT_EQ(entry.tex->width(), 4);
    EXPECT_EQ(entry.tex->height(), 6);
    EXPECT_TRUE(entry.temporaryTexture);
    // Padding and block add up to the source size: 2 + 4 + 4 = 10 across and 3 + 6 + 1 = 10
    // upwards.
    EXPECT_EQ((std::array{entry.paddingLeft, entry.paddingBottom, entry.paddingRight, entry.paddingTop}),
              (std::array{2, 3, 4, 1}));
    EXPECT_EQ(entry.tex->GetPixel(0, 0), kBlue);
    EXPECT_EQ(entry.tex->GetPixel(3, 5), kRed);
}

TEST_F(UIAtlasMakerRuntimeTest, TheAtlasKeepsATrimmedSpritesPaddingThroughLaterAdds) {
    // Opaque block at columns 1..2, rows 2..4 from the bottom of a 5 x 6 texture.
    auto texture = Named("badge", 5, 6, Color::Clear());
    for (int row = 2; row <= 4; ++row)
        for (int column = 1; column <= 2; ++column) texture->SetPixel(column, 5 - row, kRed);
    UIAtlas atlas;
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, texture);
    // Looks the sprite up again at each call, so no record pointer is held across an add. A
    // missing sprite gives six times -1, which fails the comparison instead of dereferencing null.
    const auto padding = [&](std::string_view name) {
        const UISpriteData* sprite = atlas.GetSprite(name);
        return sprite ? std::array{sprite->width,         sprite->height,       sprite->paddingLeft,
                                   sprite->paddingBottom, sprite->paddingRight, sprite->paddingTop}
                      : std::array{-1, -1, -1, -1, -1, -1};
    };
    // Width 2, height 3, then left 1, bottom 2, right 2, top 1: 1 + 2 + 2 = 5 and 2 + 3 + 1 = 6
    // restore the source size.
    EXPECT_EQ(padding("badge"), (std::array{2, 3, 1, 2, 2, 1}));
    // The next add cuts the sprite out of the image again; its record still holds the padding.
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("plain", 3, 3, kBlue));
    EXPECT_EQ(padding("badge"), (std::array{2, 3, 1, 2, 2, 1}));
    EXPECT_EQ(padding("plain"), (std::array{3, 3, 0, 0, 0, 0}));
    ExpectSpriteColor(*atlas.texture, *atlas.GetSprite("badge"), kRed);
}

TEST_F(UIAtlasMakerRuntimeTest, AddingKeepsOldSpritesAndWritesAPngThatShowsAll) {
    UIAtlas atlas;
    atlas.name = "runtime";
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("red", 5, 5, kRed));
    ASSERT_TRUE(atlas.texture);
    // A side of 4 cannot hold 5 pixels, so the next power of two is used.
    EXPECT_EQ(atlas.texture->width(), 8);
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("blue", 3, 7, kBlue));
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("green", 6, 2, kGreen));

    ASSERT_EQ(atlas.spriteList.size(), 3u);
    EXPECT_EQ(atlas.spriteList[0].name, "blue"); // sorted by name
    EXPECT_EQ(atlas.spriteList[1].name, "green");
    EXPECT_EQ(atlas.spriteList[2].name, "red");
    EXPECT_EQ(atlas.texture->width(), atlas.texture->height());

    const auto path = std::filesystem::temp_directory_path() / "vek_runtime_atlas.png";
    std::string error;
    ASSERT_TRUE(Vek::Engine::WritePng(*atlas.texture, path.string(), &error)) << error;
    const auto reread = Vek::Engine::ReadPng(path.string(), &error);
    ASSERT_TRUE(reread) << error;
    std::filesystem::remove(path);
    const Color colors[] = {kBlue, kGreen, kRed};
    // The rectangles come from the atlas but the pixels from the file, so this also shows that
    // writing and reading keep the row order. The colours follow the list's order by name.
    for (std::size_t i = 0; i < 3; ++i) ExpectSpriteColor(*reread, atlas.spriteList[i], colors[i]);
    EXPECT_EQ((std::array{atlas.spriteList[0].width, atlas.spriteList[0].height}), (std::array{3, 7}));
    // No two sprites share a pixel.
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = a + 1; b < 3; ++b) {
            const auto& p = atlas.spriteList[a];
            const auto& q = atlas.spriteList[b];
            // Two rectangles are apart if one ends at or before the start of the other on either
            // axis; touching edges are allowed.
            EXPECT_TRUE(p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y ||
                        q.y + q.height <= p.y);
        }
}

TEST_F(UIAtlasMakerRuntimeTest, ReaddingANameReplacesPixelsAndSizeButKeepsTheBorder) {
    UIAtlas atlas;
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("button", 6, 6, kRed));
    // The border is set by hand on the record, as it cannot come from the texture. The second add
    // must carry it over.
    atlas.spriteList[0].borderLeft = 2;
    atlas.spriteList[0].borderTop = 1;
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("button", 4, 3, kBlue));
    ASSERT_EQ(atlas.spriteList.size(), 1u);
    const UISpriteData& sprite = atlas.spriteList[0];
    EXPECT_EQ((std::array{sprite.width, sprite.height, sprite.borderLeft, sprite.borderTop}),
              (std::array{4, 3, 2, 1}));
    ExpectSpriteColor(*atlas.texture, sprite, kBlue);
    EXPECT_EQ(LogsContaining("Unloading"), 2); // once per add, after the temporary textures are freed
}

TEST_F(UIAtlasMakerRuntimeTest, TransparentTextureOnlyRepacksOrEmptiesTheAtlas) {
    UIAtlas empty;
    // The atlas starts with an image but no sprites. The transparent texture adds none, so there
    // is nothing to pack and the old image is dropped.
    empty.texture = std::make_shared<Texture2D>(4, 4);
    UIAtlasMakerRuntime::AddOrUpdate(&empty, Named("ghost", 3, 3, Color::Clear()));
    EXPECT_TRUE(empty.spriteList.empty());
    EXPECT_FALSE(empty.texture);

    UIAtlas atlas;
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("kept", 2, 2, kGreen));
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("ghost", 3, 3, Color::Clear()));
    ASSERT_EQ(atlas.spriteList.size(), 1u);
    EXPECT_EQ(atlas.spriteList[0].name, "kept");
    ExpectSpriteColor(*atlas.texture, atlas.spriteList[0], kGreen);
}

TEST_F(UIAtlasMakerRuntimeTest, ATextureBeyondTheLargestSideLeavesTheAtlasUnchanged) {
    UIAtlas atlas;
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("small", 2, 2, kGreen));
    // Holding the old image lets the test compare identity: a failed add must not even swap in an
    // equal copy.
    const TexturePtr image = atlas.texture;
    UIAtlasMakerRuntime::AddOrUpdate(&atlas, Named("huge", UIAtlasMakerRuntime::kMaxAtlasSize + 1, 1, kRed));
    EXPECT_EQ(atlas.texture, image);
    EXPECT_EQ(atlas.texture->width(), 4);
    ASSERT_EQ(atlas.spriteList.size(), 1u);
    ExpectSpriteColor(*atlas.texture, atlas.spriteList[0], kGreen);
}

TEST_F(UIAtlasMakerRuntimeTest, ReleaseFreesOnlyTheTexturesMadeForPacking) {
    auto trimmed = Named("trimmed", 3, 3, Color::Clear());
    // One visible pixel in the middle forces a trim, so this entry gets a texture of its own,
    // while the opaque one needs no new texture.
    trimmed->SetPixel(1, 1, kRed);
    const auto untrimmed = Named("full", 2, 2, kRed);
    auto entries = UIAtlasMakerRuntime::CreateSprites({trimmed, untrimmed});
    ASSERT_EQ(entries.size(), 2u);
    // A weak pointer watches the texture without owning it; a shared one would keep it alive and
    // the expiry check would fail.
    const std::weak_ptr<Texture2D> made = entries[0].tex;
    EXPECT_FALSE(entries[1].temporaryTexture);
    UIAtlasMakerRuntime::ReleaseSprites(entries);
    EXPECT_TRUE(made.expired());
    EXPECT_FALSE(entries[1].tex);
    EXPECT_EQ(untrimmed->GetPixel(0, 0), kRed); // the caller's texture lives on
}

TEST_F(UIAtlasMakerRuntimeTest, CuttingOutClampsToTheImage) {
    Texture2D image(4, 4, kRed);
    image.SetPixel(3, 3, kBlue);
    struct Case {
        UISpriteData sprite;
        int width, height; // 0: nothing cut out
    };
    // In the second case the size 5 is limited to the image's side of 4, but the origin stays at
    // 2. Output column 1 reads image column 3, and output column 3 would read column 5, which is
    // clamped to 3.
    const Case cases[] = {
        {{"inside", 1, 1, 2, 2}, 2, 2},
        {{"past the edge", 2, 2, 5, 5}, 4, 4}, // edge pixels repeat
        {{"empty", 0, 0, 0, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto entry = UIAtlasMakerRuntime::ExtractSprite(c.sprite, image);
        EXPECT_EQ(entry.has_value(), c.width > 0) << c.sprite.name;
        // The empty case has no entry to look into.
        if (!entry) continue;
        EXPECT_EQ(entry->tex->width(), c.width) << c.sprite.name;
        EXPECT_EQ(entry->tex->height(), c.height) << c.sprite.name;
        EXPECT_TRUE(entry->temporaryTexture);
    }
    const auto past = UIAtlasMakerRuntime::ExtractSprite(cases[1].sprite, image);
    EXPECT_EQ(past->tex->GetPixel(3, 3), kBlue);
    EXPECT_EQ(past->tex->GetPixel(1, 1), kBlue);
    EXPECT_EQ(past->tex->GetPixel(0, 0), kRed);
}

} // namespace
} // namespace EffectsTest
