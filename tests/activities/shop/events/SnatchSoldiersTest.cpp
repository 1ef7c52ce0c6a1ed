/*
 * Checks that SnatchSolider sets each figure of its troop idling as the snatch soldier, whether
 * the troop is listed by hand or found among the children of a copied template. The fixture
 * replaces the global hero table, troop lookup and asset loader with its own, so a single frame on
 * the virtual clock is enough to see which figure was asked for.
 */
#include "activities/shop/events/SnatchSoldiers.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/view/AvatarAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Module::Snatch {
namespace {

using CommonUI::AvatarAnimation;

// SetUp installs callbacks in static hooks that capture this fixture, and TearDown must take them
// out again, or a later test would call into a destroyed object.
class SnatchSoldiersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Battle::HeroPropertyRow row;
        row.config = {.id = kSnatchSoldierHero, .clazz = 0, .formation = 1};
        row.name = "raider";
        Battle::HeroPropertyTable::Set(std::move(row));
        soldierRecord.assetLoader.assetGUID = "snatch_spear";
        // Other hero ids get a null troop. The troop is given the addresses of the fixture's
        // records, so those have to outlive its use.
        AvatarAnimation::troopOf = [this](int heroId) {
            if (heroId != kSnatchSoldierHero) return std::unique_ptr<Battle::TroopData>();
            auto troop = std::make_unique<Battle::TroopData>();
            troop->heroData = &heroRecord;
            troop->soldierData = &soldierRecord;
            return troop;
        };
        // Records the name and drops the load callback, so no asset ever arrives; the tests look
        // at what was requested and cached.
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback) {
            requested.push_back(name);
        };
    }
    void TearDown() override {
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        AvatarAnimation::troopOf = nullptr;
        Battle::HeroPropertyTable::Clear();
    }
    // An inactive figure drawn by a sprite on its own object.
    AvatarAnimation* Figure(const char* name, Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->SetActive(false);
        // Starts at depth 7 so that the 2 expected by ExpectIdleSoldier can only come from the
        // code under test.
        object->AddComponent<Engine::UISprite>()->depth(7);
        return object->AddComponent<AvatarAnimation>();
    }
    void ExpectIdleSoldier(AvatarAnimation* figure) {
        EXPECT_TRUE(figure->GetGameObject()->ActiveSelf());
        // A failed ASSERT leaves just this helper, which is enough to keep the lines below from
        // reading through a null pointer.
        ASSERT_NE(figure->cacheHeroInfo, nullptr);
        EXPECT_EQ(figure->cacheHeroInfo->id, kSnatchSoldierHero);
        EXPECT_EQ(figure->cacheAction, "idle");
        EXPECT_FLOAT_EQ(figure->cacheAngle, 270.f);
        EXPECT_TRUE(figure->cacheIsLoop);
        EXPECT_FALSE(figure->cacheIsHero);
        EXPECT_EQ(figure->GetGameObject()->GetComponent<Engine::UISprite>()->depth(), 2);
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Battle::HeroData heroRecord;
    Battle::SoldierData soldierRecord;
    std::vector<std::string> requested;
};

TEST_F(SnatchSoldiersTest, EveryFigureOfTheTroopIdlesAsTheSnatchSoldierAndAnEmptyEntryIsSkipped) {
    Engine::GameObject* holder = Engine::GameObject::Create("Troop");
    auto* troop = holder->AddComponent<SnatchSolider>();
    AvatarAnimation* first = Figure("first", nullptr);
    AvatarAnimation* second = Figure("second", nullptr);
    // The null entry in the middle shows that the loop goes on past it to the second figure.
    troop->enemyTroop = {first, nullptr, second};
    scene.RunFrames(*clock, 1, 1.0 / 60);
    ExpectIdleSoldier(first);
    ExpectIdleSoldier(second);
    // The name comes from the soldier record, not the hero record, once for each of the two real
    // figures.
    EXPECT_EQ(requested, (std::vector<std::string>{"snatch_spear", "snatch_spear"}))
        << "the soldier's figure";
}

TEST_F(SnatchSoldiersTest, ATemplatesTroopIsTheFiguresBelowItAndEachCopyDrivesItsOwn) {
    Engine::GameObject* model = Engine::GameObject::Create("TroopTemplate");
    // The template stays inactive, so the frame below starts the copy alone. Its troop list is not
    // filled in: the copy has to find the figures under itself.
    model->SetActive(false);
    model->AddComponent<SnatchSolider>();
    Figure("left", model);
    Figure("right", model);
    Engine::GameObject* copy = Engine::Object::Instantiate(*model);
    copy->SetActive(true);
    scene.RunFrames(*clock, 1, 1.0 / 60);
    // The true includes inactive objects, which the template's figures still are when they are
    // looked up below.
    const auto figures = copy->GetComponentsInChildren<AvatarAnimation>(true);
    ASSERT_EQ(figures.size(), 2u);
    for (AvatarAnimation* figure : figures) ExpectIdleSoldier(figure);
    for (AvatarAnimation* figure : model->GetComponentsInChildren<AvatarAnimation>(true))
        EXPECT_EQ(figure->cacheHeroInfo, nullptr) << "the template's figures stay as they were";
}

} // namespace
} // namespace Vek::Module::Snatch
