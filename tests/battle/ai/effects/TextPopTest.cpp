// The soldier-card text pop-up: played through the dispatch on its occasion, it floats the
// caster's card text over the caster (the offset mirrored for side 1) under the card's name
// and the side, on the soldier-skill channel; a caster without a card shows nothing and
// logs it; no number is drawn either way.

#include "../AiField.h"

#include "battle/ai/effects/BattleTextPopEffect.h"
#include "battle/ai/effects/EffectUtils.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/world/BattleRandom.h"
#include "battle/core/world/BattleScreen.h"
#include "battle/core/world/HitVO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "proto/MinionCardsConfig.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

class TextPopScreen : public BattleScreen {
public:
    void PopText(const std::string& text, BattleTextChannel channel, Engine::Vector3 at,
                 const std::string& key) override {
        texts.push_back(text + "|" + std::to_string(static_cast<int>(channel)) + "|" + key);
        where.push_back(at);
    }
    void PlayFullscreenText(FullTextStyle, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    void AddHeroCell(HeroAI*) override {}
    void FlyGoods(const std::vector<std::int64_t>&, Engine::Vector3) override {}
    std::vector<std::string> texts;
    std::vector<Engine::Vector3> where;
};

class TextPopTest : public ::testing::Test {
protected:
    TextPopTest() {
        card.id(5);
        card.name("Spears");
        card.skillPropText("Hold fast");
        BattleTextPopEffect::cardOf = [this](std::uint64_t id) {
            return (id & 0xFFu) == 5u ? &card : nullptr;
        };
        screen = Engine::GameObject::Create("screen")->AddComponent<TextPopScreen>();
        own = field.Add({"Own", 0, 1, 1});
        rival = field.Add({"Rival", 1, 6, 6});
        for (HeroAI* hero : {own, rival}) hero->height = 2.0f;
        record.occasion = EffectOccasion::Hit;
        record.target = EffectTarget::Caster;
        record.positionOffset = {1.0f, 2.0f, 0.0f};
    }
    ~TextPopTest() override { BattleTextPopEffect::cardOf = nullptr; }
    // One hit of the caster playing the record; answers the numbers drawn.
    int Play(HeroAI* caster) {
        HitVO hit;
        hit.caster = caster;
        hit.mainTarget = caster == own ? rival : own;
        const std::uint64_t before = field.clock->BattleRandom->State();
        EffectUtils::PlayEffects(EffectOccasion::Hit, {&record}, hit);
        return field.OutputsSince(before);
    }

    Engine::Scene scene;
    AiField field;
    Core::PB::MinionCardsConfig card;
    TextPopScreen* screen = nullptr;
    HeroAI* own = nullptr;
    HeroAI* rival = nullptr;
    BattleTextPopData record;
};

TEST_F(TextPopTest, TheCardTextFloatsOverTheCasterUnderTheCardsNameAndSide) {
    own->soldierCard = 0x105;
    rival->soldierCard = 5;
    EXPECT_EQ(Play(own), 0);
    EXPECT_EQ(Play(rival), 0);
    ASSERT_EQ(screen->texts, (std::vector<std::string>{"Hold fast|17|Spears0", "Hold fast|17|Spears1"}));
    const Engine::Vector3 a = own->GetGameObject()->Position();
    const Engine::Vector3 b = rival->GetGameObject()->Position();
    EXPECT_EQ(screen->where[0], (Engine::Vector3{a.x + 1.0f, a.y + 4.0f, a.z}));
    EXPECT_EQ(screen->where[1], (Engine::Vector3{b.x - 1.0f, b.y + 4.0f, b.z})) << "mirrored for side 1";
}

TEST_F(TextPopTest, ACasterWithoutACardShowsNothingAndSaysSo) {
    Core::Testing::LogCapture log;
    own->soldierCard = 9;
    EXPECT_EQ(Play(own), 0);
    EXPECT_TRUE(screen->texts.empty());
    EXPECT_EQ(log.Count("theBuqusConfig = null"), 1);
}

} // namespace
} // namespace Vek::Module::Battle
