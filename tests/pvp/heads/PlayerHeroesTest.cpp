#include "pvp/heads/PlayerHeroes.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "heroes/core/HeroPropSet.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "widgets/icons/HeroIconList.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// A hero record of another kind (as a battle side holds them): it has no head.
class KeylessHero : public CommonUI::IHeroInfo {
public:
    std::shared_ptr<CommonUI::IHeroInfo> Clone() const override { return std::make_shared<KeylessHero>(); }
    std::uint64_t BattlePoints() const override { return 7; }
};

class PlayerHeroesTest : public Hero::Testing::HeroTablesFixture {};

std::uint32_t HeroKey(unsigned id, unsigned step, unsigned potential) {
    return id | step << 8 | potential << 16;
}

TEST_F(PlayerHeroesTest, KeysBecomeHeroesInTheDefaultOrderAndUnknownOnesAreLeftOut) {
    CommonUI::CommonPlayer player;
    // Hero 1 (potential 80), an id the table lacks, hero 3 as a legend (potential 150).
    PlayerHeroes::Give(player, {HeroKey(1, 1, 80), HeroKey(77, 1, 80), HeroKey(3, 1, 150)}, 30);
    ASSERT_TRUE(player.heroes.has_value());
    ASSERT_EQ(player.heroes->size(), 2u);
    const auto heads = PlayerHeroes::Heads(&player);
    ASSERT_EQ(heads.size(), 2u);
    // The stronger colour leads.
    const auto* first = dynamic_cast<const Hero::HeroInfo*>(heads[0].get());
    const auto* second = dynamic_cast<const Hero::HeroInfo*>(heads[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->config.id(), 3);
    EXPECT_EQ(second->config.id(), 1);
    EXPECT_EQ(first->heroProp->PropSet()->level(), 30);
    // A copy of a record's hero still shows the same head.
    auto copy = (*player.heroes)[0]->Clone();
    const auto* copied = dynamic_cast<const PlayerHero*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->hero().get(), first);
}

TEST_F(PlayerHeroesTest, RecordsWithoutDecodedHeroesHaveNoHeads) {
    CommonUI::CommonPlayer none;
    EXPECT_TRUE(PlayerHeroes::Heads(&none).empty());
    EXPECT_TRUE(PlayerHeroes::Heads(nullptr).empty());
    CommonUI::CommonPlayer other;
    other.heroes =
        std::vector<std::shared_ptr<CommonUI::IHeroInfo>>{std::make_shared<KeylessHero>(), nullptr};
    EXPECT_TRUE(PlayerHeroes::Heads(&other).empty());
    // The battle points of the decoded heroes are what the record sums.
    CommonUI::CommonPlayer keyed;
    PlayerHeroes::Give(keyed, {HeroKey(2, 1, 100)}, 10);
    keyed.UpdateBattlePoint();
    EXPECT_EQ(keyed.battlePoint, (*keyed.heroes)[0]->BattlePoints());
}

TEST_F(PlayerHeroesTest, TheTipsHeadListFollowsThePlayerAndClears) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* tip = Engine::GameObject::Create("tip");
    Engine::GameObject* listObject = Engine::GameObject::Create("heroIconList", tip);
    auto* list = listObject->AddComponent<CommonUI::HeroIconList>();
    CommonUI::CommonPlayer player;
    PlayerHeroes::Give(player, {HeroKey(1, 0, 80), HeroKey(4, 0, 120)}, 5);
    PlayerHeroes::Show(tip->FindChild("heroIconList"), &player);
    EXPECT_EQ(list->source().size(), 2u);
    PlayerHeroes::Show(listObject, nullptr);
    EXPECT_TRUE(list->source().empty());
    // A template without a list, or without the object, is passed over.
    PlayerHeroes::Show(tip, &player);
    PlayerHeroes::Show(nullptr, &player);
}

} // namespace
} // namespace Vek::Module::NationWar
