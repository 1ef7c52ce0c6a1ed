/*
 * Checks four components that change a sprite, a texture or a material, with the frames stepped by
 * hand. A test sets the fields of a component, steps frames or calls one of its methods, and then
 * reads the result from the sprite, texture or renderer that the component drives. Expected values
 * follow from the step length, so changing a step or the number of frames changes them too.
 */
#include "widgets/effects/SpriteEffects.h"

#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UISprite.h"
#include "tests/widgets/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class SpriteEffectsTest : public EffectsFixture {};

TEST_F(SpriteEffectsTest, FrameTimeRemainderIsDroppedSoFramesLastWholeEngineFrames) {
    GameObject* object = scene->CreateObject("boss");
    auto* sprite = object->AddComponent<UISprite>();
    auto* animation = object->AddComponent<SpriteRendererAnimation>();
    animation->sr = sprite;
    animation->data = std::make_shared<SpriteClipData>(SpriteClipData{{"f0", "f1", "f2"}});
    Frame(0.03); // the first step (Start and Update run in the same frame)
    std::vector<std::string> shown;
    // Sixteen samples cover two blanks, four of each of the three names and two after the wrap. If
    // the 0.02 s left over at 0.12 s were carried on, three more steps would reach 0.11 s and f1
    // would show one sample earlier.
    for (int i = 0; i < 16; ++i) {
        Frame(0.03);
        shown.push_back(sprite->spriteName);
    }
    // 10 frames a second on 0.03 s steps: a change every fourth step (0.12 s), wrapping.
    const std::vector<std::string> expected{"",   "",   "f0", "f0", "f0", "f0", "f1", "f1",
                                            "f1", "f1", "f2", "f2", "f2", "f2", "f0", "f0"};
    EXPECT_EQ(shown, expected);
}

TEST_F(SpriteEffectsTest, ScrollShowsAWindowOfTheStrip) {
    GameObject* object = scene->CreateObject("strip");
    auto* texture = object->AddComponent<UITexture>();
    auto* scroll = object->AddComponent<ScrollTexture>();
    scroll->texwidth = 1000.f;
    scroll->diswidth = 250.f;
    scroll->start = 100.f;
    scroll->end = 900.f;
    Frame();
    EXPECT_EQ(scroll->uitex, texture);
    // The test assigns no material, so it has to come from the component; the reads below go
    // through it.
    ASSERT_TRUE(texture->material);
    EXPECT_EQ(texture->material->shader, ScrollTexture::kShader);
    // Both limits are fractions of texwidth: 100 / 1000 and 900 / 1000. The window's width is 250
    // / 1000, and its left edge stays at 0 until ScrollTo(500) moves it to 500 / 1000.
    EXPECT_FLOAT_EQ(texture->material->GetFloat("_ScrStart"), 0.1f);
    EXPECT_FLOAT_EQ(texture->material->GetFloat("_ScrEnd"), 0.9f);
    EXPECT_EQ(texture->uvRect, (Vector4{0.f, 0.f, 0.25f, 1.f}));
    scroll->ScrollTo(500.f);
    EXPECT_EQ(texture->uvRect, (Vector4{0.5f, 0.f, 0.25f, 1.f}));
    EXPECT_EQ(scroll->position, 500.f);
}

TEST_F(SpriteEffectsTest, RandomAnimationPicksFramesFromItsSpriteList) {
    GameObject* object = scene->CreateObject("farmer");
    auto* sprite = object->AddComponent<UISprite>();
    sprite->atlas = std::make_shared<UIAtlas>();
    for (const char* name : {"walk_0", "walk_1", "walk_2", "idle"})
        sprite->atlas->AddSprite({name, 0, 0, 1, 1});
    auto* animation = object->AddComponent<RandomSpriteAnimation>();
    animation->namePrefix = "walk_";
    // Three of the four names carry the prefix, so 7 modulo 3 gives frame 1.
    animation->SetIndex(7);
    EXPECT_EQ(animation->Frame(), 1);
    EXPECT_EQ(sprite->spriteName, "walk_1");
    // The picks are random, so only the range is checked, which holds for whatever is drawn.
    for (int i = 0; i < 20; ++i) {
        animation->RandIndex();
        EXPECT_GE(animation->Frame(), 0);
        EXPECT_LT(animation->Frame(), 3);
    }
    // Without sprite names the index is taken as it is.
    auto* empty = scene->CreateObject("empty")->AddComponent<RandomSpriteAnimation>();
    empty->SetIndex(7);
    EXPECT_EQ(empty->Frame(), 7);
}

TEST_F(SpriteEffectsTest, TextureOffsetMovesOnlyInsideItsWindowAndKeepsTheLastValue) {
    GameObject* object = scene->CreateObject("water");
    // Inactive while its fields are set, so that the time up to the window counts from the
    // activation below.
    object->SetActive(false);
    auto* renderer = object->AddComponent<Renderer>();
    renderer->material(std::make_shared<Material>("Unlit/Transparent Colored"));
    auto* uv = object->AddComponent<AnimationTexUV>();
    uv->speed_x = 0.75f;
    uv->speed_y = -0.5f;
    uv->start = 1.f;
    uv->end = 3.f;
    object->SetActive(true);
    Frames(9);
    EXPECT_EQ(renderer->material()->mainTextureOffset, (Vector2{0.f, 0.f}));
    Frame();
    Frames(10); // 2 s after enabling: 1 s into the window
    EXPECT_NEAR(renderer->material()->mainTextureOffset.x, 0.75f, 1e-3);
    EXPECT_NEAR(renderer->material()->mainTextureOffset.y, -0.5f, 1e-3);
    Frames(8); // 1.8 s in: 1.35 wraps to 0.35, -0.9 stays
    EXPECT_NEAR(renderer->material()->mainTextureOffset.x, 0.35f, 1e-3);
    EXPECT_NEAR(renderer->material()->mainTextureOffset.y, -0.9f, 1e-3);
    // 2.2 s into a window of 2 s, so the offset has stopped moving.
    Frames(4); // past the end of the window
    const Vector2 last = renderer->material()->mainTextureOffset;
    Frames(10);
    EXPECT_EQ(renderer->material()->mainTextureOffset, last);
}

} // namespace
} // namespace EffectsTest
