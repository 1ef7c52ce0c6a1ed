// A city-battle figure: its name plate follows the player and the side, and its walk
// reaches a point it stands on at once and a moving point in the time asked at the start.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "tests/net/NetTestKit.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Puts one siege unit with its name plate into a scene, next to a bare object that serves as the
// point to walk to. The plate test calls the setters and reads label and flag directly, without
// running a frame. The walk tests start MoveTo as a routine and watch the scene's routine count,
// which falls to 0 when the walk ends; Frame moves the virtual clock and the scene on by one step
// of a chosen length.
class SiegeUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* object = Engine::GameObject::Create("unit");
        Engine::GameObject* plate = Engine::GameObject::Create("playerAvatar", object);
        plate->AddComponent<CommonUI::PlayerAvatar>();
        Engine::GameObject::Create("nameLabel", plate)->AddComponent<CommonUI::UIColorLabel>();
        Engine::GameObject::Create("factionSprite", plate)->AddComponent<Engine::UISprite>();
        // Added after the plate and its children exist, since the unit fills its plate from them.
        unit = object->AddComponent<SiegeUnit>();
        dest = Engine::GameObject::Create("dest");
    }
    void Frame(double seconds) { scene.RunFrames(*frames.clock, 1, seconds); }

    Engine::Scene scene;
    Core::Testing::VirtualFrames frames;
    SiegeUnit* unit = nullptr;
    Engine::GameObject* dest = nullptr;
};

TEST_F(SiegeUnitTest, TheNamePlateFollowsThePlayerAndTheSideItsColour) {
    // No frame has run yet, so the unit must have found its plate by the time it was added.
    ASSERT_NE(unit->playerAvatar, nullptr) << "the plate of its template";
    EXPECT_EQ(unit->playerAvatar->nameLabel,
              unit->GetGameObject()->GetComponentAt<CommonUI::UIColorLabel>("playerAvatar/nameLabel"))
        << "filled by the unit";
    auto player = std::make_shared<CommonUI::CommonPlayer>();
    player->name = "Zhao";
    player->faction = 2;
    unit->player(player);
    EXPECT_TRUE(unit->playerAvatar->nameLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(unit->playerAvatar->nameLabel->text(), "Zhao");
    EXPECT_EQ(unit->playerAvatar->factionSprite->spriteName, "T_CommonUI_SmallCountryFlag2");
    EXPECT_TRUE(unit->playerAvatar->factionSprite->GetGameObject()->ActiveSelf());
    // Clearing the player has to empty the texts as well as hide both parts, or the old name and
    // flag would still be stored in them.
    unit->player(nullptr);
    EXPECT_FALSE(unit->playerAvatar->nameLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(unit->playerAvatar->nameLabel->text(), "");
    EXPECT_EQ(unit->playerAvatar->factionSprite->spriteName, "");
    EXPECT_FALSE(unit->playerAvatar->factionSprite->GetGameObject()->ActiveSelf()) << "no flat block";
    // An NPC has no player record; name and country come as plain values, and the flag hidden just
    // above must come back.
    unit->SetNPC("Guard", 3);
    EXPECT_EQ(unit->playerAvatar->factionSprite->spriteName, "T_CommonUI_SmallCountryFlag3");
    EXPECT_TRUE(unit->playerAvatar->factionSprite->GetGameObject()->ActiveSelf());
    // The name's colour depends on the side alone: side 0 takes colour 7 and side 1 colour 4.
    for (const auto& [side, colour] : {std::pair{0, 7}, std::pair{1, 4}}) {
        unit->side(side);
        EXPECT_EQ(unit->playerAvatar->nameLabel->MColorId(), colour) << side;
    }
}

TEST_F(SiegeUnitTest, AWalkToThePointItStandsOnEndsInTheFirstStep) {
    unit->GetGameObject()->SetPosition({3, 4, 7});
    // Same x and y, but 7 apart in z. Were z part of the distance, the unit would have a way to go
    // and the routine would still be running.
    dest->SetPosition({3, 4, 0});
    // A routine runs up to its first wait as soon as it is started, so a walk with no distance can
    // be over when this call returns.
    unit->StartRoutine(unit->MoveTo(dest));
    EXPECT_EQ(scene.RoutineCount(), 0u) << "ended without waiting a frame";
    EXPECT_EQ(unit->state, SiegeUnit::State::Move) << "the scene makes it Idle";
    EXPECT_FLOAT_EQ(unit->GetGameObject()->Position().z, 7.f) << "z is the unit's own";
}

TEST_F(SiegeUnitTest, AMovingPointIsReachedInTheTravelTimeOfTheStart) {
    dest->SetPosition({2, 0, 0}); // one second at speed 2
    Frame(0.25);
    unit->StartRoutine(unit->MoveTo(dest));
    int frames = 0;
    // The limit of 20 makes a walk that never arrives fail the count below instead of hanging the
    // test.
    while (scene.RoutineCount() > 0 && frames < 20) {
        // The point climbs 0.5 before each step. The time stays fixed at 2 / 2 = 1 second, four
        // frames of 0.25, so the unit must end at (2, 2), where the point is by then, and not at
        // its starting place (2, 0).
        dest->SetPosition(dest->Position() + Engine::Vector3{0, 0.5f, 0});
        Frame(0.25);
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    EXPECT_FLOAT_EQ(unit->GetGameObject()->Position().x, dest->Position().x);
    EXPECT_FLOAT_EQ(unit->GetGameObject()->Position().y, dest->Position().y);
}

} // namespace
} // namespace Vek::Module::NationWar
