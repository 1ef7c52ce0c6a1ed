#include "widgets/effects/UITexturePacker.h"

#include <gtest/gtest.h>

namespace {

using namespace Vek::Module::Generic;
using Vek::Engine::Color;
using Vek::Engine::Texture2D;
using Vek::Engine::TexturePtr;
using Packer = UIAtlasMakerRuntime::UITexturePacker;
using Heuristic = Packer::FreeRectChoiceHeuristic;

TexturePtr Solid(int w, int h, Color color = Color::White()) {
    return std::make_shared<Texture2D>(w, h, color);
}

TEST(UITexturePackerTest, PlacingSplitsOverlappedFreeSpaceAndPrunesContainedPieces) {
    Packer packer(10, 10, false);
    EXPECT_EQ(packer.Insert(4, 4, Heuristic::RectBestAreaFit), (PackRect{0, 0, 4, 4}));
    EXPECT_EQ(packer.freeRectangles, (std::vector<PackRect>{{0, 4, 10, 6}, {4, 0, 6, 10}}));

    // Both holes are 60 pixels with a shorter leftover of 3: the earlier one wins.
    EXPECT_EQ(packer.Insert(3, 3, Heuristic::RectBestAreaFit), (PackRect{0, 4, 3, 3}));
    // Every piece cut from the two free rectangles that lies inside another is gone.
    for (std::size_t i = 0; i < packer.freeRectangles.size(); ++i)
        for (std::size_t j = 0; j < packer.freeRectangles.size(); ++j) {
            if (i == j) continue;
            const PackRect& a = packer.freeRectangles[i];
            const PackRect& b = packer.freeRectangles[j];
            EXPECT_FALSE(a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width &&
                         a.y + a.height <= b.y + b.height)
                << "free rectangle " << i << " lies in " << j;
        }
    EXPECT_EQ(packer.freeRectangles, (std::vector<PackRect>{{4, 0, 6, 10}, {0, 7, 10, 3}, {3, 4, 7, 6}}));
    EXPECT_FLOAT_EQ(packer.Occupancy(), 25.f / 100.f);
    EXPECT_EQ(packer.Insert(11, 1, Heuristic::RectBestAreaFit).height, 0);
}

TEST(UITexturePackerTest, HeuristicsPickTheirFreeRectangle) {
    struct Case {
        Heuristic heuristic;
        PackRect expected;
    };
    // After a 6 x 2 block at the origin of a 10 x 10 bin the free space is a 10 x 8 strip
    // above and a 4 x 10 strip to the right; a 4 x 2 rectangle goes:
    const Case cases[] = {
        {Heuristic::RectBestShortSideFit, {6, 0, 4, 2}}, // leftover 0 across the 4-wide strip
        {Heuristic::RectBestLongSideFit, {0, 2, 4, 2}},  // longest leftover 6 against 8
        {Heuristic::RectBestAreaFit, {6, 0, 4, 2}},      // 40 - 8 against 80 - 8
        {Heuristic::RectBottomLeftRule, {6, 0, 4, 2}},   // top edge 2 against 4
        {Heuristic::RectContactPointRule, {6, 0, 4, 2}}, // touches the block, the bottom and the right edge
    };
    for (const Case& c : cases) {
        Packer packer(10, 10, false);
        packer.Insert(6, 2, Heuristic::RectBestAreaFit);
        EXPECT_EQ(packer.Insert(4, 2, c.heuristic), c.expected) << static_cast<int>(c.heuristic);
    }
    // A tall block leaves a wide strip above and a narrow one beside it: the rules disagree.
    const Case tall[] = {
        {Heuristic::RectBestShortSideFit, {0, 8, 3, 3}}, // leftover 0 in the strip's height
        {Heuristic::RectBestLongSideFit, {0, 8, 3, 3}},  // 7 against 8
        {Heuristic::RectBestAreaFit, {0, 8, 3, 3}},      // 21 against 79
        {Heuristic::RectBottomLeftRule, {2, 0, 3, 3}},   // top edge 3 against 11
        {Heuristic::RectContactPointRule, {0, 8, 3, 3}}, // contact 3 + 3 + 2 against 3 + 3
    };
    for (const Case& c : tall) {
        Packer packer(10, 11, false);
        packer.Insert(2, 8, Heuristic::RectBestAreaFit); // free: (0, 8, 10, 3) and (2, 0, 8, 11)
        EXPECT_EQ(packer.Insert(3, 3, c.heuristic), c.expected) << static_cast<int>(c.heuristic);
    }
}

TEST(UITexturePackerTest, BatchPlacesTheBestScoringSizeFirstAndKeepsWhatDoesNotFit) {
    Packer packer(10, 10, false);
    std::vector<Packer::Size> sizes{{2, 2}, {11, 1}, {10, 3}, {4, 4}};
    std::vector<PackRect> placed{{9, 9, 9, 9}};
    packer.Insert(sizes, placed, Heuristic::RectBestAreaFit);
    // Area fits: 10 x 3 leaves 70, then 4 x 4 leaves 54 of the 10 x 7 rest, then 2 x 2 the
    // smaller of the two holes left.
    EXPECT_EQ(placed, (std::vector<PackRect>{{0, 0, 10, 3}, {0, 3, 4, 4}, {0, 7, 2, 2}}));
    EXPECT_EQ(packer.usedRectangles, placed);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].width, 11);
}

TEST(UITexturePackerTest, FiveByFiveWithPaddingNeedsEightByEight) {
    Texture2D target(1, 1);
    const auto uvs = Packer::PackTextures(target, {Solid(5, 5, Color::Black())}, 4, 4, 1, 4096);
    ASSERT_TRUE(uvs);
    EXPECT_EQ(target.width(), 8);
    EXPECT_EQ(target.height(), 8);
    EXPECT_FLOAT_EQ((*uvs)[0].width, 5.f / 8.f);
    EXPECT_FLOAT_EQ((*uvs)[0].height, 5.f / 8.f);
    // Written into the lower-left corner; the rest is transparent.
    EXPECT_EQ(target.GetPixel(0, 7), Color::Black());
    EXPECT_EQ(target.GetPixel(4, 3), Color::Black());
    EXPECT_EQ(target.GetPixel(5, 7).a, 0.f);
    EXPECT_EQ(target.GetPixel(0, 2).a, 0.f);
}

TEST(UITexturePackerTest, PaddingIsDroppedOnlyOnTheSideThatDoesNotFit) {
    Texture2D target(1, 1);
    const auto uvs = Packer::PackTextures(target, {Solid(4, 3)}, 4, 4, 1, 4096);
    ASSERT_TRUE(uvs);
    EXPECT_EQ(target.width(), 4);
    EXPECT_FLOAT_EQ((*uvs)[0].width, 1.f);        // no room to the right
    EXPECT_FLOAT_EQ((*uvs)[0].height, 3.f / 4.f); // the row above is kept free
}

TEST(UITexturePackerTest, TexturesBeyondTheMaximumDoNotPackAndLeaveTheTargetAlone) {
    struct Case {
        int width, height;
        bool fits;
    };
    // Side 32 at most: a sprite of 31 plus padding fits, one of 32 only without padding, 40 never.
    for (const Case c : {Case{31, 1, true}, Case{32, 32, true}, Case{40, 1, false}, Case{1, 33, false}}) {
        Texture2D target(2, 2, Color::White());
        const auto uvs = Packer::PackTextures(target, {Solid(c.width, c.height)}, 4, 4, 1, 32);
        EXPECT_EQ(uvs.has_value(), c.fits) << c.width << " x " << c.height;
        if (c.fits) {
            EXPECT_EQ(target.width(), 32);
        } else {
            EXPECT_EQ(target.width(), 2);
            EXPECT_EQ(target.GetPixel(1, 1), Color::White());
        }
    }
}

} // namespace
