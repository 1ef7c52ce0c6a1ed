/*
 * Runs small view components in a bare scene on a virtual clock and checks what they leave on
 * labels, sprites, materials and transforms. Tests build their objects by hand, set the
 * component's fields, advance time with Seconds and read the result. Components that act on
 * enabling are added to an inactive object, so that their fields are filled before SetActive(true)
 * triggers them. The FlyItem tests share a derived fixture that times a flight through its phases
 * and records the ids it reports.
 */
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/util/CameraRotateAround.h"
#include "ui/util/ColorUtil.h"
#include "ui/util/FlyItem.h"
#include "ui/util/FollowViews.h"
#include "ui/util/ForkSharedMaterial.h"
#include "ui/util/GeneralLabel.h"
#include "ui/util/GrayScale.h"
#include "ui/util/RunCirclePanelView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Vek::Utils {
namespace {

using Engine::Color;
using Engine::GameObject;

class SmallViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    void TearDown() override {
        // The scene goes first, so whatever its objects log while being destroyed stays off the
        // console too.
        scene.reset();
        Engine::EngineLog::SetConsoleEnabled(true);
    }
    // Steps 60 frames per second. Adding 0.5 rounds the count, so 0.05 s gives 3 frames even if
    // the product falls just below 3.
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
};

void ExpectNear(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST_F(SmallViewsTest, AQualityColoursTheLabelWithItsOutline) {
    GameObject* object = GameObject::Create("Name");
    auto* label = object->AddComponent<Engine::UILabel>();
    auto* general = object->AddComponent<GeneralLabel>();
    general->ApplyQualityColor(5);
    // The palette id is one above the quality: quality 5 selects id 6, whose colour is e88d21.
    EXPECT_EQ(general->currentColor(), 6);
    ExpectNear(label->color, Color::FromRgba32(0xe88d21ff));
    EXPECT_EQ(label->effectStyle, Engine::UILabel::Effect::Outline);
    ExpectNear(label->effectColor, Color::Black());

    // The palette ends at id 19. The label keeps its colour although currentColor now says 20, so
    // the two can disagree.
    general->ApplyColor(20); // outside the palette: nothing changes, the id is kept
    EXPECT_EQ(general->currentColor(), 20);
    ExpectNear(label->color, Color::FromRgba32(0xe88d21ff));
}

TEST_F(SmallViewsTest, ColourStepsBlendAsTheirFormulasSay) {
    struct Case {
        const char* what;
        Color got, want;
    };
    // The alpha of 0.3 is there to show that it is not carried over: the results below have alpha
    // 1.
    const Color orange{1.f, 0.5f, 0.f, 0.3f};
    // Blue is 0 in this colour, so its weight can be left out: 0.2125 + 0.3577 = 0.5702.
    const float lum = 1.f * 0.2125f + 0.5f * 0.7154f;
    const std::vector<Case> cases = {
        {"identity", GeneralLabel::ContrastSaturationBrightness(orange, 1, 1, 1), {1.f, 0.5f, 0.f, 1.f}},
        {"no saturation is grey",
         GeneralLabel::ContrastSaturationBrightness(orange, 1, 0, 1),
         {lum, lum, lum, 1.f}},
        {"no contrast is mid grey",
         GeneralLabel::ContrastSaturationBrightness(orange, 1, 1, 0),
         {0.5f, 0.5f, 0.5f, 1.f}},
        {"factors clamp to 1",
         GeneralLabel::ContrastSaturationBrightness(orange, 1, 3, 3),
         {1.f, 0.5f, 0.f, 1.f}},
        {"brightness scales",
         GeneralLabel::ContrastSaturationBrightness(orange, 0.5f, 1, 1),
         {0.5f, 0.25f, 0.f, 1.f}},
        {"overlay by alpha",
         GeneralLabel::OverLay(orange, {0.f, 0.f, 1.f, 0.25f}),
         {0.75f, 0.375f, 0.25f, 1.f}},
    };
    // The overlay case mixes by the second colour's alpha of 0.25: red is 1 * 0.75 + 0 * 0.25 =
    // 0.75, and blue is 0 * 0.75 + 1 * 0.25 = 0.25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(c.got, c.want);
    }
}

TEST_F(SmallViewsTest, AnEffectReappliesTheCurrentColour) {
    GameObject* object = GameObject::Create("Name");
    auto* label = object->AddComponent<Engine::UILabel>();
    auto* general = object->AddComponent<GeneralLabel>();
    general->ApplyColor(2);
    general->ColorGray(0.f, 1.f);
    const Color green = ColorUtil::COLOR_BY_ID()[2];
    const float lum = green.r * 0.2125f + green.g * 0.7154f + green.b * 0.0721f;
    ExpectNear(label->color, {lum, lum, lum, 1.f});
    // Getting the full green back proves that effects start from the palette colour of the current
    // id, not from the grey now on the label, which has lost its hue.
    general->ColorEffect(ColorEffectType::Normal, 0.f, Color::White());
    ExpectNear(label->color, green);
}

TEST_F(SmallViewsTest, TheMirroredBarStretchesItsMarkerOnlyWhenExactlyFull) {
    GameObject* object = GameObject::Create("Bars");
    auto* theirs = GameObject::Create("Theirs", object)->AddComponent<Engine::UIProgressBar>();
    auto* mine = GameObject::Create("Mine", object)->AddComponent<Engine::UIProgressBar>();
    GameObject* marker = GameObject::Create("Marker", object);
    // Unequal scales on x and y show that only y is stretched.
    marker->SetLocalScale({2.f, 3.f, 1.f});
    auto* ctrl = object->AddComponent<progressTargetCtrl>();
    ctrl->their = theirs;
    ctrl->mine = mine;
    ctrl->sps = marker;
    // Just below full, the value is already mirrored to the other bar but the marker keeps its
    // height of 3. At exactly 1 it grows to 30.
    theirs->value(0.999f);
    Seconds(0.05);
    EXPECT_FLOAT_EQ(mine->value(), 0.999f);
    EXPECT_EQ(marker->LocalScale().y, 3.f);
    theirs->value(1.f);
    Seconds(0.05);
    EXPECT_EQ(marker->LocalScale().y, 30.f);
    EXPECT_EQ(marker->LocalScale().x, 2.f);
}

TEST_F(SmallViewsTest, AFollowerKeepsItsWorldOffsetFromItsTarget) {
    GameObject* target = GameObject::Create("Target");
    target->SetPosition({10.f, 5.f, 0.f});
    GameObject* follower = GameObject::Create("Hand");
    follower->SetPosition({12.f, 9.f, 0.f});
    // The target is assigned after the component is added, so the offset can only be taken
    // afterwards. The frames before the move let the follower record (2, 4).
    follower->AddComponent<handBander>()->target = target;
    Seconds(0.05);
    target->SetPosition({-4.f, 0.f, 0.f});
    Seconds(0.05);
    // The recorded offset is added to the target's new place: -4 + 2 = -2 and 0 + 4 = 4.
    EXPECT_EQ(follower->Position().x, -2.f);
    EXPECT_EQ(follower->Position().y, 4.f);
}

TEST_F(SmallViewsTest, TheChainSwitchHandsItsFlagOnToTheNextLinkEachTimeItIsEnabled) {
    GameObject* first = GameObject::Create("Link0");
    GameObject* second = GameObject::Create("Link1");
    auto* from = first->AddComponent<Engine::Animator>();
    auto* to = second->AddComponent<Engine::Animator>();
    // kFlag is set here, while the checks use the literal "c0", so a change of the constant would
    // fail the test.
    from->SetBool(chainCtrl::kFlag, true);
    GameObject* chain = GameObject::Create("Chain");
    // The chain stays inactive until both links are assigned, because the handover happens at the
    // moment it is enabled.
    chain->SetActive(false);
    auto* link = chain->AddComponent<chainCtrl>();
    link->sp0 = first;
    link->sp1 = second;
    EXPECT_TRUE(from->GetBool("c0"));
    chain->SetActive(true);
    EXPECT_FALSE(from->GetBool("c0"));
    EXPECT_TRUE(to->GetBool("c0"));
    // The second flag is cleared by hand, so it can only be true again if the second enabling sets
    // it.
    to->SetBool("c0", false);
    chain->SetActive(false);
    chain->SetActive(true);
    EXPECT_TRUE(to->GetBool("c0")) << "again on each enabling";
}

// Sets up one flight with known times: a rise of 0.2 s, a stay of 1 s, an easing of 0.3 s and a
// flight of 0.5 s. Undisturbed, the item therefore reports its id about 2 s after the start.
class FlyItemTest : public SmallViewsTest {
protected:
    void SetUp() override {
        SmallViewsTest::SetUp();
        layer = GameObject::Create("Layer");
        GameObject* bagParent = GameObject::Create("Bar", layer);
        // The bag hangs under a shifted parent, so its place in the layer is (100, 200), not its
        // local (0, 200).
        bagParent->SetLocalPosition({100.f, 0.f, 0.f});
        target = GameObject::Create("Bag", bagParent);
        target->SetLocalPosition({0.f, 200.f, 0.f});
        flying = GameObject::Create("Fly", layer);
        rise = flying->AddComponent<Engine::TweenPosition>();
        rise->from = {0.f, 0.f, 0.f};
        rise->to = {0.f, 50.f, 0.f};
        rise->duration = 0.2f;
        icon = GameObject::Create("Icon", flying);
        // The icon starts 30 to the side of the item, which lets a test see the offset move from
        // the icon to the item.
        icon->SetLocalPosition({30.f, 0.f, 0.f});
        fly = flying->AddComponent<FlyItem>();
        fly->sourceItem = icon;
        fly->flyTarget = target;
        fly->id = 7;
        fly->stayTimer = 1.f;
        fly->easingDistance = 20.f;
        fly->easingTimer = 0.3f;
        fly->flyTimer = 0.5f;
        // The callback stores the id in a list, not a flag, so a second report would be noticed.
        fly->PopUpFlyAction = [this](int id) { reported.push_back(id); };
    }
    GameObject* layer = nullptr;
    GameObject* target = nullptr;
    GameObject* flying = nullptr;
    GameObject* icon = nullptr;
    Engine::TweenPosition* rise = nullptr;
    FlyItem* fly = nullptr;
    std::vector<int> reported;
};

TEST_F(FlyItemTest, RisesStaysEasesAwayAndFliesIntoItsTarget) {
    Seconds(0.3);
    // The icon's sideways offset moved onto the item.
    EXPECT_EQ(flying->LocalPosition().x, 30.f);
    EXPECT_EQ(icon->LocalPosition().x, 0.f);
    Seconds(0.5);
    // At 0.8 s the rise is over, but the stay lasts until about 1.2 s, so nothing may have been
    // reported.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(flying->LocalPosition().y, 50.f); // still waiting
    // This brings the total to 2.5 s, past the 2 s that the whole sequence takes.
    Seconds(0.8 + 0.3 + 0.6);
    EXPECT_EQ(reported, std::vector<int>{7});
}

TEST_F(FlyItemTest, ASkipDuringTheStayEasesAwayAtOnceAndTheStayEndsInNothing) {
    Seconds(0.3);
    // The skip comes after the rise, which ended at 0.2 s, and so falls into the stay. Easing and
    // flight then need 0.8 s of the 0.9 s that follow.
    fly->FinishedEvent();
    EXPECT_TRUE(fly->IsFinishStay());
    Seconds(0.3 + 0.6);
    EXPECT_EQ(reported, std::vector<int>{7}); // long before the stay of 1 s would end
    // The original stay would run out in this span. A second report would mean that its end had
    // started another flight.
    Seconds(1.5);
    EXPECT_EQ(reported, std::vector<int>{7});
}

TEST_F(FlyItemTest, ASkipDuringTheRiseFliesOnceOnly) {
    Seconds(0.1);
    // At 0.1 s the item is halfway through its rise, so the end of the rise is still to come after
    // this skip.
    fly->FinishedEvent();
    Seconds(0.3 + 0.6);
    EXPECT_EQ(reported, std::vector<int>{7});
    // The rise's end no longer starts a stay and a second flight.
    Seconds(2.0);
    // A stay begun when the rise ended would lead to a second report at about 2 s, and 3 s have
    // passed by now.
    EXPECT_EQ(reported, std::vector<int>{7});
}

TEST_F(SmallViewsTest, TheSpinnerTurnsWhileShownAndRunsItsActionOnATouch) {
    GameObject* window = GameObject::Create("RunCircle");
    // The window is built while inactive, so the view is first enabled when its label and spinner
    // are in place.
    window->SetActive(false);
    GameObject::Create("Label", window)->AddComponent<Engine::UILabel>()->text("old");
    GameObject* spinner = GameObject::Create("Spinner", window);
    spinner->AddComponent<Engine::UISprite>();
    spinner->AddComponent<Engine::SpriteFrameAnimation>();
    auto* view = window->AddComponent<RunCirclePanelView>();
    window->SetActive(true);
    ASSERT_NE(view->Animation(), nullptr);
    EXPECT_TRUE(view->Animation()->Enabled());

    int clicks = 0;
    view->SetText("Loading", [&] { ++clicks; });
    // The old text is gone and the passed one is not shown: SetText leaves the label empty and
    // stores the action.
    EXPECT_EQ(window->FindChild("Label")->GetComponent<Engine::UILabel>()->text(), "");
    window->SendMessage("OnClick");
    EXPECT_EQ(clicks, 1);
    view->Hide(); // drops the action
    // With the action dropped, a click must do nothing, and the count stays at 1.
    view->Click();
    EXPECT_EQ(clicks, 1);
    window->SetActive(false);
    EXPECT_FALSE(view->Animation()->Enabled());
}

TEST_F(SmallViewsTest, GreyingMakesOneGreyAtlasPerSourceAndRestoringFindsItAgain) {
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->name = "IconsForGreyTest";
    GameObject* a = GameObject::Create("A");
    auto* first = a->AddComponent<Engine::UISprite>();
    first->atlas = atlas;
    GameObject* b = GameObject::Create("B");
    auto* second = b->AddComponent<Engine::UISprite>();
    second->atlas = atlas;

    GrayScale::ChangeGrayScale(first, true);
    // Greying twice must not make a copy of the copy; the name checked below would then carry the
    // suffix twice.
    GrayScale::ChangeGrayScale(first, true); // already grey: unchanged
    GrayScale::ChangeGrayScale(second, true);
    ASSERT_NE(first->atlas, atlas);
    EXPECT_EQ(first->atlas->name, "IconsForGreyTest_gray");
    // Both sprites used the same source, so they must share one grey atlas and not hold a copy
    // each.
    EXPECT_EQ(first->atlas, second->atlas);
    ASSERT_NE(first->material, nullptr);
    EXPECT_EQ(first->material->shader, GrayScale::kGrayShader);

    GrayScale::ChangeGrayScale(first, false);
    // The pointer comparison shows that the sprite gets the source atlas itself back, not an equal
    // one.
    EXPECT_EQ(first->atlas, atlas);
    EXPECT_EQ(first->material, nullptr);
    GrayScale::ChangeGrayScale(first, false); // not a grey copy: left alone
    EXPECT_EQ(first->atlas, atlas);
}

TEST_F(SmallViewsTest, ARebuiltGreyTreeIsGreyedAgainThroughItsAssist) {
    GameObject* icon = GameObject::Create("Icon");
    auto* texture = GameObject::Create("Picture", icon)->AddComponent<Engine::UITexture>();
    auto* assist = icon->AddComponent<GrayAssist>();
    auto* grey = icon->AddComponent<GrayScale>();
    grey->SetGrayScaleRecursive(true);
    ASSERT_NE(texture->material, nullptr);
    EXPECT_EQ(texture->material->shader, GrayScale::kGrayShader);
    // Greying through GrayScale also registers it with the GrayAssist on the same object, and a
    // repeated call must not register it a second time.
    EXPECT_EQ(assist->Count(), 1u);
    grey->SetGrayScaleRecursive(true); // added once
    EXPECT_EQ(assist->Count(), 1u);

    auto* added = GameObject::Create("Frame", icon)->AddComponent<Engine::UITexture>();
    // The new texture was not there when the tree was greyed. ComposeChange makes the registered
    // GrayScale go over the tree again and so reaches it.
    assist->ComposeChange();
    ASSERT_NE(added->material, nullptr);
    EXPECT_EQ(added->material->shader, GrayScale::kGrayShader);

    grey->SetGrayScaleRecursive(false);
    // A restored texture keeps a material and only changes its shader, unlike the sprite above,
    // whose material becomes null. The registration ends as well, so a later ComposeChange has
    // nothing to grey again.
    EXPECT_EQ(texture->material->shader, GrayScale::kColoredShader);
    EXPECT_EQ(assist->Count(), 0u);
}

TEST_F(SmallViewsTest, EachRendererGetsItsOwnCopyOfTheSharedMaterial) {
    auto shared = std::make_shared<Engine::Material>("Unlit/Transparent Colored");
    shared->floats["_Amount"] = 0.5f;
    GameObject* effect = GameObject::Create("Effect");
    auto* one = GameObject::Create("One", effect)->AddComponent<Engine::Renderer>();
    auto* two = GameObject::Create("Two", effect)->AddComponent<Engine::Renderer>();
    one->material(shared);
    two->material(shared);
    // The component sits on the parent and handles the renderers of its children, which both start
    // with the same material object.
    effect->AddComponent<ForkSharedMaterial>();
    Seconds(0.05);
    ASSERT_NE(one->material(), nullptr);
    EXPECT_NE(one->material(), shared);
    EXPECT_NE(one->material(), two->material());
    // The copy carries the parameter values over. After that, a change to one renderer's value
    // must leave the other at 0.5.
    EXPECT_EQ(one->material()->floats.at("_Amount"), 0.5f);
    one->material()->floats["_Amount"] = 1.f;
    EXPECT_EQ(two->material()->floats.at("_Amount"), 0.5f);
}

TEST_F(SmallViewsTest, TheCameraSwingsOutWhenEnabledAndTurnsBackPastItsStart) {
    GameObject* target = GameObject::Create("Target");
    GameObject* camera = GameObject::Create("Camera");
    camera->SetPosition({0.f, 5.f, -10.f});
    GameObject* rig = GameObject::Create("Rig");
    // The rig is inactive while its camera and target are assigned, because enabling it moves the
    // camera at once.
    rig->SetActive(false);
    auto* swing = rig->AddComponent<CameraRotateAround>();
    swing->cam = camera;
    swing->target = target;
    rig->SetActive(true);
    EXPECT_FLOAT_EQ(camera->LocalEulerAngles().y, 60.f);
    // Still 10 from the target, at the same height.
    const Engine::Vector3 out = camera->Position();
    // The camera started 10 behind the target, so an unchanged horizontal distance shows that it
    // was turned around the target and not shifted.
    EXPECT_NEAR(std::hypot(out.x, out.z), 10.f, 1e-4f);
    EXPECT_EQ(out.y, 5.f);

    Seconds(1.0);
    // From 60 degrees to 35 in one second is a turn of 25 degrees per second, which reaches the
    // start angle after 2.4 s.
    EXPECT_NEAR(camera->LocalEulerAngles().y, 35.f, 0.5f);
    Seconds(3.0);
    const float settled = camera->LocalEulerAngles().y;
    EXPECT_LT(settled, 0.f);
    // One frame turns the camera about 0.42 degrees (25 / 60), so stopping on the first frame past
    // 0 leaves it less than 1 degree beyond.
    EXPECT_GT(settled, -1.f); // stops once past its start
    Seconds(1.0);
    // Exact equality is intended: once stopped, the angle must not change at all.
    EXPECT_EQ(camera->LocalEulerAngles().y, settled);
}

} // namespace
} // namespace Vek::Utils
