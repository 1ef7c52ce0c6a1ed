// A marching unit's flag: the unit's direction picks the sector whose frames the flag
// plays, from its country's prefixes; a sector beyond the table keeps what is shown; the
// flag is greyed while the unit is dead and back in colour after it revives.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationwarFlag.h"
#include "widgets/controls/ColorEffect.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

class NationwarFlagTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        auto atlas = std::make_shared<Engine::UIAtlas>();
        // Names are a prefix and a frame suffix. Ucnx_0 also begins with Ucn, so it shows what a
        // match by prefix takes in.
        for (const char* name : {"Wbf_0", "Wbf_1", "Ucn_0", "Ucn_1", "Ucnx_0"})
            atlas->AddSprite({.name = name, .width = 16, .height = 16});
        object = Engine::GameObject::Create("flag");
        sprite = object->AddComponent<Engine::UISprite>();
        sprite->atlas = atlas;
        effect = object->AddComponent<Widgets::ColorEffect>();
        flag = object->AddComponent<NationwarFlag>();
        // The suffix of the still sprite: the prefix Wbf with "_0" gives Wbf_0.
        flag->icon = "_0";
    }
    void TearDown() override {
        // The object goes first, while the virtual clock is still installed; the system clock then
        // returns for later tests.
        Engine::Object::DestroyImmediate(object);
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }
    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::GameObject* object = nullptr;
    Engine::UISprite* sprite = nullptr;
    Widgets::ColorEffect* effect = nullptr;
    NationwarFlag* flag = nullptr;
};

TEST_F(NationwarFlagTest, TheDirectionPicksTheSectorWhoseFramesTheFlagPlays) {
    struct Case {
        int country;
        float angle;
        const char* sprite;
        std::vector<std::string> frames;
    } const cases[] = {
        {0, 10.f, "Wbf_0", {"Wbf_0", "Wbf_1"}},
        {0, 350.f, "Wbf_0", {"Wbf_0", "Wbf_1"}},
        {2, 235.f, "Ucn_0", {"Ucn_0", "Ucn_1", "Ucnx_0"}},
    };
    for (const Case& c : cases) {
        flag->country = c.country;
        // With -1 no sector counts as shown yet, so the flag is chosen anew even where two cases
        // fall into the same sector.
        flag->lastIndex = -1;
        flag->angle = c.angle;
        flag->SetFlag();
        scene.RunFrames(*clock, 1, 0.05);
        EXPECT_EQ(sprite->spriteName, c.sprite) << c.angle;
        ASSERT_NE(flag->flagAnimation, nullptr) << "made on the flag's object";
        EXPECT_EQ(flag->flagAnimation->frames, c.frames) << c.angle;
        EXPECT_TRUE(flag->flagAnimation->IsPlaying());
    }
    // Country 3 has no prefixes. SetFlag is not called here; the frame alone must leave the Ucn of
    // the last case in place and must not read past the table.
    flag->country = 3;
    flag->lastIndex = -1;
    scene.RunFrames(*clock, 1, 0.05);
    EXPECT_EQ(flag->flagAnimation->namePrefix, "Ucn") << "no prefixes beyond the three kingdoms";
}

TEST_F(NationwarFlagTest, TheFlagIsGreyedWhileTheUnitIsDead) {
    // The change is visible at once on the ColorEffect of the same object, with no frame in
    // between.
    flag->ChangeColorGray(true);
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Gray);
    flag->ChangeColorGray(false);
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Normal);
}

TEST_F(NationwarFlagTest, RunAndIdleFrameRates) {
    // Neither SetFlag nor a frame has run in this test, so the animation must exist by the time
    // FrameRate returns.
    flag->FrameRate(flag->runFrameRate);
    EXPECT_EQ(flag->flagAnimation->framesPerSecond, 30.f);
    flag->FrameRate(flag->idleFrameRate);
    EXPECT_EQ(flag->flagAnimation->framesPerSecond, 22.f);
}

} // namespace
} // namespace Vek::Module::NationWar
