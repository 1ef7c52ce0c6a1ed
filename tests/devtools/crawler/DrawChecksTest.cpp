// The interface walk's checks of how an open window's lists, pictures and effects draw and move.

#include "devtools/crawler/DrawChecks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationMoves.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

#include <gtest/gtest.h>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;

// Sets up one root with one window for the draw checks. The list, picture and lingering checks are
// given the window. The notes on effects before and after a tap are taken from its parent, so that
// they cover other windows as well.
class DrawChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        // The grid test depends on this size, since a grid outside a scroll view is measured
        // against the screen.
        Engine::UIRoot::SetScreenSize({1136.f, 640.f});
        // The pointer state is static and outlives a test, so it is reset here and again in
        // TearDown; a drag left over from one test could disturb the next.
        Engine::UICamera::ResetPointer();
        GameObject* root = GameObject::Create("UIRoot-Mix");
        root->AddComponent<Engine::UIRoot>();
        root->AddComponent<Engine::UIPanel>();
        window = GameObject::Create("Window", root);
        window->AddComponent<Engine::UIPanel>();
    }
    void TearDown() override { Engine::UICamera::ResetPointer(); }
    // A frame is 0.02 s, so the 60 frames used below make 1.2 s of virtual time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(0.02);
            scene.RunFrame();
        }
    }
    // The sprite gets a size but no atlas and no sprite name, which makes it a flat square. Tests
    // that need a picture set both afterwards.
    Engine::UISprite* Sprite(const char* name, GameObject* parent, int w, int h, Engine::Vector3 at = {}) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLocalPosition(at);
        auto* sprite = object->AddComponent<Engine::UISprite>();
        sprite->SetDimensions(w, h);
        return sprite;
    }
    // A 100 x 100 clip over a column of `rows` rows 100 tall, the first in view.
    struct Rows {
        // Whether the row can take a touch at all.
        bool collider = true;
        // Whether the row passes a drag on to the scroll view. A row that takes the touch without
        // this keeps the drag to itself.
        bool forward = true;
    };
    Engine::UIScrollView* List(int rows, Rows kind) {
        GameObject* object = GameObject::Create("List", window);
        auto* panel = object->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        // The region is a centre followed by a size. Row 0 fills it exactly and row i lies 100 * i
        // lower, so four rows make 400 of content behind a view of 100, while a single row fits.
        panel->baseClipRegion = {0.f, 0.f, 100.f, 100.f};
        auto* view = object->AddComponent<Engine::UIScrollView>();
        view->movement = Engine::UIScrollView::Movement::Vertical;
        for (int i = 0; i < rows; ++i) {
            GameObject* row =
                Sprite("Row", object, 100, 100, {0.f, -100.f * static_cast<float>(i), 0.f})->GetGameObject();
            if (kind.collider) row->AddComponent<Engine::UICollider>();
            if (kind.forward) row->AddComponent<Engine::UIDragScrollView>();
        }
        return view;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    GameObject* window = nullptr;
};

TEST_F(DrawChecksTest, ALongListThatAFingerCannotDragIsStuckAndOneThatFitsOrMovesIsNot) {
    // The cases cover both ways of being stuck, and the last one shows that length decides first:
    // its row would block a drag, but one row fits and needs none.
    const struct {
        const char* what;
        int rows;
        Rows kind;
        const char* found; // the finding's end, or none
    } cases[] = {
        {"rows forward the finger's drag", 4, {true, true}, nullptr},
        {"the rows take the touch and keep the drag", 4, {true, false}, "a drag does not move it"},
        {"no row takes a touch", 4, {false, false}, "no row of it takes a finger's drag"},
        {"a list that fits needs no drag", 1, {true, false}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::UIScrollView* view = List(c.rows, c.kind);
        // Gives the newly added components a frame to start before the check drags the list.
        Frames(1);
        const std::vector<std::string> found = StuckLists(*window);
        if (!c.found) {
            // The message is evaluated only when the expectation fails, so front() is not called
            // on an empty vector.
            EXPECT_TRUE(found.empty()) << found.front();
        } else {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0], std::string("List: its content is longer than its view and ") + c.found);
        }
        // Destroyed at once, as the window is checked as a whole and a list left behind would add
        // its finding to the next case.
        Engine::Object::DestroyImmediate(view->GetGameObject());
    }
}

TEST_F(DrawChecksTest, TheProbingDragLeavesTheListWhereItStood) {
    // Six rows make 600 of content in a view of 100, so there is room to scroll.
    Engine::UIScrollView* view = List(6, {});
    Frames(1);
    view->SetDragAmount(0.f, 1.f); // at the far end the probe drags back towards the start
    // The rows share the name "Row"; any of them would do, as they move together with the list.
    GameObject* first = window->FindChild("List/Row");
    const float before = first->Position().y;
    // A scroll view moves its content and shifts the panel's clip the other way. Both are
    // compared, because restoring one alone would leave the wrong rows in view.
    const Engine::Vector2 offset = view->panel()->clipOffset();
    EXPECT_TRUE(StuckLists(*window).empty());
    // Momentum or a spring left by the drag would show only in later frames, so checking right
    // after the call would miss it.
    Frames(60);
    EXPECT_FLOAT_EQ(first->Position().y, before) << "no glide or spring is left behind";
    EXPECT_TRUE(view->panel()->clipOffset() == offset);
}

TEST_F(DrawChecksTest, AGridOutsideAnyScrollViewWhoseRowsRunPastTheScreenIsStuck) {
    GameObject* grid = GameObject::Create("Grid", window);
    grid->AddComponent<Engine::UIGrid>();
    GameObject* last = nullptr;
    // The cells stand at y 0, -250 and -500 on a screen 640 high, so the third alone lies past the
    // edge. That gives "1 of its 3 rows" in the finding.
    for (int i = 0; i < 3; ++i)
        last = Sprite("Cell", grid, 100, 100, {0.f, -250.f * static_cast<float>(i), 0.f})->GetGameObject();
    const std::vector<std::string> found = StuckLists(*window);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "Grid: 1 of its 3 rows lie past its view and no drag brings them in");

    // An inactive cell does not count as a row, so the two that remain fit.
    last->SetActive(false);
    EXPECT_TRUE(StuckLists(*window).empty()) << "the rows on the screen fit";
}

TEST_F(DrawChecksTest, AShownPictureWidgetWithoutItsPictureIsMissingAndAFlatSpriteIsNot) {
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->name = "ItemIconAtlas";
    atlas->texture = std::make_shared<Engine::Texture2D>(4, 4, Engine::Color::White());
    // The atlas knows this one sprite. "Known" asks for it, while "Icon" asks for T_Item_9 and
    // must be reported.
    atlas->AddSprite({"T_Item_1", 0, 0, 4, 4});
    const auto texture = [&](const char* name, bool picture) {
        GameObject* object = GameObject::Create(name, window);
        auto* widget = object->AddComponent<Engine::UITexture>();
        if (picture) widget->mainTexture = std::make_shared<Engine::Texture2D>(2, 2, Engine::Color::White());
        return widget;
    };
    const auto sprite = [&](const char* name, const char* spriteName) {
        Engine::UISprite* widget = Sprite(name, window, 90, 90);
        widget->atlas = atlas;
        widget->spriteName = spriteName;
        return widget;
    };
    texture("Avatar", false);
    texture("Shown", true);
    // A texture without a picture, but fully transparent: it is not shown, so nothing is missed on
    // the screen.
    texture("Faded", false)->alpha(0.f);
    sprite("Icon", "T_Item_9");
    sprite("Known", "T_Item_1");
    // It has neither atlas nor sprite name and is a flat square by intent, unlike "Icon", which
    // names a picture that its atlas lacks.
    Sprite("Square", window, 90, 90);
    // The findings follow the order in which the widgets were added, and the comparison depends on
    // that order.
    EXPECT_EQ(MissingPictures(*window),
              (std::vector<std::string>{"Avatar: its texture widget draws no picture",
                                        "Icon: its sprite \"T_Item_9\" is not in the atlas ItemIconAtlas"}));
}

// "Fx" counts as a word of its own, as in "playFx" or "fx_hit", but not as the end of another
// word, as in "Prefix" or "Effx". "effect" also counts within a longer name such as "upEffect2".
// The function needs just the name, so no scene is set up.
TEST(DrawChecksNameTest, EffectsAndHighlightsAreToldByTheirNames) {
    const struct {
        const char* name;
        bool effect;
    } cases[] = {
        {"effect", true},   {"upEffect2", true}, {"seasonFx_Winter", true}, {"playFx", true},  {"Fx", true},
        {"fx_hit", true},   {"glow", true},      {"selectHighlight", true}, {"Prefix", false}, {"Bg", false},
        {"flexBox", false}, {"Effx", false},     {"Lightning", false}};
    for (const auto& c : cases) EXPECT_EQ(LooksLikeEffectName(c.name), c.effect) << c.name;
}

// Before the tap: in the shown window an effect and a looping glow stand switched off, a
// decoration shows; another window stands hidden with its effect on. The tap switches the
// effect and the glow on, shows the other window again and brings an effect that plays
// once, a looping burst and a plain new square; five seconds on, the effects that still
// show with nothing playing on are the switched-on effect and the one whose clip has ended.
TEST_F(DrawChecksTest, AnEffectATapShowedThatStillDrawsAfterItsTimeLingersUnlessItLoops) {
    GameObject* effect = Sprite("effect", window, 80, 80)->GetGameObject();
    effect->SetActive(false);
    GameObject* glow = Sprite("glow", window, 80, 80)->GetGameObject();
    // A ping-pong tween has no end, so the glow is still playing whenever the check looks.
    glow->AddComponent<Engine::TweenAlpha>()->style = Engine::UITweener::Style::PingPong;
    glow->SetActive(false);
    Sprite("decorFx", window, 80, 80);
    GameObject& root = *window->Parent();
    GameObject* other = GameObject::Create("Other", &root);
    other->AddComponent<Engine::UIPanel>();
    Sprite("Effect", other, 80, 80);
    // Only the window is switched off; the effect inside keeps its own active flag. Showing the
    // window again must not make that effect count as one the tap brought.
    other->SetActive(false);
    // Taken before anything is switched on. The later comparison works against this note, so a
    // note taken afterwards would contain the tap's own effects.
    const EffectsBeforeTap before = NoteEffects(root);

    effect->SetActive(true);
    glow->SetActive(true);
    other->SetActive(true);
    GameObject* once = Sprite("upEffect", window, 80, 80)->GetGameObject();
    auto* clip = once->AddComponent<Engine::Animation>();
    // Half a second, so the clip is over well within the 1.2 s run below.
    clip->clipLength = 0.5f;
    clip->Play();
    GameObject* burst = GameObject::Create("burstFx", window);
    auto* particles = burst->AddComponent<Engine::ParticleSystem>();
    particles->loop = true;
    particles->Play();
    Sprite("newGlow", window, 80, 80);
    Sprite("effectName", window, 80, 80)->alpha(0.f);                                       // draws nothing
    GameObject::Create("effectLabel", window)->AddComponent<Engine::UILabel>()->text("+5"); // a text
    const std::vector<Engine::Ref<GameObject>> shown = EffectsShownSince(before, root);
    std::vector<std::string> names;
    for (const auto& one : shown) names.push_back(one.Get()->Name());
    // Two effects that were switched off and one new one. Left out are the decoration that already
    // showed, the effect of the reopened window, the burst, the plain square, the transparent
    // sprite and the text.
    EXPECT_EQ(names, (std::vector<std::string>{"effect", "glow", "upEffect"}));

    Frames(60); // the clip played once has ended
    const std::string lingers =
        ": an effect still shown 5 s after the tap that showed it, playing nothing on";
    // The check judges what draws and plays at the moment of the call. The "5 s" is fixed text:
    // 1.2 s have passed here, so keeping the real delay is up to the caller.
    EXPECT_EQ(LingeringEffects(*window, shown),
              (std::vector<std::string>{"effect" + lingers, "upEffect" + lingers}))
        << "the looping glow plays on";

    // The list of shown effects is reused unchanged, which proves that the check looks at their
    // present state and not at the one they had when listed.
    effect->SetActive(false);
    once->SetActive(false);
    EXPECT_TRUE(LingeringEffects(*window, shown).empty()) << "effects switched off are gone";
}

// After the tap, a flash whose clip ends by shrinking its glow to nothing draws nothing, and
// a recruit's cards that wait for the tap on their own close button stay until the player
// ends them: neither lingers, while a plain square beside them does.
TEST_F(DrawChecksTest, AnEffectItsClipShrankOrOneWaitingOnItsOwnCloseButtonDoesNotLinger) {
    GameObject& root = *window->Parent();
    // None of the effects exists yet, so the three built below count as brought by the tap.
    const EffectsBeforeTap before = NoteEffects(root);
    GameObject* flash = GameObject::Create("flashFx", window);
    Sprite("Glow", flash, 90, 90);
    auto* clip = flash->AddComponent<Engine::Animation>();
    clip->clipName = "Flash";
    clip->clipLength = 0.5f;
    // The move is stored under the clip's name, so the key must equal clipName. It scales the
    // child "Glow" from 1 to 0 in width and height, while the flash object itself stays active.
    flash->AddComponent<Engine::AnimationMoves>()->moves["Flash"] = {
        {"Glow", {1.f, 1.f, 1.f}, {0.f, 0.f, 1.f}, true}};
    clip->Play();
    GameObject* cards = Sprite("effectPanel", window, 300, 200)->GetGameObject();
    cards->AddComponent<Engine::Animation>()->clipLength = 0.5f; // the dealing, played once
    // The collider makes the close button tappable. The panel goes on drawing at 300 x 200 after
    // its clip, so this child is what sets it apart from the square.
    Sprite("closeBtn", cards, 40, 40)->GetGameObject()->AddComponent<Engine::UICollider>();
    GameObject* square = Sprite("upEffect", window, 80, 80)->GetGameObject();
    square->AddComponent<Engine::Animation>()->clipLength = 0.5f;
    const std::vector<Engine::Ref<GameObject>> shown = EffectsShownSince(before, root);
    // Confirms that all three were listed as shown. Without this, an effect missing from the
    // result below could simply never have been looked at.
    ASSERT_EQ(shown.size(), 3u);

    Frames(60);
    // The square is the control: it too has a clip of half a second, but it neither shrinks nor
    // has a close button, so it alone is reported.
    EXPECT_EQ(LingeringEffects(*window, shown),
              (std::vector<std::string>{
                  "upEffect: an effect still shown 5 s after the tap that showed it, playing nothing on"}));
}

} // namespace
} // namespace Vek::Module::DevTools
