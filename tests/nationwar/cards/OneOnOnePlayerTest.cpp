// The duel window's player cells: a figure cell shows its player with the figure of the
// player's sex and hides without one, a click selects exactly that player's cells in its
// list; the icon cell switches between the player's head and the empty slot.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/cards/OneOnOnePlayer.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Builds small object trees by hand, puts a player cell, a cell list or an icon on them, feeds
// each a made-up player through source() and reads the result back from the labels, sprites and
// active flags. Duellist supplies the players and MakeDuelCell the tree the two cell tests share,
// while the icon test builds its own. The tests run on a virtual clock, so the single frame the
// list needs is stepped by the test and not by real time.
DuelPlayerPtr Duellist(const char* name, std::uint32_t sex, std::uint32_t faction) {
    auto player = std::make_shared<CommonUI::CommonPlayer>();
    player->name = name;
    player->sex = sex;
    player->faction = faction;
    player->level = 42;
    // The kill count starts at bit 1 of the word, so 7 is stored as 14 and the labels must show
    // "7" again; writing a plain 7 here would give a different count.
    player->params1 = 7u << 1; // seven kills
    // More than a 32-bit number can hold (4294967295). Cut to 32 bits it would read 3755744309, so
    // the icon's label shows whether the full width survives.
    player->battlePoint = 12345678901ull;
    return player;
}

GameObject* MakeDuelCell(GameObject* parent) {
    GameObject* cell = GameObject::Create("player", parent);
    for (const char* name : {"nameLabel", "killLabel", "levelLabel"})
        GameObject::Create(name, cell)->AddComponent<Engine::UILabel>();
    GameObject::Create("factionSprite", cell)->AddComponent<Engine::UISprite>();
    GameObject* avatars = GameObject::Create("playerAvatars", cell);
    for (const char* figure : {"man", "woman"}) GameObject::Create(figure, avatars);
    // Both circles start hidden, so a later check that finds one active proves that the cell
    // switched it on.
    GameObject::Create("selectionCircle", cell)->SetActive(false);
    GameObject::Create("refreshCircle", cell)->SetActive(false);
    // The component goes on last, when the children it works with already stand under their names.
    cell->AddComponent<OneOnOnePlayer>();
    return cell;
}

class OneOnOnePlayerTest : public ::testing::Test {
protected:
    void SetUp() override { clock = Engine::Time::UseVirtualClock(); }
    // The clock source belongs to Engine::Time and outlives the fixture, so the system clock is
    // put back for whatever test runs next.
    void TearDown() override { Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>()); }
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
};

TEST_F(OneOnOnePlayerTest, ACellShowsItsPlayerWithTheFigureOfTheirSexAndHidesWithoutOne) {
    GameObject* object = MakeDuelCell(nullptr);
    auto* cell = object->GetComponent<OneOnOnePlayer>();
    // Sex 1 must show the woman and hide the man; faction 2 must end up as the suffix of the flag
    // sprite's name.
    cell->source(Duellist("Lu Bu", 1, 2));
    EXPECT_EQ(object->GetComponentAt<Engine::UILabel>("nameLabel")->text(), "Lu Bu");
    EXPECT_EQ(object->GetComponentAt<Engine::UILabel>("killLabel")->text(), "7");
    EXPECT_EQ(object->GetComponentAt<Engine::UILabel>("levelLabel")->text(), "42");
    EXPECT_EQ(object->GetComponentAt<Engine::UISprite>("factionSprite")->spriteName,
              "T_CommonUI_SmallCountryFlag2");
    EXPECT_FALSE(object->FindChild("playerAvatars/man")->ActiveSelf());
    EXPECT_TRUE(object->FindChild("playerAvatars/woman")->ActiveSelf());
    EXPECT_TRUE(object->FindChild("refreshCircle")->ActiveSelf());
    // Selected first, so that the next source() call has a selection to clear; the circle has to
    // go out together with the flag.
    cell->isSelected(true);
    cell->source(Duellist("Zhang Fei", 0, 1));
    EXPECT_FALSE(cell->isSelected()) << "a new player clears the selection";
    EXPECT_FALSE(object->FindChild("selectionCircle")->ActiveSelf());
    EXPECT_TRUE(object->FindChild("playerAvatars/man")->ActiveSelf());
    // Without a player the cell's own object goes inactive, not just its children.
    cell->source(nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    Engine::Object::DestroyImmediate(object);
}

TEST_F(OneOnOnePlayerTest, AClickSelectsExactlyThatPlayersCellsInTheList) {
    GameObject* root = GameObject::Create("players");
    // One cell is enough under the root: the list is given three entries below and must end up
    // with three cells.
    MakeDuelCell(root);
    auto* list = root->AddComponent<OneOnOnePlayerList>();
    const DuelPlayerPtr first = Duellist("A", 0, 0), second = Duellist("B", 1, 1);
    // The same player stands at index 0 and 2. Selection follows the player and not the cell, so a
    // click on cell 2 must light cell 0 as well.
    list->source({first, second, first});
    // The cells are looked at only after the list has had a frame. Their count is asserted, not
    // merely expected, because the lines below index into them.
    scene.RunFrames(*clock, 1, 0.1);
    ASSERT_EQ(list->cells.size(), 3u);
    list->cells[2]->OnClick();
    EXPECT_TRUE(list->cells[0]->isSelected());
    EXPECT_FALSE(list->cells[1]->isSelected());
    EXPECT_TRUE(list->cells[2]->isSelected());
    EXPECT_TRUE(list->cells[0]->GetGameObject()->FindChild("selectionCircle")->ActiveSelf());
    // Picking the other player moves the selection: cell 1 gains it and cell 0 loses it without
    // being clicked.
    list->cells[1]->OnClick();
    EXPECT_FALSE(list->cells[0]->isSelected());
    EXPECT_TRUE(list->cells[1]->isSelected());
    Engine::Object::DestroyImmediate(root);
}

TEST_F(OneOnOnePlayerTest, TheIconShowsTheHeadOrTheEmptySlot) {
    GameObject* object = GameObject::Create("icon");
    GameObject* head = GameObject::Create("head", object);
    for (const char* name : {"emptySprite", "emptyGO", "levelGO", "infoGO"}) GameObject::Create(name, object);
    for (const char* name : {"killLabel", "bpLabel", "nameLabel"})
        GameObject::Create(name, object)->AddComponent<Engine::UILabel>();
    GameObject::Create("factionSprite", object)->AddComponent<Engine::UISprite>();
    auto* icon = object->AddComponent<OneOnOnePlayerIcon>();
    // The head sprite is handed over directly, and before source(), which switches the head's
    // object on or off.
    icon->headSprite = head->AddComponent<Engine::UISprite>();
    icon->source(Duellist("Guan Yu", 0, 1));
    EXPECT_TRUE(head->ActiveSelf());
    EXPECT_FALSE(object->FindChild("emptyGO")->ActiveSelf());
    EXPECT_TRUE(object->FindChild("infoGO")->ActiveSelf());
    EXPECT_EQ(object->GetComponentAt<Engine::UILabel>("bpLabel")->text(), "12345678901")
        << "battle points past 32 bits";
    EXPECT_EQ(object->GetComponentAt<Engine::UILabel>("killLabel")->text(), "7");
    // The same icon is reused, so each part has to flip from the state the player left it in:
    // head, level and info go off, both empty markers come on.
    icon->source(nullptr);
    EXPECT_FALSE(head->ActiveSelf());
    EXPECT_TRUE(object->FindChild("emptySprite")->ActiveSelf());
    EXPECT_TRUE(object->FindChild("emptyGO")->ActiveSelf());
    EXPECT_FALSE(object->FindChild("levelGO")->ActiveSelf());
    EXPECT_FALSE(object->FindChild("infoGO")->ActiveSelf());
    Engine::Object::DestroyImmediate(object);
}

} // namespace
} // namespace Vek::Module::NationWar
