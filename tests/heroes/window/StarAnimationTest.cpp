// The step-up show over a star panel built as the hero window's template lays it out:
// the clips' ends are timed by their lengths, so the tests step a virtual clock. A
// step-up to the end of the line ends without the slide; a step without attributes
// floats nothing but still lights the stars; floating texts start 0.5 s apart, the
// first 0.5 s after the skill clip; the one-press step-up starts at the slide; a growth
// slot that opens floats its attributes over its icon 0.5 s apart with the growth sound.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationMoves.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "heroes/upstep/UpstepVO.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/StarAnimation.h"
#include "heroes/window/StarContainer.h"
#include "heroes/window/UIHeroStarPanel.h"
#include "items/core/UIHuDTween.h"
#include "tests/heroes/upstep/UpstepTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

// Plays the step-up show on a hand-built star panel and looks at it between its stages. The clips
// get fixed lengths here, and Seconds moves the virtual clock frame by frame, so each stage ends
// at a known frame. A test makes a hero, edits table rows if it needs to, hands the hero to the
// panel, then changes a level and, for a step-up, dispatches the model's signal. What it checks
// are node visibility, positions, the number of floating texts and the star sprites.
constexpr float kSkillClip = 1.2f, kSlideClip = 0.6f;
// Half a frame past a moment, so a timer due then has fired.
constexpr double kSettle = 1.0 / 120.0;

class StarAnimationTest : public UpstepFixture {
protected:
    StarAnimationTest() {
        // The clock is swapped before the scene is created, which is why the scene is held by
        // pointer and made here.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        HeroWindowServices::current = &services;
        BuildPanel();
    }
    ~StarAnimationTest() override {
        // The scene goes first, while the services are still installed, so components being torn
        // down do not meet a null current.
        scene.reset();
        HeroWindowServices::current = nullptr;
    }

    static GameObject* Child(const std::string& name, GameObject* parent, bool active = true) {
        GameObject* node = GameObject::Create(name, parent);
        node->SetActive(active);
        return node;
    }
    static Engine::Animation* Clip(GameObject* node, const char* name, float length) {
        auto* clip = node->AddComponent<Engine::Animation>();
        clip->clipName = name;
        clip->clipLength = length;
        // The clip must not start by itself; it runs only when the show starts it.
        clip->playAutomatically = false;
        return clip;
    }
    static void StarRow(const std::string& name, GameObject* parent) {
        GameObject* row = Child(name, parent);
        for (int i = 0; i < 3; ++i) Child("star" + std::to_string(i), row)->AddComponent<Engine::UISprite>();
        row->AddComponent<StarContainer>();
    }
    void BuildPanel() {
        // The root stays inactive until the whole tree stands, so no component is active in a
        // half-built panel.
        root = Child("starPanel", nullptr, false);
        slide = Clip(root, StarAnimation::kSlideClip, kSlideClip);
        // Both parents rest at x = 15, the value the tests expect again after a slide.
        Child(UIHeroStarPanel::kOldContainerParentPath, root)->SetLocalPosition({15.f, -20.f, 0.f});
        Child(UIHeroStarPanel::kNewContainerParentPath, root)->SetLocalPosition({15.f, -20.f, 0.f});
        // A hidden container. Nothing is created here under kContainerPath or kNewContainerPath,
        // which the tests read later; those nodes are left to the panel.
        GameObject* container = Child(UIHeroStarPanel::kNewContainerPrePath, root, false);
        container->SetLocalPosition({5.f, 6.f, 0.f});
        GameObject* upstep = Child(UIStarContainer::kUpstepPath, container);
        for (const char* part : {UIHeroStartUpstepIcon::kActivePath, UIHeroStartUpstepIcon::kOpenPath})
            Child(part, upstep, false);
        Child(UIHeroStartUpstepIcon::kNamePath, upstep)->AddComponent<Engine::UILabel>();
        upstep->AddComponent<UIHeroStartUpstepIcon>();
        for (int pos = 0; pos < HeroUpstepModel::kSlots; ++pos) {
            GameObject* node = Child("growup" + std::to_string(pos), container);
            Child(UIHeroStarGrowupIcon::kOpenPath, node, false);
            Child(UIHeroStarGrowupIcon::kActivePath, node, false);
            // pos ties the icon to its growth slot and matches the number in the node's name.
            node->AddComponent<UIHeroStarGrowupIcon>()->pos = pos;
        }
        container->AddComponent<UIStarContainer>();
        for (const char* row : UIHeroStarPanel::kStarRowPaths) StarRow(row, root);
        Child(UIHeroStarPanel::kAvatarPath, root);
        Child(UIHeroStarPanel::kMaskPath, root, false);
        GameObject* tween = Child(UIHeroStarPanel::kTweenViewPath, root, false);
        GameObject* label = Child("HudLabel", tween, false);
        label->AddComponent<Engine::UILabel>();
        // A text moves for 0.8 s, longer than the 0.5 s between two starts, so two texts overlap
        // and can be counted together.
        label->AddComponent<Engine::TweenPosition>()->duration = 0.8f;
        hud = tween->AddComponent<Inventory::UIHuDTween>();
        Child(UIHeroStarPanel::kStarAnimationParentPath, root);
        GameObject* show = Child(UIHeroStarPanel::kStarPrePath, root, false);
        Clip(show, StarAnimation::kSkillClip, kSkillClip);
        Child(StarAnimation::kSkillNamePath, show)->AddComponent<Engine::UILabel>();
        show->AddComponent<StarAnimation>();
        panel = root->AddComponent<UIHeroStarPanel>();
        root->SetActive(true);
    }
    // Rounds to whole frames of 1/60 s. Seconds(kSkillClip + kSettle) gives 72.5 + 0.5, so 73
    // frames: 72 for the 1.2 s clip and one more, in which its end has been handled.
    void Seconds(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    // Steps the shown hero up from `from` as the step-up reply does, and lets the skill
    // clip play through.
    void StepUp(HeroInfo& hero, int to) {
        // The level is set before the signal, so whoever listens finds the hero already at the new
        // step.
        hero.heroVO->SetUpstepLevel(to);
        Model(hero).startPlayAnimation.Dispatch();
    }
    bool Shown(const std::string& path) const { return root->FindChild(path)->ActiveSelf(); }
    // The tween view's own label is left out, so 0 means that nothing is floating.
    std::size_t Floating() const {
        std::size_t count = 0;
        for (Engine::UILabel* label : hud->GetGameObject()->GetComponentsInChildren<Engine::UILabel>(false))
            if (label != hud->label) ++count;
        return count;
    }
    // The first star stands for its whole row.
    std::string FirstStar(const char* row) const {
        return root->FindChild(std::string(row) + "/star0")->GetComponent<Engine::UISprite>()->spriteName;
    }
    // The table row of a step, which this test's bundle owns.
    static PB::HeroUpstepConfig& RowOf(UpstepVO& step) {
        return const_cast<PB::HeroUpstepConfig&>(step.config());
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    HeroWindowServices services;
    // Plain pointers into the tree that BuildPanel makes; they must not be used once the scene has
    // been reset.
    GameObject* root = nullptr;
    UIHeroStarPanel* panel = nullptr;
    Engine::Animation* slide = nullptr;
    Inventory::UIHuDTween* hud = nullptr;
};

TEST_F(StarAnimationTest, OnlyAStepBeforeTheEndOfTheLineSlidesInTheNextContainer) {
    struct Case {
        int from;
        bool slides;
    };
    // Going from 0 to 1 leaves further steps, so the next container slides in; going from 2 to 3
    // reaches the end of the line.
    for (const Case& c : {Case{0, true}, Case{2, false}}) {
        SCOPED_TRACE(c.from);
        auto hero = Owned(2, 7, c.from, 0);
        panel->resetHero(hero);
        StepUp(*hero, c.from + 1);
        EXPECT_TRUE(Shown(UIHeroStarPanel::kMaskPath));
        EXPECT_TRUE(Shown(UIHeroStarPanel::kAnimationPath));
        Seconds(kSkillClip + kSettle);
        EXPECT_FALSE(Shown(UIHeroStarPanel::kAnimationPath));
        EXPECT_FALSE(slide->isPlaying()) << "the slide waits a second after the skill";
        // The skill ends at frame 72 and the slide is due at 132. The 73 frames above and these 60
        // make 133, one frame past it.
        Seconds(StarAnimation::kPause);
        EXPECT_EQ(slide->isPlaying(), c.slides);
        EXPECT_EQ(Shown(UIHeroStarPanel::kNewContainerPath), c.slides);
        // At the end of the line the mask lifts a second after the skill; otherwise a
        // second after the slide.
        EXPECT_EQ(Shown(UIHeroStarPanel::kMaskPath), c.slides);
        // Another 96 frames lead to 229, one past frame 228, where the slide's 36 frames and the
        // closing pause of 60 are over.
        Seconds(kSlideClip + StarAnimation::kPause);
        EXPECT_FALSE(Shown(UIHeroStarPanel::kMaskPath));
        EXPECT_FALSE(Shown(UIHeroStarPanel::kNewContainerPath));
        EXPECT_TRUE(Shown(UIHeroStarPanel::kContainerPath));
        EXPECT_EQ(root->FindChild("oldParent")->LocalPosition().x, 15.f) << "the slide's places are restored";
        EXPECT_EQ(FirstStar(UIHeroStarPanel::kStarRowPaths[2]),
                  StarContainer::LitName(Model(*hero).GetUpstepVO(c.from + 1)->color()));
        // Lets the panel drop this hero before the next pass brings in another.
        panel->resetHero(nullptr);
    }
}

TEST_F(StarAnimationTest, TheSlideCarriesTheContainersAsItsClipSaysAndTheirPlacesComeBack) {
    // Gives the slide clip a real movement, from x = 15 to x = -285. Without it the check that the
    // place comes back would pass even if nothing had moved.
    root->AddComponent<Engine::AnimationMoves>()->moves[StarAnimation::kSlideClip] = {
        {"oldParent", {15.f, -20.f, 0.f}, {-285.f, -20.f, 0.f}}};
    auto hero = Owned(2, 7, 0, 0);
    panel->resetHero(hero);
    StepUp(*hero, 1);
    // 150 frames in all, 18 of the slide's 36, so x is near -135. The bounds of 0 and -200 leave
    // room around that.
    Seconds(kSkillClip + StarAnimation::kPause + kSlideClip / 2);
    const float halfway = root->FindChild("oldParent")->LocalPosition().x;
    EXPECT_LT(halfway, 0.f);
    EXPECT_GT(halfway, -200.f);
    Seconds(kSlideClip / 2 + kSettle);
    EXPECT_EQ(root->FindChild("oldParent")->LocalPosition().x, 15.f) << "back at its place after the slide";
}

TEST_F(StarAnimationTest, AStepWithoutAttributesFloatsNothingButLightsTheStars) {
    auto hero = Owned(2, 7, 0, 0);
    UpstepVO& first = *Model(*hero).GetUpstepVO(1);
    // The row is emptied before the panel gets the hero and before the show starts.
    RowOf(first).props.clear();
    panel->resetHero(hero);
    // Makes sure the row starts unlit, so the lit star found at the end comes from the show.
    ASSERT_EQ(FirstStar(UIHeroStarPanel::kStarRowPaths[0]), StarContainer::kUnlit);
    StepUp(*hero, 1);
    // Waits past two float steps after the skill, when a first and a second text would both have
    // started.
    Seconds(kSkillClip + 2 * StarAnimation::kFloatStep + kSettle);
    EXPECT_EQ(Floating(), 0u);
    EXPECT_EQ(FirstStar(UIHeroStarPanel::kStarRowPaths[0]), StarContainer::LitName(first.color()));
}

TEST_F(StarAnimationTest, FloatingTextsStartHalfASecondApartTheFirstHalfASecondAfterTheSkill) {
    auto hero = Owned(2, 7, 0, 0);
    UpstepVO& first = *Model(*hero).GetUpstepVO(1);
    // Adds a further attribute, so that the step has a second text to float.
    RowOf(first).props.push_back(Props::PropStatic::Register(Props::PropId::Hp, 5.f, 0));
    panel->resetHero(hero);
    StepUp(*hero, 1);
    Seconds(kSkillClip + kSettle);
    EXPECT_EQ(Floating(), 0u);
    // Counted in frames, the skill ends at 72, the first text starts at 102 and the second at 132.
    // The checks fall at 73 + 30 = 103, at 130 (0.45 s rounds down to 27 frames) and at 136, so
    // they see one, one and two texts.
    const std::vector<std::pair<double, std::size_t>> timeline{{0.5, 1u}, {0.45, 1u}, {0.1, 2u}};
    for (const auto& [wait, floating] : timeline) {
        Seconds(wait);
        EXPECT_EQ(Floating(), floating) << "after " << wait << " s more";
    }
}

TEST_F(StarAnimationTest, AOnePressStepUpStartsAtTheSlideWithTheReachedStepOpened) {
    auto hero = Owned(2, 7, 0, 0);
    panel->resetHero(hero);
    hero->heroVO->SetUpstepLevel(1);
    // Unlike StepUp, this sends the automatic signal, which skips the skill clip; the level is
    // again set first.
    Model(*hero).startAutoAnimation.Dispatch(1, 1);
    EXPECT_FALSE(Shown(UIHeroStarPanel::kAnimationPath)) << "no skill show";
    EXPECT_TRUE(Shown(UIHeroStarPanel::kMaskPath));
    EXPECT_TRUE(Shown(std::string(UIHeroStarPanel::kContainerPath) + "/upstep/open"));
    // With no skill clip to wait for, the slide begins one pause after the signal.
    Seconds(StarAnimation::kPause + kSettle);
    EXPECT_TRUE(slide->isPlaying());
    EXPECT_EQ(FirstStar(UIHeroStarPanel::kStarRowPaths[0]),
              StarContainer::LitName(Model(*hero).GetUpstepVO(1)->color()));
    Seconds(kSlideClip + StarAnimation::kPause);
    EXPECT_FALSE(Shown(UIHeroStarPanel::kMaskPath));
    EXPECT_FALSE(Shown(UIHeroStarPanel::kNewContainerPath));
}

TEST_F(StarAnimationTest, AnOpeningGrowthSlotFloatsItsAttributesOverItsIconHalfASecondApart) {
    std::vector<std::string> sounds;
    services.playSound = [&sounds](const std::string& name) { sounds.push_back(name); };
    auto hero = Owned(2, 7, 0, 0);
    panel->resetHero(hero);
    const PB::HeroGrowupConfig* row = Model(*hero).GetGrowupVO(0).config();
    ASSERT_NE(row, nullptr);
    // The attribute is added before the level changes, because that change starts the floating.
    const_cast<PB::HeroGrowupConfig&>(*row).props.push_back(
        Props::PropStatic::Register(Props::PropId::Atk, 3.f, 0));
    ASSERT_EQ(Floating(), 0u);
    // Setting the level is enough: the test dispatches no signal, and the first text floats at
    // once, before any frame has run.
    hero->heroVO->SetGrowupLevel(1);
    EXPECT_EQ(Floating(), 1u);
    EXPECT_EQ(sounds, (std::vector<std::string>{UIHeroStarGrowupIcon::kOpenSound}));
    Seconds(UIHeroStarGrowupIcon::kTextStep + kSettle);
    EXPECT_EQ(Floating(), 2u) << "the second attribute half a second later";
}

} // namespace
} // namespace Vek::Module::Hero::Testing
