// A leaderboard row's crown part: a lord of 30 or more on a court list wears his crown
// and title, in the own row as in a ranked row.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "social/ranklist/RLRightCell.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::Ranklist {
namespace {

class RLRightCellCrownTest : public ::testing::Test {
protected:
    // Both layouts get the same named parts before the cell component is added, so either one can
    // be filled later. The list has type 1, which matches the faction 1 set in the test.
    RLRightCellCrownTest() {
        scene.MakeActive();
        row = Engine::GameObject::Create("Row");
        for (const char* layout : {RLRightCell::kMyRankPath, RLRightCell::kPlayerRankPath}) {
            Engine::GameObject* parts = Engine::GameObject::Create(layout, row);
            for (const char* sprite : {"crownSp", "crownTitleSprite"})
                Engine::GameObject::Create(sprite, parts)->AddComponent<Engine::UISprite>();
            Engine::GameObject::Create("upIconLabel", parts)->AddComponent<Engine::UILabel>();
        }
        cell = row->AddComponent<RLRightCell>();
        list->type = 1;
        list->userData = &user;
    }
    // The part is looked up below the given layout, so the two layouts are read separately. There
    // is no null check: the path must be one built in the constructor.
    std::string SpriteOf(const char* layout, const char* part) const {
        return row->FindChild(std::string(layout) + "/" + part)->GetComponent<Engine::UISprite>()->spriteName;
    }

    // Members are destroyed in reverse order, so the scene outlives the raw row and cell pointers,
    // and the user outlives the list that points to it.
    Engine::Scene scene;
    Engine::GameObject* row = nullptr;
    RLRightCell* cell = nullptr;
    Core::UserData user;
    ListPtr list = std::make_shared<RLCellPlayerinfos>();
};

TEST_F(RLRightCellCrownTest, TheKingWearsHisCrownAndHisCountrysTitleInEitherLayout) {
    struct Case {
        std::uint32_t lord;
        const char* crown;
        const char* title;
    };
    // The title of lord 32 ends in the country, so faction 1 gives T_King_1, while the title of
    // lord 31 ends in the lord value itself. One cell serves both cases, so the second must
    // overwrite the sprites of the first.
    for (const Case c : {Case{32, "T_Crown_0", "T_King_1"}, Case{31, "T_Crown_1", "T_Nobility_Title_31"}}) {
        SCOPED_TRACE(c.lord);
        user.Account.lord(c.lord);
        user.Account.faction = 1;
        // The layout is chosen before the row is filled. The second argument of the fill is null,
        // so lord and faction reach the row through the user data held by the list.
        cell->IsUseMyRank(true);
        cell->UpdataMyInfo(0, nullptr, list);
        EXPECT_EQ(SpriteOf(RLRightCell::kMyRankPath, "crownSp"), c.crown);
        EXPECT_EQ(SpriteOf(RLRightCell::kMyRankPath, "crownTitleSprite"), c.title);

        // A ranked row is given its lord and faction in the player object. They equal the user's
        // values, so the same two sprite names are expected in the other layout.
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->lord(c.lord);
        player->faction = 1;
        cell->IsUseMyRank(false);
        cell->UpdatePlayerInfo(3, player, list, nullptr);
        EXPECT_EQ(SpriteOf(RLRightCell::kPlayerRankPath, "crownSp"), c.crown);
        EXPECT_EQ(SpriteOf(RLRightCell::kPlayerRankPath, "crownTitleSprite"), c.title);
    }
}

} // namespace
} // namespace Vek::Module::Ranklist
