/*
 * Gathers tests of small independent effects: a marker circling a fill image, press and text tips,
 * a popup that removes itself, a camera sway and a ring of cards. Most set public fields directly,
 * run a frame or call a method, and compare positions with values worked out by hand. The layout
 * tests are the ones to read closely, since their expected numbers follow from the sizes and
 * paddings set just above them.
 */
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "tests/widgets/effects/EffectsFixture.h"
#include "widgets/effects/CameraAnim.h"
#include "widgets/effects/PopUpText.h"
#include "widgets/effects/SimpleTip.h"

#include <cmath>

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class SmallEffectsTest : public EffectsFixture {};

TEST_F(SmallEffectsTest, PointRunsClockwiseRoundTheFillFromTheTop) {
    GameObject* image = scene->CreateObject("fill");
    auto* sprite = image->AddComponent<UISprite>();
    sprite->SetDimensions(101, 101);
    GameObject* point = scene->CreateObject("point", image);
    auto* mover = point->AddComponent<PointMaskMove>();
    mover->masterImage = sprite;
    struct Case {
        float fill, x, y;
    };
    // The fill fraction is a share of a full clockwise turn on a radius of 45: 0.25 is a quarter
    // turn, from the top (0, 45) to the right (45, 0).
    for (const Case c : {Case{0.f, 0.f, 45.f}, Case{0.25f, 45.f, 0.f}, Case{0.5f, 0.f, -45.f}}) {
        sprite->fillAmount = c.fill;
        Frame();
        EXPECT_NEAR(point->LocalPosition().x, c.x, 1e-3) << c.fill;
        EXPECT_NEAR(point->LocalPosition().y, c.y, 1e-3) << c.fill;
    }
}

TEST_F(SmallEffectsTest, HoverTipShowsWhilePressed) {
    GameObject* button = scene->CreateObject("button");
    GameObject* tip = scene->CreateObject("tip");
    button->AddComponent<HoverTip>()->tip = tip;
    // The handler is reached by its name, so renaming it would break the press without a compile
    // error.
    button->SendMessage("OnPress", true);
    EXPECT_TRUE(tip->ActiveSelf());
    button->SendMessage("OnPress", false);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(SmallEffectsTest, PopUpGoesAwayWhenItsActionCompletes) {
    GameObject* popup = scene->CreateObject("crit");
    auto* action = popup->AddComponent<PopUpAction>();
    int earlier = 0;
    // Set before the popup text starts, so the count of 1 shows that hooking the action keeps an
    // existing callback.
    action->PlayCompelet = [&] { ++earlier; };
    popup->AddComponent<PopUpText>()->act = action;
    Frame(); // Start hooks the action
    // Reads as null once the popup is destroyed, which the plain pointer could not show.
    Vek::Engine::Ref<GameObject> alive(popup);
    action->OnClickCompelet();
    Frame();
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(SmallEffectsTest, SwayLastsTheBudgetThenRests) {
    GameObject* camera = scene->CreateObject("camera");
    camera->SetPosition({2, 3, 4});
    auto* sway = camera->AddComponent<CameraAnim>();
    sway->target = camera;
    // A constant curve keeps the displacement from fading to zero, so a swaying frame can be told
    // from a resting one by x alone.
    sway->curve = [](float) { return 1.f; };
    sway->amplitude = 0.5f;
    sway->offset = 0.3f;
    Frame();
    sway->play();
    int swayed = 0;
    for (int i = 0; i < 15; ++i) {
        Frame();
        // The comparison adds 1 for a displaced frame. Fifteen frames run past the end, so the
        // exact total of 10 also fixes when the sway stops.
        swayed += camera->Position().x != 2.f;
    }
    EXPECT_EQ(swayed, 10);
    EXPECT_EQ(camera->Position(), (Vector3{2, 3, 4}));
}

TEST_F(SmallEffectsTest, RingCardsSitSymmetricallyAndTurnWithTheScroll) {
    GameObject* list = scene->CreateObject("cards");
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(scene->CreateObject("card", list));
    // Inactive cards take no place on the ring: three are laid out, and the dummy is 3 * 100 = 300
    // wide.
    cells[3]->SetActive(false);
    GameObject* scroll = scene->CreateObject("scroll");
    auto* dummy = scene->CreateObject("dummy")->AddComponent<UIWidget>();
    auto* ring = scene->CreateObject("ring")->AddComponent<CircleRotationBridge>();
    ring->list = list;
    ring->scrollView = scroll;
    ring->dummyContainer = dummy;
    ring->cellWidth = 100.f;
    ring->circleRadius = 200.f;
    ring->offsetAngle = 90.f;
    ring->Reposition();
    // Neighbours are cellWidth / circleRadius = 100 / 200 = 0.5 radians apart, and three cards
    // centred on 0 give these angles.
    const float angles[] = {-0.5f, 0.f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(cells[i]->LocalPosition().x, 200.f * std::cos(angles[i]), 1e-3);
        EXPECT_NEAR(cells[i]->LocalPosition().y, 200.f * std::sin(angles[i]), 1e-3);
        // The angle in degrees less the 90 of offsetAngle; for the first card -28.65 - 90 =
        // -118.65.
        EXPECT_NEAR(cells[i]->LocalEulerAngles().z, angles[i] * 57.29578f - 90.f, 1e-3);
    }
    EXPECT_EQ(dummy->width(), 300);
    // Scrolling by 100 along a radius of 200 is 0.5 radians or 28.65 degrees, which turns the list
    // from 90 to about 61.35.
    scroll->SetLocalPosition({100.f, 0.f, 0.f});
    Frame();
    EXPECT_NEAR(list->LocalEulerAngles().z, 90.f - 0.5f * 57.29578f, 1e-3);
}

TEST_F(SmallEffectsTest, TipBoxSitsCentredOnTheWidgetsTopEdge) {
    GameObject* anchor = scene->CreateObject("anchor");
    auto* widget = anchor->AddComponent<UIWidget>();
    widget->SetDimensions(100, 40); // centred: top edge at y 20, sides at x -50 and 50
    GameObject* tipObject = scene->CreateObject("tip");
    tipObject->SetActive(false);
    auto* tip = tipObject->AddComponent<SimpleTip>();
    tip->container = scene->CreateObject("box", tipObject)->AddComponent<UIWidget>();
    tip->content = scene->CreateObject("text", tipObject)->AddComponent<UILabel>();
    // Clamping keeps the label at 60 x 20 whatever the text, so the box size can be calculated.
    tip->content->overflowMethod = UILabel::Overflow::ClampContent;
    tip->content->SetDimensions(60, 20);
    tip->wpadding = 10;
    tip->hpadding = 5;
    tip->ShowTip(*widget, "firework");
    EXPECT_TRUE(tipObject->ActiveSelf());
    EXPECT_EQ(tip->content->text(), "firework");
    // Padding counts on both sides: 60 + 2 * 10 = 80 wide and 20 + 2 * 5 = 30 high.
    EXPECT_EQ(tip->container->width(), 80);
    EXPECT_EQ(tip->container->height(), 30);
    EXPECT_EQ(tip->content->GetGameObject()->LocalPosition(), (Vector3{10, -5, 0}));
    // Half the width to the left of centre gives -40, and the top edge at 20 plus the height of 30
    // gives 50, so the box rests on the widget.
    EXPECT_EQ(tip->container->GetGameObject()->LocalPosition(), (Vector3{-40, 50, 0}));
    tip->OnClick();
    EXPECT_FALSE(tipObject->ActiveSelf());
}

} // namespace
} // namespace EffectsTest
