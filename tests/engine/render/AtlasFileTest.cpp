// Sprite sheets and PNG pictures read from their stored form: the picture and the sprites
// that lie on it, and nothing for a sheet or picture that does not read.

#include "engine/bundle/Asset.h"
#include "engine/render/AtlasFile.h"
#include "engine/render/PngPicture.h"
#include "engine/render/UIRenderer.h"
#include "engine/ui/TextureAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace Vek::Engine {
namespace {

// Packs three bytes at a time into 24 bits and emits them as four 6-bit characters, so picture
// bytes can sit inside a JSON string. The single byte 0x41 becomes 0x410000, whose first two
// groups are both 16, giving "QQ==".
std::string Base64(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        unsigned int group = 0;
        // Bytes past the end count as zero, so the shifts stay the same for a short last group.
        // The cast to unsigned char keeps bytes from 0x80 up from spreading their sign bit over
        // the group.
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // Three bytes left fill four characters, two fill three and one fills two; the rest is '='
        // padding.
        const std::size_t chars = bytes.size() - at >= 3 ? 4 : bytes.size() - at + 1;
        for (std::size_t i = 0; i < 4; ++i)
            out.push_back(i < chars ? alphabet[(group >> (18 - 6 * i)) & 63] : '=');
    }
    return out;
}

// A 6 x 4 picture as PNG bytes. Each test writes a file of its own: ctest runs the tests of
// this file side by side, and one could read another's half-written picture.
std::string PictureBytes() {
    Texture2D picture(6, 4, Color::White());
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("vek_atlas_file_test_" + std::to_string(::getpid()) + "_" + test + ".png");
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // a string.
    EXPECT_TRUE(WritePng(picture, file.string()));
    std::string bytes;
    {
        // The inner block closes the stream before the file is removed. The buffer iterators copy
        // every byte, whitespace included.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(file);
    return bytes;
}

TEST(AtlasFileTest, TheSheetsSpritesOnItsPictureBecomeTheAtlas) {
    // On the 6 x 4 picture "medal" ends exactly at the edges (2 + 4 = 6, 1 + 3 = 4) and is kept.
    // "beyond" would end at 4 + 3 = 7, and "flat" has no width.
    const std::string sheet = R"({"png": ")" + Base64(PictureBytes()) +
                              R"(", "sprites": [{"name": "medal", "x": 2, "y": 1, "w": 4, "h": 3},
                                 {"name": "beyond", "x": 4, "y": 0, "w": 3, "h": 1},
                                 {"name": "flat", "x": 0, "y": 0, "w": 0, "h": 2}]})";
    AtlasFile::RegisterDecoder();
    // The atlas takes its name from the entry, without folder and extension: "ui/rank.uiatlas"
    // gives "rank".
    const auto asset = std::dynamic_pointer_cast<AtlasAsset>(AssetDecoders::Decode("ui/rank.uiatlas", sheet));
    ASSERT_NE(asset, nullptr);
    const AtlasPtr& atlas = asset->atlas();
    EXPECT_EQ(atlas->name, "rank");
    ASSERT_NE(atlas->texture, nullptr);
    EXPECT_EQ(atlas->texture->width(), 6);
    ASSERT_EQ(atlas->spriteList.size(), 1u) << "sprites beyond the picture or without size are skipped";
    const UISpriteData* medal = atlas->GetSprite("medal");
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->width, 4);
    EXPECT_EQ(medal->height, 3);
}

TEST(AtlasFileTest, ASlicedSpritesBorderIsReadAndOneThatDoesNotFitIsDropped) {
    // The border of "frame" fits its 6 x 4 size. For "wide" 4 + 3 = 7 exceeds the width of 6, and
    // "odd" gives two numbers where four are needed.
    const std::string sheet = R"({"png": ")" + Base64(PictureBytes()) +
                              R"(", "sprites": [{"name": "frame", "x": 0, "y": 0, "w": 6, "h": 4,
                                                 "border": [2, 1, 1, 2]},
                                 {"name": "wide", "x": 0, "y": 0, "w": 6, "h": 4, "border": [4, 3, 0, 0]},
                                 {"name": "odd", "x": 0, "y": 0, "w": 6, "h": 4, "border": [1, 1]}]})";
    // Read takes the atlas name directly, so no decoder needs registering here.
    const AtlasPtr atlas = AtlasFile::Read("frames", sheet);
    ASSERT_NE(atlas, nullptr);
    const UISpriteData* frame = atlas->GetSprite("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->borderLeft, 2);
    EXPECT_EQ(frame->borderRight, 1);
    EXPECT_EQ(frame->borderTop, 1);
    EXPECT_EQ(frame->borderBottom, 2);
    for (const char* unsliced : {"wide", "odd"}) {
        SCOPED_TRACE(unsliced);
        const UISpriteData* sprite = atlas->GetSprite(unsliced);
        ASSERT_NE(sprite, nullptr) << "the sprite stays, drawn whole";
        EXPECT_EQ(sprite->borderLeft + sprite->borderRight + sprite->borderTop + sprite->borderBottom, 0);
    }
}

TEST(AtlasFileTest, ASheetWithoutAReadablePictureGivesNothing) {
    // Each text fails at a later stage: not JSON, no picture, characters outside the Base64
    // alphabet, and valid Base64 whose bytes are no PNG.
    for (const char* bad :
         {"not json", R"({"sprites": []})", R"({"png": "@@@@"})", R"({"png": "aGVsbG8="})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(AtlasFile::Read("rank", bad), nullptr);
    }
    AtlasFile::RegisterDecoder();
    // The same failure through the registered decoder must also give null, not an asset without an
    // atlas.
    EXPECT_EQ(AssetDecoders::Decode("rank.uiatlas", "{}"), nullptr);
}

TEST(PngPictureTest, APngAssetIsATextureNamedAfterItsEntryAndBadBytesGiveNothing) {
    PngPicture::RegisterDecoder();
    // The raw PNG bytes are the entry's whole content here, without JSON or Base64 around them.
    const auto asset = std::dynamic_pointer_cast<TextureAsset>(
        AssetDecoders::Decode("ui/GuildWarTile_1.png", PictureBytes()));
    ASSERT_NE(asset, nullptr);
    ASSERT_NE(asset->texture(), nullptr);
    EXPECT_EQ(asset->texture()->width(), 6);
    EXPECT_EQ(asset->texture()->height(), 4);
    EXPECT_EQ(asset->texture()->name, "GuildWarTile_1");
    EXPECT_EQ(AssetDecoders::Decode("ui/broken.png", "not a picture"), nullptr);
}

} // namespace
} // namespace Vek::Engine
