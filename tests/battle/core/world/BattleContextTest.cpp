// The battle context's root object, its forwarding to the world and its pop-up texts.

#include "battle/core/data/BundleAudioData.h"
#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/world/BattleScreen.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "battle/core/world/IBattleWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Remembers what the context passed on and answers with values that give the arguments away: 7
// when time is to be paused too, 8 when not.
class RecordingWorld : public IBattleWorld {
public:
    int PauseBattle(int pauseType, bool pauseTime) override {
        paused = pauseType;
        return pauseTime ? 7 : 8;
    }
    // Packs both arguments into one number: type 3 with id 7 becomes 307.
    void ResumeBattle(int pauseType, int id) override { resumed = pauseType * 100 + id; }
    bool IsBattling() const override { return true; }
    int paused = -1;
    int resumed = -1;
};

// Records texts as text, channel and key joined by bars, and holds the banner's callback until a
// test runs it.
class RecordingScreen : public BattleScreen {
public:
    void PopText(const std::string& text, BattleTextChannel channel, Engine::Vector3,
                 const std::string& key) override {
        texts.push_back(text + "|" + std::to_string(static_cast<int>(channel)) + "|" + key);
    }
    void PlayFullscreenText(FullTextStyle, std::function<void()> onComplete) override {
        banner = std::move(onComplete);
    }
    void AddHeroCell(HeroAI* hero) override { cells.push_back(hero); }
    std::function<void()> banner;
    std::vector<HeroAI*> cells;
    // Adds up the number of items over all calls; which items they were is not kept.
    void FlyGoods(const std::vector<std::int64_t>& items, Engine::Vector3) override { flown += items.size(); }
    std::vector<std::string> texts;
    std::size_t flown = 0;
};

class BattleContextTest : public ::testing::Test {
protected:
    // Puts back the static state a test may have changed. The sounds need a call of their own
    // because Clear keeps them, and the two audio hooks are emptied because they capture locals of
    // a test that has ended.
    ~BattleContextTest() override {
        BattleUtility::Clear();
        BattleUtility::LogicOnly = false;
        BattleUtility::CleanBundleAudioData();
        BattleUtility::playOneShot = nullptr;
        BattleUtility::playConflictAudio = nullptr;
    }
    // A member, so it is still alive while the destructor's body clears the context and goes only
    // after that.
    Engine::Scene scene;
};

TEST_F(BattleContextTest, TheRootIsMadeOnceAtTheOriginAndForgottenByClear) {
    Engine::GameObject* root = BattleUtility::BattleObject();
    EXPECT_EQ(root->Name(), "BattleObject");
    EXPECT_EQ(root->Position(), Engine::Vector3::Zero());
    EXPECT_EQ(BattleUtility::BattleObject(), root);
    // Uses up an id first, so that getting 1 after the clear shows a restart and not just a first
    // use.
    BattleUtility::NextUID();
    BattleUtility::Clear();
    EXPECT_EQ(BattleUtility::NextUID(), 1) << "the first unit after a clear";
    EXPECT_NE(BattleUtility::BattleObject(), root);
}

TEST_F(BattleContextTest, PauseAndResumeGoToTheWorldAndAreRefusedWithoutOne) {
    // Without a world the answer is 0, which the recording world never gives.
    EXPECT_EQ(BattleUtility::PauseBattle(3, true), 0);
    BattleUtility::ResumeBattle(3, 1); // logged, nothing else
    RecordingWorld world;
    BattleUtility::battleSchedular = &world;
    EXPECT_EQ(BattleUtility::PauseBattle(3, true), 7);
    BattleUtility::ResumeBattle(3, 7);
    EXPECT_EQ(world.paused, 3);
    EXPECT_EQ(world.resumed, 307);
}

TEST_F(BattleContextTest, LookupsWithoutTheirTablesFindNothing) {
    EXPECT_EQ(BattleUtility::GetEffectData(1), nullptr);
    EXPECT_FALSE(BattleUtility::IsBattlePvP(28));
}

// Sends one hit of 25 through each pairing of kind and side, then checks that the other screen
// calls are passed on as well.
TEST_F(BattleContextTest, DamageNumbersPickTheirChannelBySideAndKind) {
    auto* screen = Engine::GameObject::Create("screen")->AddComponent<RecordingScreen>();
    struct Case {
        DamageType damage;
        AttackType attack;
        int side;
        const char* expected;
    };
    // A heal gets a plus sign, damage a minus. Physical hits use channel 0 for side 0 and 4 for
    // side 1, magic ones 1 and 5, and the violet gold attack 18 and 19. The key is the name
    // followed by the side, so "hero" on side 1 gives "hero1".
    const Case cases[] = {
        {DamageType::HEAL, AttackType::Attack, 1, "+25|8|hero1"},
        {DamageType::PHYSIC, AttackType::Attack, 0, "-25|0|hero0"},
        {DamageType::PHYSIC, AttackType::Attack, 1, "-25|4|hero1"},
        {DamageType::MAGIC, AttackType::Skill, 0, "-25|1|hero0"},
        {DamageType::MAGIC, AttackType::Skill, 1, "-25|5|hero1"},
        {DamageType::REAL, AttackType::SkillVioletGold, 0, "-25|18|hero0"},
        {DamageType::REAL, AttackType::SkillVioletGold, 1, "-25|19|hero1"},
    };
    for (const Case& c : cases) {
        HitVO hit;
        hit.damage = 25.0;
        hit.damageType = c.damage;
        hit.attackType = c.attack;
        BattleUtility::PlayBloodNumber(hit, {}, c.side, "hero");
        EXPECT_EQ(screen->texts.back(), c.expected);
    }
    BattleUtility::PlayTextEffect("up", true, {}, "hero", 0);
    EXPECT_EQ(screen->texts.back(), "up|9|hero0");
    BattleUtility::FlyGoods({1, 2}, {});
    EXPECT_EQ(screen->flown, 2u);
    int done = 0;
    BattleUtility::PlayFullscreenText(FullTextStyle::Relief, [&] { ++done; });
    // Has to hold before the callback is run below, since calling an empty std::function throws.
    ASSERT_TRUE(screen->banner);
    EXPECT_EQ(done, 0) << "the screen calls back when the banner ends";
    screen->banner();
    BattleUtility::AddHeroCell(nullptr);
    // The hero is passed on as it is, even when null, so one cell is recorded.
    EXPECT_EQ(screen->cells.size(), 1u);
}

TEST_F(BattleContextTest, WithoutAScreenTextsGoNowhereAndTalkCallsBackAtOnce) {
    BattleUtility::LogicOnly = true;
    // A screen does exist here; it is the headless switch alone that keeps it from being found.
    Engine::GameObject::Create("screen")->AddComponent<RecordingScreen>();
    EXPECT_EQ(BattleUtility::quxo(), nullptr) << "headless battles have no screen";
    BattleUtility::PlayTextEffect("up", false, {}, "hero", 0); // nothing happens
    int called = 0;
    BattleUtility::PlayBustText([&] { ++called; });
    BattleUtility::PlayGuide([&] { ++called; });
    BattleUtility::PlayFullscreenText(FullTextStyle::EnemyRelief, [&] { ++called; });
    // Each of the three calls runs its callback before returning. If one did not, a battle waiting
    // on that text would never go on.
    EXPECT_EQ(called, 3) << "without a screen nothing waits for a banner";
}

// Replaces both audio hooks with recorders, so the test hears nothing but sees which sounds were
// asked for and in what order.
TEST_F(BattleContextTest, SoundsComeFromTheBattleSoundsOnceAndKeyedSoundsWithoutOverlap) {
    std::vector<std::string> played;
    BattleUtility::playOneShot = [&](std::shared_ptr<Engine::AudioClip> clip, float volume) {
        played.push_back(clip->Name() + "@" + std::to_string(volume));
    };
    BattleUtility::playConflictAudio = [&](const std::string& key) { played.push_back("key:" + key); };
    Core::AudioClipLoader hit;
    hit.assetGUID = "hit";
    // Asked for before any sounds are loaded; it is dropped, not kept for later, as the list
    // checked at the end holds the sound once.
    BattleUtility::PlayAudio(hit);
    EXPECT_TRUE(played.empty()) << "no battle sounds loaded";

    auto sounds = std::make_shared<BundleAudioData>();
    sounds->audioDatas = {{Engine::AudioClip::Create("hit", 800, 1, 8000), "hit"}};
    BattleUtility::InitializeBundleAudioData(sounds);
    Core::AudioClipLoader none;
    Core::AudioClipLoader missing;
    missing.assetGUID = "miss";
    // Only the first loader's id is among the loaded sounds. One with no id set and one with an
    // unknown id are passed over without an error.
    for (const Core::AudioClipLoader* loader : {&hit, &none, &missing}) BattleUtility::PlayAudio(*loader);
    BattleUtility::PlayKeyAudio("");
    BattleUtility::PlayKeyAudio("talk_1");
    // The volume is formatted by the same function on both sides, so the comparison does not
    // depend on how a float is printed.
    EXPECT_EQ(played, (std::vector<std::string>{"hit@" + std::to_string(0.7f), "key:talk_1"}));

    BattleUtility::Clear();
    EXPECT_EQ(BattleUtility::bundleAudioData(), sounds.get()) << "the sounds outlive a battle";
    BattleUtility::CleanBundleAudioData();
    EXPECT_EQ(BattleUtility::bundleAudioData(), nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
