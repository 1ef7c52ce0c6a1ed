// The moving window figure: the same hero changes action and facing without loading
// again, a one-shot action comes back to idle on its facing, flipped clips mirror the
// figure, sizes follow the clip's scale and the factor, soldiers load their own figure,
// and answers for figures no longer wanted change nothing.

#include "battle/view/AvatarAnimation.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/HeroInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UISprite.h"
#include "tests/core/LogCapture.h"
#include "widgets/effects/TweenerEx.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

namespace Vek::Module::CommonUI {
namespace {

// Two facings (0 and 180 degrees, the second flipped), frames named action + facing + "_" + frame.
std::shared_ptr<Battle::AvatarData> WindowFigure(const std::string& name) {
    // The name goes only into the record itself; frames and sheet are the same for each figure, so
    // a test tells figures apart by the request and not by the picture shown.
    auto data = std::make_shared<Battle::AvatarData>(name);
    data->sheet = std::make_shared<Engine::UIAtlas>();
    for (const char* action : {"idle", "attack"}) {
        Battle::AvatarAction& act = data->avatarActions.emplace_back();
        act.action = action;
        // 0.1 s a frame is what the player must turn into 1 / 0.1 = 10 frames per second.
        act.frameTime = 0.1f;
        // Two clips of 180 degrees fill the circle, so an angle of 0 picks the first clip and 180
        // the second.
        act.deltaAngle = 180.0f;
        for (int facing = 0; facing < 2; ++facing) {
            Battle::SpriteAnimationClip& clip = act.clips.emplace_back();
            clip.flip = facing == 1;
            clip.scale = 1.5f;
            for (int f = 0; f < 3; ++f) {
                // Action, facing and frame can be read back from the sprite name: "attack1_0" is
                // the attack on the flipped facing at its first picture.
                clip.frames.push_back(std::string(action) + std::to_string(facing) + "_" + std::to_string(f));
                // The sprite takes the name just pushed, so each frame of a clip exists in the
                // sheet. At 10 x 20 px and the clip scale of 1.5 it is the base for the sizes
                // checked further down.
                data->sheet->AddSprite({clip.frames.back(), 0, 0, 10, 20});
            }
        }
    }
    return data;
}

// Loading is done by hand here: the hook only stores each request, and nothing shows until a test
// calls Answer with its index. That lets a test deliver figures late or out of order.
class AvatarAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook and the two lookups below are static and capture or serve this fixture, so
        // TearDown has to clear them; a later load would otherwise call into a destroyed fixture.
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback cb) {
            requests.push_back({name, std::move(cb)});
        };
        heroRecord.heroId = 7;
        soldierRecord.assetLoader.assetGUID = "spearman";
        AvatarAnimation::troopOf = [this](int heroId) {
            // Hero 7 is the one id with a troop. Any other id gives null, which is the path hero 9
            // takes in the soldier test.
            if (heroId != 7) return std::unique_ptr<Battle::TroopData>();
            auto troop = std::make_unique<Battle::TroopData>();
            // The troop points at records that are fixture members, so they outlive each troop
            // handed out during the test.
            troop->heroData = &heroRecord;
            troop->soldierData = &soldierRecord;
            return troop;
        };
        AvatarAnimation::heroAssetName = [](int heroId, bool legend) {
            return "fig_" + std::to_string(heroId) + (legend ? "_legend" : "");
        };
        auto* root = Engine::GameObject::Create("figure view");
        view = root->AddComponent<AvatarAnimation>();
        Engine::GameObject* sprite = Engine::GameObject::Create("sprite", root);
        view->m2DSprite = sprite->AddComponent<Engine::UISprite>();
        // The frame player sits on the sprite's own object because Player() looks for it there.
        sprite->AddComponent<Engine::SpriteFrameAnimation>();
        // Counts the times a look was applied, whether it came from a load or from a figure
        // already held.
        view->OnComplete.Add([this] { ++applied; });
        hero = std::make_shared<Battle::HeroInfo>();
        hero->id = 7;
        hero->name = "Guan";
    }
    void TearDown() override {
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        AvatarAnimation::troopOf = nullptr;
        AvatarAnimation::heroAssetName = nullptr;
    }
    // Calls the stored callback with a figure named as requested. The index is checked by at(), so
    // answering a request that was never made throws instead of reading past the end.
    void Answer(std::size_t i) {
        requests.at(i).second(requests.at(i).first, WindowFigure(requests.at(i).first));
    }
    const std::string& Shown() const { return view->m2DSprite->spriteName; }
    Engine::SpriteFrameAnimation* Player() const {
        return view->m2DSprite->GetComponent<Engine::SpriteFrameAnimation>();
    }

    Engine::Scene scene;
    Battle::HeroData heroRecord;
    Battle::SoldierData soldierRecord;
    std::shared_ptr<Battle::HeroInfo> hero;
    AvatarAnimation* view = nullptr;
    int applied = 0;
    // Name and callback of each load in the order asked; an answered entry stays, so the indexes
    // do not shift.
    std::vector<std::pair<std::string, Core::LoadCallback>> requests;
};

TEST_F(AvatarAnimationTest, TheSameHeroChangesActionAndFacingWithoutLoadingAgain) {
    // The fourth argument is the loop flag and the fifth chooses the hero's figure over the
    // soldier's; later tests pass false for each.
    view->UpdateView(hero, "idle", 0.0f, true, true, "");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "fig_7");
    Answer(0);
    EXPECT_EQ(Shown(), "idle0_0");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Player()->framesPerSecond, 10.0f);
    // The figure is already held, so the attack shows within this call and completion is counted
    // again without an answer.
    view->UpdateView(hero, "attack", 0.0f, true, true, "");
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(Shown(), "attack0_0");
    EXPECT_EQ(view->CurrentAction(), "attack");
    EXPECT_EQ(applied, 2);
}

// A cleaned view forgets its figure and loses its look; given a hero again it plays.
TEST_F(AvatarAnimationTest, ACleanedViewShowsAndPlaysItsNextHero) {
    view->UpdateView(hero, "idle", 0.0f, true, true, "");
    Answer(0);
    view->m2DSprite->material = std::make_shared<Engine::Material>("Gray");
    view->Clean();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(view->m2DSprite->material, nullptr);
    EXPECT_FALSE(Player()->Enabled()) << "a cleaned view does not animate";
    // Clean dropped the cached hero, so the same hero counts as new and a second request goes out.
    // The attack can show only after Answer(1).
    view->UpdateView(hero, "attack", 0.0f, true, true, "");
    ASSERT_EQ(requests.size(), 2u) << "the figure is loaded again";
    Answer(1);
    EXPECT_EQ(Shown(), "attack0_0");
    EXPECT_TRUE(Player()->Enabled());
    EXPECT_TRUE(Player()->IsPlaying());
}

TEST_F(AvatarAnimationTest, AOneShotActionPlaysOnceAndComesBackToIdleOnItsFacing) {
    view->UpdateView(hero, "idle", 180.0f, false, true, "");
    Answer(0);
    // Six steps go twice round the three pictures, so a one-shot idle passes its end here and must
    // stay as it is.
    for (int i = 0; i < 6; ++i) {
        Player()->SetFrame(i);
        view->Step();
    }
    EXPECT_EQ(view->CurrentAction(), "idle") << "idle itself never returns";
    // Still false, which shows no return took place: coming back to idle sets the flag to true, as
    // the attack does below.
    EXPECT_FALSE(view->cacheIsLoop);
    view->ChangeAction("attack", 180, false);
    EXPECT_EQ(Shown(), "attack1_0");
    // Pictures 1 and 2 finish the first round. The action may end only when the player wraps, or
    // the last picture would be cut off.
    for (int frame : {1, 2}) {
        Player()->SetFrame(frame);
        view->Step();
        EXPECT_EQ(view->CurrentAction(), "attack");
    }
    Player()->SetFrame(3); // round to the first frame again
    view->Step();
    EXPECT_EQ(view->CurrentAction(), "idle");
    EXPECT_TRUE(view->cacheIsLoop);
    EXPECT_EQ(Shown(), "idle1_0") << "the same facing";
    EXPECT_EQ(requests.size(), 1u);
}

// An avatar tween on the figure plays its action there and waits while the figure shows it.
TEST_F(AvatarAnimationTest, AnAvatarTweenPlaysItsActionOnTheFigure) {
    view->UpdateView(hero, "idle", 180.0f, true, true, "");
    Answer(0);
    auto* tween = view->GetGameObject()->AddComponent<TweenEx::AvatarTweenerEx>();
    tween->targets = {view->GetGameObject()};
    tween->action = "attack";
    tween->angle = 180;
    // With no duration the tween's own time is over at once, so it can be running still only
    // because it waits for the action.
    tween->duration = 0.0f;
    tween->Begin();
    EXPECT_EQ(Shown(), "attack1_0");
    EXPECT_EQ(tween->status, TweenEx::TweenerStatus::Running) << "the attack still shows";
}

TEST_F(AvatarAnimationTest, FlippedClipsMirrorAndSizesFollowTheClipScaleAndFactor) {
    // The clip has to set the sign of the x scale and not multiply it: -1 times an unflipped 1
    // would leave the figure mirrored.
    view->m2DSprite->GetGameObject()->SetLocalScale({-1.0f, 1.0f, 1.0f}); // a mirrored template
    view->UpdateView(hero, "idle", 0.0f, true, true, "");
    Answer(0);
    EXPECT_EQ(view->m2DSprite->GetGameObject()->LocalScale().x, 1.0f) << "an unflipped clip shows unmirrored";
    EXPECT_EQ(view->m2DSprite->width(), 30) << "10 px x 1.5 x 2";
    // 20 px x 1.5 x 2 = 60. The factor of 2 is not set here; the view starts with it.
    EXPECT_EQ(view->m2DSprite->height(), 60);
    view->ChangeAction("idle", 180, true);
    EXPECT_EQ(view->m2DSprite->GetGameObject()->LocalScale().x, -1.0f);
    // Mirroring lives in the scale alone, so the width stays positive.
    EXPECT_EQ(view->m2DSprite->width(), 30);
}

TEST_F(AvatarAnimationTest, SoldiersLoadTheirOwnFigureAndUnwantedOrMissingFiguresChangeNothing) {
    Core::Testing::LogCapture log;
    view->UpdateView(hero, "idle", 0.0f, true, false, "");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "spearman");
    auto other = std::make_shared<Battle::HeroInfo>();
    other->id = 9;
    // Hero 9 has no troop: the view logs it, forgets the cached hero and sends no request, so the
    // next request gets index 1.
    view->UpdateView(other, "idle", 0.0f, true, true, "");
    EXPECT_EQ(log.Count("The UnitData is NULL : 9"), 1);
    EXPECT_EQ(view->cacheHeroInfo, nullptr);
    view->UpdateViewByName(7, "attack", 0.0f, true, true);
    ASSERT_EQ(requests.size(), 2u);
    Answer(0); // the soldier's figure is no longer wanted
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(applied, 0);
    // The latest request is the one that counts, so this answer is applied although an older one
    // was refused just before.
    Answer(1);
    EXPECT_EQ(Shown(), "attack0_0");
    view->Clean();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(view->avatarData, nullptr);
    EXPECT_EQ(view->cacheHeroInfo, nullptr);
}

TEST_F(AvatarAnimationTest, ACopyOfTheTemplateDrawsWithItsOwnWidget) {
    // The copied component must point at the sprite inside the copy. If it kept the template's
    // pointer, both views would draw into one widget.
    Engine::GameObject* copy = Engine::Object::Instantiate(*view->GetGameObject());
    auto* copied = copy->GetComponent<AvatarAnimation>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->m2DSprite, nullptr);
    EXPECT_NE(copied->m2DSprite, view->m2DSprite);
    EXPECT_TRUE(copied->m2DSprite->GetGameObject()->IsChildOf(copy));
    // The load hook is shared, so the copy's request lands in the same list at index 0.
    copied->UpdateView(hero, "idle", 0.0f, true, true, "");
    Answer(0);
    EXPECT_EQ(copied->m2DSprite->spriteName, "idle0_0");
    EXPECT_EQ(Shown(), "") << "the template stays as it was";
}

} // namespace
} // namespace Vek::Module::CommonUI
