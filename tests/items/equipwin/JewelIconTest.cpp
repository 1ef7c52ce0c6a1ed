// A jewel icon: the empty socket's border alone, the quality border, the craft dots by
// craft level with their places and colour sprites, and the level hidden above 15.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/equipwin/JewelIcon.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

class JewelIconTest : public ::testing::Test {
protected:
    JewelIconTest() {
        scene->MakeActive();
        Engine::GameObject* root = Engine::GameObject::Create("Icon");
        for (const char* sprite : {"Back", "Image"})
            Engine::GameObject::Create(sprite, root)->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("Level", root)->AddComponent<Engine::UILabel>();
        for (int k = 0; k < JewelIcon::kDots; ++k) {
            Engine::GameObject* dot = Engine::GameObject::Create("Dot" + std::to_string(k), root);
            dot->AddComponent<Engine::UISprite>();
            Engine::GameObject::Create("Essence", dot)->AddComponent<Engine::UISprite>();
        }
        icon = root->AddComponent<JewelIcon>();
    }
    ~JewelIconTest() override { scene.reset(); }
    std::string SpriteAt(const std::string& path) const {
        return icon->GetGameObject()->GetComponentAt<Engine::UISprite>(path)->spriteName;
    }
    bool Shown(const std::string& path) const { return icon->GetGameObject()->FindChild(path)->ActiveSelf(); }
    int DotsShown() const {
        int shown = 0;
        for (int k = 0; k < JewelIcon::kDots; ++k) shown += Shown("Dot" + std::to_string(k));
        return shown;
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    JewelIcon* icon = nullptr;
};

TEST_F(JewelIconTest, CraftLevelsShowTheirDotsAndColours) {
    struct Case {
        int craft, dots;
        const char* essence;
    };
    for (const Case& c : {Case{1, 1, "T_JW_Craft3"}, Case{3, 3, "T_JW_Craft3"}, Case{4, 1, "T_JW_Craft4"},
                          Case{8, 2, "T_JW_Craft5"}}) {
        icon->UpdateView("Gem_23", 4, 3, c.craft);
        EXPECT_EQ(DotsShown(), c.dots) << "craft " << c.craft;
        EXPECT_EQ(SpriteAt("Dot0"), "T_JW_CraftDelta_4");
        EXPECT_EQ(SpriteAt("Dot0/Essence"), c.essence) << "craft " << c.craft;
        const auto first = JewelIcon::craftPos(c.dots)[0];
        EXPECT_FLOAT_EQ(icon->GetGameObject()->FindChild("Dot0")->LocalPosition().x, first.x);
    }
    icon->UpdateView("Gem_23", 4, 3, 0);
    EXPECT_EQ(DotsShown(), 0) << "no craft, no dots";
    EXPECT_EQ(SpriteAt("Back"), "T_JW_Border4");
    EXPECT_EQ(SpriteAt("Image"), "Gem_23");
    EXPECT_EQ(icon->GetGameObject()->GetComponentAt<Engine::UILabel>("Level")->text(), "+3");
}

TEST_F(JewelIconTest, AnEmptySocketShowsTheEmptyBorderAndAHighJewelNoLevel) {
    icon->UpdateView("Gem_23", 4, 3, 5);
    icon->UpdateView("", 0, 0, 0);
    EXPECT_EQ(SpriteAt("Back"), "T_JW_Empty");
    EXPECT_FALSE(Shown("Image"));
    EXPECT_FALSE(Shown("Level"));
    EXPECT_EQ(DotsShown(), 0);
    icon->UpdateView("Gem_36", 6, 16, 0);
    EXPECT_TRUE(Shown("Image"));
    EXPECT_EQ(icon->GetGameObject()->GetComponentAt<Engine::UILabel>("Level")->text(), "")
        << "above level 15 the level is not written";
}

} // namespace
} // namespace Vek::Module::Inventory
