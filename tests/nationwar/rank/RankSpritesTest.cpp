// The rank sprites of a reward row: a medal or the "2-3" sprite alone, otherwise two
// numbers around a line, scaled and spaced by their sizes; a new row replaces the
// sprites of the last.

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "nationwar/rank/RankSprites.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

TEST(RankSpritesTest, EachRankRangeGetsItsLayout) {
    struct Case {
        int first, last;
        std::string single;
        float scale, x;
        int width, lineShift, gap;
    } const cases[] = {
        {1, 0, "T_TrialRank_Rank1", 1, 0, 0, 0, 0},     {3, 0, "T_TrialRank_Rank3", 1, 0, 0, 0, 0},
        {2, 3, "T_TrialRank_Number2_3", 1, 0, 0, 0, 0}, {4, 10, "", 1.f, -321, 33, 0, 30},
        {11, 20, "", 0.8f, -308, 53, -25, 3}, // 66 x 0.8 = 52.8
        {21, 100, "", 0.5f, -311, 33, -8, 20},          {1000, 2000, "", 0.5f, -300, 66, -25, 20},
        {101, 500, "", 0.5f, -305, 50, -25, 6}, // 99 x 0.5 = 49.5 rounds to the even 50
    };
    Engine::Scene scene;
    Engine::GameObject* cell = Engine::GameObject::Create("cell");
    RankSprites sprites;
    for (const Case& c : cases) {
        const RankSpriteLayout layout = RankSprites::Layout(c.first, c.last);
        EXPECT_EQ(layout.single, c.single) << c.first << "-" << c.last;
        const std::vector<Engine::GameObject*> made = sprites.Make(cell, c.first, c.last);
        if (!c.single.empty()) {
            ASSERT_EQ(made.size(), 1u);
            EXPECT_FLOAT_EQ(made[0]->LocalPosition().x, -280.f);
            EXPECT_EQ(made[0]->GetComponent<Engine::UISprite>()->spriteName, c.single);
            continue;
        }
        ASSERT_EQ(made.size(), 3u);
        EXPECT_FLOAT_EQ(layout.scale, c.scale) << c.first << "-" << c.last;
        const Engine::GameObject *from = made[0], *line = made[1], *to = made[2];
        EXPECT_FLOAT_EQ(from->LocalPosition().x, c.x) << c.first << "-" << c.last;
        EXPECT_FLOAT_EQ(from->LocalScale().x, c.scale);
        EXPECT_EQ(from->GetComponent<Engine::UISprite>()->width(), c.width) << c.first << "-" << c.last;
        EXPECT_EQ(to->GetComponent<Engine::UISprite>()->width(), c.width)
            << "both holders take the first's width";
        EXPECT_FALSE(from->GetComponent<Engine::UISprite>()->Enabled()) << "a holder paints no block";
        EXPECT_FLOAT_EQ(line->LocalPosition().x, c.x + float(c.width + c.lineShift))
            << c.first << "-" << c.last;
        const int lineWidth = line->GetComponent<Engine::UISprite>()->width();
        EXPECT_FLOAT_EQ(to->LocalPosition().x, c.x + float(c.width + c.gap + lineWidth))
            << c.first << "-" << c.last;
    }
    scene.RunFrame(); // destroyed sprites go at the frame's end
    // The last row's sprites only: holders of 101 and 500 with their digits, and the line.
    const std::vector<Engine::GameObject*> left = cell->Children();
    ASSERT_EQ(left.size(), 3u);
    const Engine::GameObject* last = left[2];
    ASSERT_EQ(last->Children().size(), 3u);
    EXPECT_EQ(last->Children()[0]->GetComponent<Engine::UISprite>()->spriteName, "T_TrialRank_Number5");
    EXPECT_FLOAT_EQ(last->Children()[0]->LocalPosition().x, -66.f) << "each earlier digit 33 further left";
    EXPECT_FLOAT_EQ(last->Children()[2]->LocalPosition().x, 0.f);
    Engine::Object::DestroyImmediate(cell);
}

} // namespace
} // namespace Vek::Module::NationWar
