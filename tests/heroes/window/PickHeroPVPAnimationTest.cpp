// The pick-hero PvP card as the content build compiled its template, over heroes of the
// small hero table: a click cancels the automatic turn, the quality colour is limited to
// the indices 2 to 7, a hero of type 0 shows the unit type 1, and a front card with a
// click action runs it instead of turning.

#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/window/PickHeroPVPAnimation.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/heroes/window/BuiltTemplateKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero {
namespace {

// Drives a copy of the card template on a virtual clock and reads back its turn count, its pending
// timer and its child nodes. The constructor swaps the clock, activates the scene, makes the copy
// and runs one frame; the tests then call the card directly and let time pass through Frames.
// Without a template copy the card stays null, and each test stops at its ASSERT_NE before using
// it.
class PickHeroPVPAnimationTest : public Testing::HeroTablesFixture {
protected:
    PickHeroPVPAnimationTest() {
        // Installed before the card exists, so its timers count only the time that Frames adds.
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        if (Engine::GameObject* copy = Testing::BuiltTemplateCopy("PickHeroPVPCard"))
            card = copy->GetComponent<PickHeroPVPAnimation>();
        Frames(1);
    }
    // Sixty frames make one second. The clock moves before the frame runs, so a timer that falls
    // due is seen in that same frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    PickHeroPVPAnimation* card = nullptr;
};

TEST_F(PickHeroPVPAnimationTest, AClickBeforeTheAutomaticTurnTurnsTheCardOnce) {
    ASSERT_NE(card, nullptr);
    card->SetHero(HeroInfo::CreateInstance(2), 0);
    card->PlayRedMiddle();
    // -1 means that no automatic turn is pending.
    EXPECT_NE(card->timeIndex(), -1);
    EXPECT_FALSE(card->GetGameObject()->FindChild("upEffect1")->ActiveSelf());
    Frames(30);
    card->OnClick();
    EXPECT_EQ(card->timeIndex(), -1);
    // By now 120 frames, or two seconds, have passed since PlayRedMiddle. A timer that survived
    // the click would have fired after one second and made the count 2.
    Frames(90);
    EXPECT_EQ(card->turns(), 1);
    // Left alone, the card turns by itself after a second.
    card->PlayRedMiddle();
    // 50 frames are about 0.83 s, too early for the turn; the 20 that follow reach about 1.17 s.
    Frames(50);
    EXPECT_EQ(card->turns(), 1);
    Frames(20);
    EXPECT_EQ(card->turns(), 2);
}

TEST_F(PickHeroPVPAnimationTest, TheClipsEventsReachTheCardByName) {
    ASSERT_NE(card, nullptr);
    Engine::GameObject* self = card->GetGameObject();
    auto* collider = self->GetComponent<Engine::UICollider>();
    ASSERT_NE(collider, nullptr);
    // Switched off first, so that finding it enabled shows that PlayOutEnd did it.
    collider->SetEnabled(false);
    EXPECT_EQ(self->SendMessage("PlayOutEnd"), 1);
    EXPECT_TRUE(collider->Enabled());
    for (const char* event : {"Hide", "PlaySmallEnd"}) {
        SCOPED_TRACE(event);
        int ended = 0;
        card->animationEnd = [&ended] { ++ended; };
        // The event of the previous pass hid the card, so it is shown again for this one.
        self->SetActive(true);
        EXPECT_EQ(self->SendMessage(event), 1);
        EXPECT_FALSE(self->ActiveSelf());
        EXPECT_EQ(ended, std::string_view(event) == "PlaySmallEnd" ? 1 : 0)
            << "only the closing clip's end hands back";
        // The callback refers to ended, which goes out of scope with this pass.
        card->animationEnd = nullptr;
    }
}

TEST_F(PickHeroPVPAnimationTest, TheFrontCardRunsItsClickActionInsteadOfTurning) {
    ASSERT_NE(card, nullptr);
    int clicked = 0;
    card->clickAction = [&clicked] { ++clicked; };
    auto front = std::make_shared<Widgets::CircleScrollData>();
    card->MoveTo(front, 0);
    EXPECT_TRUE(card->GetGameObject()->FindChild("selected")->ActiveSelf());
    card->OnClick();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(card->turns(), 0);
    auto behind = std::make_shared<Widgets::CircleScrollData>();
    behind->index = 2;
    card->MoveTo(behind, 2);
    EXPECT_FALSE(card->GetGameObject()->FindChild("selected")->ActiveSelf());
    // The click action is still set, but the card is no longer in front, so the click turns it and
    // the action's count stays at 1.
    card->OnClick();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(card->turns(), 1);
}

TEST_F(PickHeroPVPAnimationTest, ColoursAreLimitedTo2To7AndType0ShowsUnitType1) {
    // Values below 2 are raised to 2 and values above 7 lowered to 7, so 0 gives 2 and 9 gives 7,
    // while 5 stays as it is.
    const struct { int display, index; } cases[] = {{0, 2}, {1, 2}, {2, 2}, {5, 5}, {7, 7}, {9, 7}, {10, 7}};
    for (const auto& c : cases) EXPECT_EQ(PickHeroPVPAnimation::ColorIndex(c.display), c.index) << c.display;
    ASSERT_NE(card, nullptr);
    auto hero = HeroInfo::CreateInstance(2);
    hero->config.type(0);
    card->SetHero(hero, std::string("hero_card_2"));
    EXPECT_EQ(card->GetGameObject()->GetComponentAt<Engine::UISprite>("heroUnitType")->spriteName,
              "UnitType_1");
    EXPECT_EQ(card->GetGameObject()->GetComponentAt<Engine::UILabel>("heroName")->text(), "hero2");
    EXPECT_EQ(card->colorIndex(), PickHeroPVPAnimation::ColorIndex(hero->color()));
    EXPECT_FALSE(card->GetGameObject()->FindChild("fixObj")->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Hero
