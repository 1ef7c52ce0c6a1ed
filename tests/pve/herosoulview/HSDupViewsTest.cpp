// The hero-soul boss windows: damage written as a percentage, the ranking's medal and
// digit sprites, and the reward bar that fills in one second for every battle the
// reused window shows, also for a boss without hit points.

#include "battle/core/record/BattleVO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetForePlay.h"
#include "pve/herosoulview/HSDupRules.h"
#include "pve/herosoulview/HSDupViews.h"
#include "pve/herosoulview/UIProgressBarPre.h"

#include "widgets/icons/ItemIncomeList.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <utility>

namespace Vek::Module::HeroSoulDup {
namespace {

// HartPercent takes hundredths of a percent, so 1234 is 12.34%. BarPercent takes a share of 1, so
// 0.12345 is 12.345% and is written with two decimals. Zeros at the end are left out: 1000 reads
// 10%, not 10.00%.
TEST(HSDupRules, DamageReadsAsAPercentage) {
    EXPECT_EQ(HartPercent(1234), "12.34%");
    EXPECT_EQ(HartPercent(1000), "10%");
    EXPECT_EQ(HartPercent(0), "0%");
    EXPECT_EQ(BarPercent(0.12345f), "12.34%");
    EXPECT_EQ(BarPercent(0.1f), "10%");
}

TEST(HSDupRules, RanksDrawMedalsThenCentredDigits) {
    struct Case {
        int rank;
        std::vector<float> xs;
        float scale;
        std::string first;
    };
    // Rank 2 is one medal at scale 0.8. Plain digits are full size up to two places, and three
    // places shrink to 0.7 and stand 25 apart around the middle. The offsets are compared exactly,
    // so a new spacing needs new numbers here.
    const Case cases[] = {
        {2, {0}, 0.8f, "T_TrialRank_Rank2"},
        {7, {0}, 1.f, "T_TrialRank_Number7"},
        {25, {-12, 23}, 1.f, "T_TrialRank_Number2"},
        {100, {-25, 0, 25}, 0.7f, "T_TrialRank_Number1"},
    };
    for (const Case& c : cases) {
        const std::vector<RankSprite> sprites = RankSprites(c.rank);
        std::vector<float> xs;
        for (const RankSprite& sprite : sprites) xs.push_back(sprite.x);
        EXPECT_EQ(xs, c.xs) << c.rank;
        ASSERT_FALSE(sprites.empty());
        EXPECT_EQ(sprites[0].scale, c.scale) << c.rank;
        EXPECT_EQ(sprites[0].sprite, c.first) << c.rank;
    }
    // Rank 0 is how the model marks a player without a rank, so nothing may be drawn for it.
    EXPECT_TRUE(RankSprites(0).empty());
}

class HSDRewardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* root = Engine::GameObject::Create("HSDReward");
        Engine::GameObject* bar = Engine::GameObject::Create("barPre", root);
        bar->AddComponent<Engine::UIProgressBar>();
        Engine::GameObject::Create("pre", bar)->AddComponent<Engine::UILabel>();
        bar->AddComponent<UIProgressBarPre>();
        Engine::GameObject::Create("bossHartLabel", root)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("btn", root);
        Engine::GameObject::Create("headImage", root)->AddComponent<CommonUI::UIImage>();
        // The view goes on last, when the bar with its label, the button and the head image are
        // already under the root.
        view = root->AddComponent<HSDRewardView>();
    }
    // The port is shared by all tests in the program, so an owned hero set in one must not reach
    // the next.
    void TearDown() override { HSDupViewPorts::Current().ownedHeroName = nullptr; }
    std::string Percent() const {
        return view->GetGameObject()->GetComponentAt<Engine::UILabel>("barPre/pre")->text();
    }

    std::unique_ptr<Engine::Scene> scene;
    HSDRewardView* view = nullptr;
};

TEST(HSDRewardFillTest, TheBarFillsInOneSecond) {
    HSDRewardFill fill;
    // The arguments are the boss's hit points and the damage in hundredths of a percent. 1000
    // means a full bar of 0.1, so half a second gives 0.05.
    fill.Reset(50000, 1000);
    EXPECT_NEAR(fill.Advance(0.5f).bar, 0.05f, 1e-6);
    const HSDRewardFill::Step last = fill.Advance(0.5f);
    EXPECT_TRUE(last.ended);
    EXPECT_FLOAT_EQ(last.bar, 0.1f);
    EXPECT_FALSE(fill.Filling());
    // The target is now 0.2, and a quarter of a second gives 0.05. A bar that went on from the
    // last battle would already stand above 0.1.
    fill.Reset(50000, 2000);
    EXPECT_NEAR(fill.Advance(0.25f).bar, 0.05f, 1e-6) << "the next battle fills from an empty bar";
    fill.Reset(0, 2000);
    EXPECT_FALSE(fill.Filling()) << "no hit points, nothing to divide by";
    EXPECT_FLOAT_EQ(fill.Advance(0.1f).bar, 0.2f);
}

TEST_F(HSDRewardViewTest, SmallDamageShowsAtOnceAndEveryBattleRefills) {
    Battle::BattleVO battle;
    battle.resultVO.bossMaxHp = 40000;
    HSDupBossData boss;
    // At 999, just under ten percent, the bar stands at its end value with no frame run and the
    // button is there. At 1234 the fill starts from 0 and the button stays hidden meanwhile.
    boss.myHart = 999;
    view->UpdataReward(battle, boss);
    EXPECT_FLOAT_EQ(view->Bar(), 0.0999f);
    EXPECT_TRUE(view->GetGameObject()->FindChild("btn")->ActiveSelf());
    boss.myHart = 1234;
    view->UpdataReward(battle, boss);
    EXPECT_FLOAT_EQ(view->Bar(), 0.f) << "the reused window starts the fill again";
    EXPECT_FALSE(view->GetGameObject()->FindChild("btn")->ActiveSelf());
    battle.resultVO.bossMaxHp = 0;
    view->UpdataReward(battle, boss);
    EXPECT_FLOAT_EQ(view->Bar(), 0.1234f) << "a boss without hit points shows the share at once";
    EXPECT_EQ(Percent(), "12.34%");
}

TEST_F(HSDRewardViewTest, TheHeadShowsTheBossHeroOnlyWhenThePlayerOwnsIt) {
    Battle::BattleVO battle;
    HSDupBossData boss;
    boss.bossId = 105;
    auto* head = view->GetGameObject()->GetComponentAt<CommonUI::UIImage>("headImage");
    ASSERT_NE(head, nullptr);
    // No ownedHeroName port is set yet, so the window has to treat an empty port like a hero the
    // player does not own.
    view->UpdataReward(battle, boss);
    EXPECT_EQ(head->LoadAssetName(), "") << "without the hero the head stays as it is";
    HSDupViewPorts::Current().ownedHeroName = [](int heroId) -> std::optional<std::string> {
        if (heroId == 105) return std::string("Zhao Yun");
        return std::nullopt;
    };
    view->UpdataReward(battle, boss);
    EXPECT_EQ(head->LoadAssetName(), "Zhao Yun");
}

TEST_F(HSDRewardViewTest, TheLootPlaysItsGainAnimationBeforeItComesIntoTheList) {
    Inventory::ItemFactory factory;
    // The loot becomes items through the shared factory, so a local one takes its place for this
    // test and the former one is put back at the end.
    Inventory::ItemFactory* const before = std::exchange(Inventory::ItemFactory::instance, &factory);
    Engine::GameObject* root = Engine::GameObject::Create("HSDRewardWithIntro");
    // This window has no label in its bar, no button and no head image, so UpdataReward must
    // manage without them.
    Engine::GameObject::Create("barPre", root)->AddComponent<Engine::UIProgressBar>();
    auto* list = Engine::GameObject::Create("incomList", root)->AddComponent<CommonUI::ItemIncomeList>();
    auto* intro = Engine::GameObject::Create("forplay", root)->AddComponent<Inventory::ItemGetForePlay>();
    // With all three times at 0 the animation can finish within a few frames.
    intro->delay = intro->timespan = intro->backwing = 0.f;
    auto* withIntro = root->AddComponent<HSDRewardView>();
    Battle::BattleVO battle;
    battle.resultVO.loots = {501 | (std::uint64_t{3} << 16), 502 | (std::uint64_t{1} << 16)};
    HSDupBossData boss;
    boss.myHart = 500;
    withIntro->UpdataReward(battle, boss);
    EXPECT_TRUE(intro->isPlaying());
    EXPECT_TRUE(list->Items().empty()) << "the loot waits for its gain animation";
    // The limit of five frames makes an animation that never ends fail the next check instead of
    // hanging the test.
    for (int frame = 0; frame < 5 && intro->isPlaying(); ++frame) scene->RunFrame();
    EXPECT_FALSE(intro->isPlaying());
    EXPECT_EQ(list->Items().size(), 2u);
    // Destroyed at once, before the factory is swapped back and goes out of scope, so no window of
    // this test outlives the factory behind its items.
    Engine::Object::DestroyImmediate(root);
    Inventory::ItemFactory::instance = before;
}

} // namespace
} // namespace Vek::Module::HeroSoulDup
