/*
 * Checks the small widgets that show a player: the head icon, the name line with its faction flag,
 * and the lord figure with its weapons. Icon and name line are filled by handing them a player
 * through source, and the tests read the resulting sprite names and label texts. The widgets are
 * either wired by hand or left to find their own child labels.
 */
#include "widgets/icons/PlayerWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

class PlayerWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(PlayerWidgetsTest, IconAndNameLineByFaction) {
    auto* icon = GameObject::Create("icon")->AddComponent<PlayerIcon>();
    icon->headSprite = GameObject::Create("head", icon->GetGameObject())->AddComponent<Engine::UISprite>();
    icon->levelLabel = GameObject::Create("level", icon->GetGameObject())->AddComponent<Engine::UILabel>();
    icon->countryLabel =
        GameObject::Create("country", icon->GetGameObject())->AddComponent<Engine::UILabel>();
    auto* line = GameObject::Create("line")->AddComponent<PlayerNameAndFaction>();
    line->factionSprite = GameObject::Create("flag", line->GetGameObject())->AddComponent<Engine::UISprite>();
    line->playerNameLabel =
        GameObject::Create("name", line->GetGameObject())->AddComponent<Engine::UILabel>();

    auto player = std::make_shared<CommonPlayer>();
    // Faction 3 is the neutral one: the icon leaves its country label empty, but the name line
    // still shows a flag with that number.
    player->faction = 3;
    // The sex picks the head picture: a woman gets the one ending in 1, while a player with the
    // default value gets the one ending in 0.
    player->sex = CommonPlayer::WOMAN;
    player->level = 42;
    icon->source(player);
    line->source(player);
    EXPECT_EQ(icon->headSprite->spriteName, "T_PlayerIcon_1");
    EXPECT_EQ(icon->levelLabel->text(), "42");
    EXPECT_EQ(icon->countryLabel->text(), "") << "neutral players show no country";
    EXPECT_EQ(line->factionSprite->spriteName, "T_CommonUI_SmallCountryFlag3");

    // A null player clears what the previous one left behind, so a reused icon does not keep an
    // old face or level.
    icon->source(nullptr);
    EXPECT_EQ(icon->headSprite->spriteName, "");
    EXPECT_EQ(icon->levelLabel->text(), "");

    // With no server name the dot is left out as well, so the text is "Liu" and not ".Liu".
    line->setServerNameAndFaction("Liu", 1, "");
    EXPECT_EQ(line->playerNameLabel->text(), "Liu");
    line->setServerNameAndFaction("Liu", 1, "S3");
    EXPECT_EQ(line->playerNameLabel->text(), "S3.Liu");
    EXPECT_EQ(line->factionSprite->spriteName, "T_CommonUI_SmallCountryFlag1");
}

// Templates name the level label either way; a row may be filled while its list is hidden,
// before the icon woke.
TEST_F(PlayerWidgetsTest, ATemplatedIconFillsItsLevelAndCountryChildren) {
    for (const char* levelName : {"levelLabel", "level"}) {
        for (const bool awake : {true, false}) {
            SCOPED_TRACE(std::string(levelName) + (awake ? " awake" : " hidden"));
            auto* holder = GameObject::Create("playerIcon");
            holder->AddComponent<Engine::UISprite>();
            auto* level = GameObject::Create(levelName, holder)->AddComponent<Engine::UILabel>();
            auto* country = GameObject::Create("countryLabel", holder)->AddComponent<Engine::UILabel>();
            // The holder is switched before the icon is added. In the hidden case the icon has
            // therefore not woken when source is called, and the labels must still be found.
            holder->SetActive(awake);
            auto* icon = holder->AddComponent<PlayerIcon>();

            auto player = std::make_shared<CommonPlayer>();
            player->level = 57;
            icon->source(player);
            EXPECT_EQ(level->text(), "57");
            // No label was assigned by hand, so the icon must have found this child by its name.
            EXPECT_EQ(icon->countryLabel, country);
            EXPECT_EQ(holder->GetComponent<Engine::UISprite>()->spriteName, "T_PlayerIcon_0");
        }
    }
}

TEST_F(PlayerWidgetsTest, LordFigureWeaponByRank) {
    auto* figure = GameObject::Create("lord")->AddComponent<Player3DAvatar>();
    auto* w0 = GameObject::Create("w0", figure->GetGameObject());
    auto* w1 = GameObject::Create("w1", figure->GetGameObject());
    auto* w2 = GameObject::Create("w2", figure->GetGameObject());
    // The gap in the list checks that a null entry neither stops the loop nor shifts the weapons
    // after it.
    figure->weapons = {w0, w1, nullptr, w2};
    figure->lord(31);
    EXPECT_TRUE(w0->ActiveSelf());
    EXPECT_FALSE(w1->ActiveSelf());
    EXPECT_FALSE(w2->ActiveSelf());
    // The highest rank moves from the first weapon to the second. The earlier weapon must be
    // switched off, as just one may show at a time.
    figure->lord(Player3DAvatar::MAX_LORD);
    EXPECT_FALSE(w0->ActiveSelf());
    EXPECT_TRUE(w1->ActiveSelf());
    EXPECT_FALSE(w2->ActiveSelf()) << "the missing entry is skipped, later ones still handled";
}

} // namespace
} // namespace Vek::Module::CommonUI
