// The war's result window and the city-taken notice in both wars.

#include "NationWarTestKit.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarResultViews.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar::Testing {
namespace {

class NationWarResultViewsTest : public NationWarFixture {
protected:
    // Builds a window with bare, empty children. Tests add the widgets they need to them before
    // adding a view that works with those widgets.
    Engine::GameObject* Window(const char* name, std::initializer_list<const char*> parts) {
        Engine::GameObject* object = Engine::GameObject::Create(name, worldObject);
        for (const char* part : parts) Engine::GameObject::Create(part, object);
        return object;
    }
};

TEST_F(NationWarResultViewsTest, TheResultShowsTheOutcomeAndItsOkLeavesForTheRanking) {
    auto* result = Window("NationWarResult", {"winGO", "loseGO"})->AddComponent<NationWarResult>();
    // Both outcomes run on the same window, so the second round also proves that the object shown
    // by the first is hidden again. isWin has to be set before the world is handed over, since
    // that call is what switches the two objects.
    for (const bool win : {true, false}) {
        model->isWin = win;
        result->world(world);
        EXPECT_EQ(result->GetGameObject()->FindChild("winGO")->ActiveSelf(), win);
        EXPECT_EQ(result->GetGameObject()->FindChild("loseGO")->ActiveSelf(), !win);
    }
    // Raised so that the last check can see the OK button clear it. IsOpenNW is false, and that is
    // the value the ranking is opened with.
    model->isOver = true;
    model->IsOpenNW = false;
    result->OnClickOkButton();
    EXPECT_EQ(closed.front(), NationWarResult::kMenuId);
    EXPECT_EQ(opened, (std::vector<int>{174, 175})) << "the entry, then the ranking";
    EXPECT_EQ(rankModes, std::vector<bool>{false}) << "the ranking opens in the union war's mode";
    EXPECT_FALSE(model->isOver);
}

TEST_F(NationWarResultViewsTest, TheTakenCityNamesTheOwnFactionOrTheAllies) {
    Engine::GameObject* object = Window("NationWarTakeCity", {"flagSprite0", "flagSprite1", "infoLabel"});
    for (const char* flag : {"flagSprite0", "flagSprite1"})
        object->FindChild(flag)->AddComponent<Engine::UISprite>();
    object->FindChild("infoLabel")->AddComponent<Engine::UILabel>();
    auto* notice = object->AddComponent<NationWarTakeCity>();
    // Looks the sprite up anew on each call, so every check reads the current state and not one
    // remembered from before SetFaction.
    const auto flag = [object](const char* name) { return object->GetComponentAt<Engine::UISprite>(name); };
    const auto text = [object] { return object->GetComponentAt<Engine::UILabel>("infoLabel")->text(); };
    const std::string took = Utils::Text(NationWarTakeCity::kTookText);
    const std::string wei = CommonUI::CommonPlayer::FactionName3()[0];

    // Factions count from 0 and flag sprites from 1, so faction 0 shows "faction1" and the allies
    // 1 and 2 below show "faction2" and "faction3".
    notice->SetFaction(0, "Ruyang");
    EXPECT_EQ(flag("flagSprite0")->spriteName, "faction1");
    EXPECT_FALSE(flag("flagSprite1")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(text(), wei + took + "Ruyang");

    // The union war against Wei, seen by Wei and by its enemies Shu and Wu.
    NationWarStatus& status = unionService.nationWarStatus();
    // The side is chosen by comparing the player's own faction with the target: equal to 0, one
    // flag and the faction's name; otherwise both allies' flags and the union's text in place of a
    // name.
    status.targetCountry(0);
    status.allyCountry = {1, 2};
    user->Account.faction = 0;
    notice->SetFaction(*user, status, "Xuchang");
    EXPECT_FALSE(flag("flagSprite1")->GetGameObject()->ActiveSelf()) << "the target stands alone";
    EXPECT_EQ(text(), wei + took + "Xuchang");
    user->Account.faction = 1;
    notice->SetFaction(*user, status, "Xuchang");
    // The second flag was hidden by the calls before, so the notice must switch it back on when
    // the same object is used again for the allies.
    EXPECT_TRUE(flag("flagSprite1")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(flag("flagSprite0")->spriteName, "faction2");
    EXPECT_EQ(flag("flagSprite1")->spriteName, "faction3");
    EXPECT_EQ(flag("flagSprite1")->GetGameObject()->LocalPosition().x, NationWarTakeCity::pos[2].x);
    EXPECT_EQ(text(), Utils::Text(NationWarTakeCity::kUnionText) + took + "Xuchang");
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
