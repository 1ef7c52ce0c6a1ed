#include "widgets/effects/SpriteEffects.h"

#include "engine/ui/UISprite.h"
#include "tests/widgets/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class SpriteEffectsTest : public EffectsFixture {};

TEST_F(SpriteEffectsTest, FrameTimeRemainderIsDroppedSoFramesLastWholeEngineFrames) {
    GameObject* object = scene->CreateObject("boss");
    auto* sprite = object->AddComponent<UISprite>();
    const SpriteClipData clip{{"f0", "f1", "f2"}};
    auto* animation = object->AddComponent<SpriteRendererAnimation>();
    animation->sr = sprite;
    animation->data = &clip;
    Frame(0.03); // the first step (Start and Update run in the same frame)
    std::vector<std::string> shown;
    for (int i = 0; i < 16; ++i) {
        Frame(0.03);
        shown.push_back(sprite->spriteName);
    }
    // 10 frames a second on 0.03 s steps: a change every fourth step (0.12 s), wrapping.
    const std::vector<std::string> expected{"", "", "f0", "f0", "f0", "f0", "f1", "f1", "f1", "f1",
                                            "f2", "f2", "f2", "f2", "f0", "f0"};
    EXPECT_EQ(shown, expected);
}

TEST_F(SpriteEffectsTest, ScrollShowsAWindowOfTheStrip) {
    GameObject* object = scene->CreateObject("strip");
    auto* texture = object->AddComponent<UITexture>();
    auto* scroll = object->AddComponent<ScrollTexture>();
    scroll->texwidth = 1000.f;
    scroll->diswidth = 250.f;
    Frame();
    EXPECT_EQ(scroll->uitex, texture);
    EXPECT_EQ(texture->uvRect, (Vector4{0.f, 0.f, 0.25f, 1.f}));
    scroll->ScrollTo(500.f);
    EXPECT_EQ(texture->uvRect, (Vector4{0.5f, 0.f, 0.25f, 1.f}));
    EXPECT_EQ(scroll->position, 500.f);
}

} // namespace
} // namespace EffectsTest
