// A strategy card's look: the free uses left, empty once spent, and the used-up card's
// title and count background.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/cards/StrategyCardCell.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

TEST(StrategyCardCell, SpentFreeUsesShowNothingAndAUsedUpCardTakesTheDisabledSprites) {
    struct Case {
        int freeCount, usedCount, maxUse;
        const char* free;
        const char* title;
        const char* countBg;
    } const cases[] = {
        {2, 1, 3, "1", "NW_Card_Title", "NW_Card_Num_Bg"},
        {2, 2, 3, "", "NW_Card_Title", "NW_Card_Num_Bg"},
        {2, 2, 2, "", "NW_Card_Title_Disable", "NW_Card_Num_Bg_Disable"},
    };
    Engine::Scene scene;
    scene.MakeActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usedCount * 10 + c.maxUse);
        GameObject* root = GameObject::Create("card");
        for (const char* label : {"nameLabel", "freeLabel"})
            GameObject::Create(label, root)->AddComponent<Engine::UILabel>();
        for (const char* sprite : {"titleSprite", "countBgSprite"})
            GameObject::Create(sprite, root)->AddComponent<Engine::UISprite>();
        auto* cell = root->AddComponent<StrategyCardCell>();
        auto card = std::make_shared<NationWarCardVO>();
        card->config = {.id = 1, .name = "Fire", .maxUse = c.maxUse, .freeCount = c.freeCount};
        card->usedCount = c.usedCount;
        cell->source(card);
        EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("nameLabel")->text(), "Fire");
        EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("freeLabel")->text(), c.free);
        EXPECT_EQ(root->GetComponentAt<Engine::UISprite>("titleSprite")->spriteName, c.title);
        EXPECT_EQ(root->GetComponentAt<Engine::UISprite>("countBgSprite")->spriteName, c.countBg);
        Engine::Object::DestroyImmediate(root);
    }
}

} // namespace
} // namespace Vek::Module::NationWar
