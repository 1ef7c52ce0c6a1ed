// A row of the bet ranking: the medal of the first three rows and the number of the others,
// each at its own sprite's size, on the row's background.

#include "activities/shop/race/HRBetView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vek;
using namespace Vek::Module::HorseRacing;
using Engine::GameObject;

namespace {

// Gives one row component two ranks in turn and reads the sprite name, the sizes and the
// background width it ends up with. The same row takes both cases, so the second also shows that
// nothing of the medal is left behind.
TEST(HRBetItemTest, ARowsRankTakesTheSizeOfItsMedalOrNumber) {
    Engine::Scene scene;
    scene.MakeActive();
    const auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->AddSprite(Engine::UISpriteData{"T_TrialRank_Rank1", 0, 0, 56, 56});
    atlas->AddSprite(Engine::UISpriteData{"T_TrialRank_Number4", 56, 0, 33, 44});
    GameObject* row = GameObject::Create("row");
    for (const char* part : {"cellBg", "Rank"}) {
        auto* sprite = GameObject::Create(part, row)->AddComponent<Engine::UISprite>();
        sprite->atlas = atlas;
        // No expected width or height is 50, so a sprite that SetData left alone fails the checks.
        sprite->SetDimensions(50, 50);
    }
    for (const char* part : {"Name", "Count"}) GameObject::Create(part, row)->AddComponent<Engine::UILabel>();
    auto* item = row->AddComponent<HRBetItem>();
    // Rows count from zero and the sprite names from one: row 0 takes Rank1 and row 3 takes
    // Number4. The background is 545 wide behind the medal and 555 behind the number.
    const struct {
        int row;
        const char* sprite;
        int width, height, background;
    } cases[] = {{0, "T_TrialRank_Rank1", 56, 56, 545}, {3, "T_TrialRank_Number4", 33, 44, 555}};
    for (const auto& c : cases) {
        // Both cases go through the same checks, so the trace tells which one failed.
        SCOPED_TRACE(c.sprite);
        item->SetData(c.row, HRBetVO{}, nullptr);
        const auto* rank = row->FindChild("Rank")->GetComponent<Engine::UISprite>();
        EXPECT_EQ(rank->spriteName, c.sprite);
        EXPECT_EQ(rank->width(), c.width);
        EXPECT_EQ(rank->height(), c.height);
        EXPECT_EQ(row->FindChild("cellBg")->GetComponent<Engine::UISprite>()->width(), c.background);
    }
    Engine::Object::DestroyImmediate(row);
}

} // namespace
