// The magic box window: the candidate row's spacing and arrows, the slide steps, the
// collapse request of the choice, and a reused window that starts each opening from
// an empty row.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "items/bag/BagServices.h"
#include "items/bag/MagicBoxView.h"
#include "proto/C_Item_Collapse_0x55.h"
#include "ui/framework/MenuTween.h"
#include "widgets/controls/MaskedHSLTexture.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// Checks the candidate row's geometry with plain numbers, then drives the whole window in a scene
// that runs on a virtual clock. `Open` fills the row from the box's candidate pairs, `Select` on
// an icon sets the target and shows the confirm button, and `Sure` turns target and box count into
// one packet. Slides and tweens move only as frames pass, so those tests call `Seconds` between a
// touch and the position they expect. The fixture's services sit in a global slot for as long as
// the scene lives.
TEST(MagicBoxLayoutTest, FourIconsShowAtATimeWithEqualGaps) {
    const MagicBoxLayout layout;
    const MagicBoxLayout::Row six = layout.Place(6);
    EXPECT_NEAR(six.gap, 31.2f, 1e-3);
    // One step is an icon plus a gap, so 167.2 - 31.2 leaves 136 for the icon. Four icons and five
    // equal gaps, the outer edges included, fill 4 * 136 + 5 * 31.2 = 700.
    EXPECT_NEAR(six.move, 167.2f, 1e-3);
    EXPECT_TRUE(layout.RightShown(six, 0.f));
    EXPECT_FALSE(layout.LeftShown(six, 0.f));
    // The slide goes to the end in one go: six icons less the four in view leave two steps, 334.4.
    EXPECT_NEAR(layout.RightSlide(six, 0.f), 2 * 167.2f, 1e-3) << "two icons lie beyond the right edge";
    // The row's offset is negative once it has slid to the right-hand icons.
    EXPECT_TRUE(layout.LeftShown(six, -2 * six.move)) << "slid to the end";
    EXPECT_FALSE(layout.RightShown(six, -2 * six.move));
    const MagicBoxLayout::Row two = layout.Place(2);
    // With fewer than four icons the gaps widen to fill the same 700: (700 - 2 * 136) / 3 =
    // 142.667.
    EXPECT_NEAR(two.gap, 142.667f, 1e-2);
    ASSERT_EQ(two.x.size(), 2u);
    // Positions are icon centres measured from the middle of the view: -350 + 142.667 + 68 =
    // -139.33.
    EXPECT_NEAR(two.x[0], -139.33f, 1e-2);
    EXPECT_NEAR(two.x[1], 139.33f, 1e-2);
    EXPECT_FALSE(layout.LeftShown(two, 0.f));
    EXPECT_FALSE(layout.RightShown(two, 0.f));
}

class MagicBoxViewTest : public ItemFixture {
protected:
    MagicBoxViewTest() {
        services.packets = &pm;
        // The services are in the global slot before the view component exists, so the window can
        // reach them from its first call.
        BagServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* window = Engine::GameObject::Create("MagicBoxView");
        Engine::GameObject::Create("Row", Engine::GameObject::Create("Clip", window));
        Engine::GameObject* cell = Engine::GameObject::Create("IconTemplate", window);
        Engine::GameObject::Create("Label", cell)->AddComponent<Engine::UILabel>();
        auto* icon = cell->AddComponent<CommonUI::MagicBoxIcon>();
        icon->selected = Engine::GameObject::Create("Selected", cell);
        icon->maskedTexture =
            Engine::GameObject::Create("Picture", cell)->AddComponent<Widgets::MaskedHSLTexture>();
        for (const char* part : {"Left", "Right", "Sure", "Close"})
            Engine::GameObject::Create(part, window)->AddComponent<Engine::UICollider>();
        // The menu tween that grows the window in and shrinks it away, as the shipped window carries it.
        window->AddComponent<Engine::UIWidget>();
        window->AddComponent<UI::MenuTween>()->tweenType = UI::MenuTweenType::TweenScale1;
        // The view is added last, after the children, the colliders and the tween it works with.
        view = window->AddComponent<MagicBoxView>();
    }
    ~MagicBoxViewTest() override {
        // The scene is destroyed before the slot is cleared, so the window never outlives the
        // services it uses.
        scene.reset();
        BagServices::current = nullptr;
    }
    // A box offering `pairs` candidates: bread, wine, bread ...
    ItemPtr Box(PB::ItemConfig& row, int pairs) {
        row = Row(kBread, 20, "Box");
        // The pairs lie flat in one list, id then count. Three pairs give bread 1, wine 2, bread
        // 3, so the count tells two breads apart.
        for (int i = 0; i < pairs; ++i)
            row.infos.insert(row.infos.end(), {i % 2 ? int(kWine) : int(kBread), i + 1});
        ItemPtr box = factory.MakeItem(kBread, 5);
        box->itemConfig = &row;
        return box;
    }
    bool Shown(const char* part) const { return view->GetGameObject()->FindChild(part)->ActiveSelf(); }
    // Being shown and taking touches are separate states: during a slide an arrow can stay visible
    // while its collider is off.
    bool Touchable(const char* part) const {
        return view->GetGameObject()->FindChild(part)->GetComponent<Engine::UICollider>()->Enabled();
    }
    static Engine::Color Tint(const CommonUI::MagicBoxIcon* icon) { return icon->maskedTexture->hslAdjust; }
    void Seconds(double seconds) {
        // The added half rounds to the nearest whole frame: 0.05 seconds gives 3 frames and 0.3
        // gives 18.
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            // The clock moves before the frame runs, so that frame already sees the new time.
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }

    BagServices services;
    // As a member initialiser this runs before the constructor's body, so the scene is built with
    // the virtual clock already in use.
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    std::unique_ptr<Engine::Scene> scene;
    MagicBoxView* view = nullptr;
};

TEST_F(MagicBoxViewTest, AReusedWindowStartsFromAnEmptyRowAtItsStartPosition) {
    PB::ItemConfig six, two;
    view->Open(Box(six, 6), 1);
    ASSERT_EQ(view->Icons().size(), 6u);
    EXPECT_TRUE(Shown("Right"));
    EXPECT_FALSE(Shown("Left"));
    EXPECT_FALSE(Shown("Sure")) << "nothing chosen yet";
    // Two steps of 167.2, the end position of a six-icon row. Without a reset in `Open` the two
    // new icons would start far to the left.
    view->Container()->SetLocalPosition({-334.4f, 0.f, 0.f}); // slid to the end
    view->Open(Box(two, 2), 1);
    // A frame passes before the container's children are counted, so the count of two also proves
    // that the six old icons have left the container and not just the `Icons()` list.
    scene->RunFrame();
    EXPECT_EQ(view->Icons().size(), 2u);
    EXPECT_EQ(view->Container()->LocalPosition().x, 0.f);
    EXPECT_EQ(view->Container()->ChildCount(), 2u) << "the first box's icons are gone";
    EXPECT_EQ(view->Candidates()[1]->ItemId(), kWine);
    EXPECT_EQ(view->Candidates()[1]->Count(), 2);
}

TEST_F(MagicBoxViewTest, ASecondTouchWhileTheRowSlidesIsIgnoredAndTheRowStopsOnItsIcons) {
    PB::ItemConfig row;
    view->Open(Box(row, 6), 1);
    const float move = view->layout.Place(6).move;
    view->MoveRight();
    EXPECT_FALSE(Touchable("Right")) << "the arrow rests while the row slides";
    // Three frames in, the row is between two stops. Were the next touch accepted here, a new
    // slide would start from a position that is no multiple of `move`.
    Seconds(0.05);
    view->MoveRight();
    // Together with the first wait this makes 0.35 seconds, enough for the slide to finish.
    Seconds(0.3);
    EXPECT_NEAR(view->Container()->LocalPosition().x, -2 * move, 1e-3) << "one slide, to the last icons";
    EXPECT_TRUE(Shown("Left"));
    EXPECT_FALSE(Shown("Right"));
    view->MoveLeft();
    Seconds(0.05);
    view->MoveLeft();
    Seconds(0.3);
    EXPECT_NEAR(view->Container()->LocalPosition().x, 0.f, 1e-3);
    EXPECT_TRUE(Touchable("Right")) << "each slide's end takes touches again";
    EXPECT_TRUE(Touchable("Left"));
}

TEST_F(MagicBoxViewTest, TheChoiceOpensTheBoxesForTheChosenCandidate) {
    PB::ItemConfig row;
    // The 5 is the number of boxes to open together; it stays with the window until `Sure` packs
    // it into the packet.
    view->Open(Box(row, 3), 5);
    view->Icons()[1]->Select();
    EXPECT_EQ(view->Target(), 1);
    EXPECT_TRUE(Shown("Sure"));
    view->Sure();
    const auto sent = Sent<PB::C_Item_Collapse_0x55>();
    ASSERT_EQ(sent.size(), 1u);
    // One word carries both values: the box's id in the low bits and the count shifted up by 16.
    // The shift binds tighter than the `|`, so it is applied to the 5 alone.
    EXPECT_EQ(sent[0]->item, kBread | 5u << 16) << "five boxes together";
    // The packet names the candidate's item id, while `Target()` is its index in the row.
    EXPECT_EQ(sent[0]->target, kWine);
}

TEST_F(MagicBoxViewTest, TouchingAnotherCandidateTakesTheHighlightOffTheFirst) {
    constexpr Engine::Color kTinted{0.f, 0.f, 0.f, 0.5f};
    PB::ItemConfig row;
    view->Open(Box(row, 3), 1);
    const auto& icons = view->Icons();
    ASSERT_EQ(icons.size(), 3u);
    icons[0]->Select();
    EXPECT_EQ(Tint(icons[0]), kTinted);
    // The second choice has to undo two marks on the first icon, the tint on its picture and the
    // `selected` object, and both are checked below.
    icons[1]->Select();
    EXPECT_EQ(Tint(icons[0]), Engine::Color::Clear()) << "one tinted candidate at a time";
    EXPECT_FALSE(icons[0]->selected->ActiveSelf());
    EXPECT_EQ(Tint(icons[1]), kTinted);
    EXPECT_TRUE(icons[1]->selected->ActiveSelf());
    EXPECT_EQ(view->Target(), 1);
}

TEST_F(MagicBoxViewTest, TheWindowsMenuTweenScalesTheWholeWindow) {
    Engine::GameObject* window = view->GetGameObject();
    UI::MenuTween* tween = view->MTween();
    ASSERT_TRUE(tween->CanAnimate()) << "a tween without a container finishes at once";
    tween->PlayOpenTween();
    // No frame has run since the call, so the small size has to be set by `PlayOpenTween` itself;
    // otherwise the window would flash at full size for one frame.
    EXPECT_LT(window->LocalScale().x, 1.f) << "the opening starts small";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(window->LocalScale().x, 1.f);
    tween->PlayCloseTween();
    Seconds(0.5);
    EXPECT_LT(window->LocalScale().x, 1.f) << "the closing shrinks it away";
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
