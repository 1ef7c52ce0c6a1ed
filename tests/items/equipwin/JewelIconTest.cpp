// A jewel icon: the empty socket's border alone, the quality border, the picture loaded
// by the jewel's asset name, the craft dots by craft level with their places and colour
// sprites, and the level hidden above 15. A
// socket icon draws its jewel the same way from the jewel's picture, follows the jewel's
// changes and its socket state's, and forgets neither when destroyed.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/equipwin/JewelIcon.h"
#include "items/equipwin/JewelMainIcon.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/JewelState.h"
#include "proto/ItemConfig.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

// Builds the icon's parts by name under one root and records the picture names it asks for, so no
// real asset is needed.
class JewelIconTest : public ::testing::Test {
protected:
    JewelIconTest() {
        // The load callback is dropped, so no picture ever arrives and a test sees only which name
        // was asked for. The hook is global and captures this fixture, which is why the destructor
        // has to clear it.
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback) {
            asked.push_back(name);
        };
        scene->MakeActive();
        Engine::GameObject* root = Engine::GameObject::Create("Icon");
        Engine::GameObject::Create("Back", root)->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("Image", root)->AddComponent<CommonUI::UIImage>();
        Engine::GameObject::Create("Level", root)->AddComponent<Engine::UILabel>();
        for (int k = 0; k < JewelIcon::kDots; ++k) {
            Engine::GameObject* dot = Engine::GameObject::Create("Dot" + std::to_string(k), root);
            dot->AddComponent<Engine::UISprite>();
            Engine::GameObject::Create("Essence", dot)->AddComponent<Engine::UISprite>();
        }
        // Added once all the named parts exist, since the icon works on these children.
        icon = root->AddComponent<JewelIcon>();
    }
    ~JewelIconTest() override {
        // The scene ends first, while the hook and the list it writes to are still there. Clearing
        // the hook then keeps a later load from writing into a fixture that is gone.
        scene.reset();
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
    }
    // A slash in the path steps down to a child, as in "Dot0/Essence". The result is used without
    // a null check, so the path has to name an existing sprite.
    std::string SpriteAt(const std::string& path) const {
        return icon->GetGameObject()->GetComponentAt<Engine::UISprite>(path)->spriteName;
    }
    // Reads the part's own flag and ignores whether its parents are active.
    bool Shown(const std::string& path) const { return icon->GetGameObject()->FindChild(path)->ActiveSelf(); }
    int DotsShown() const {
        int shown = 0;
        for (int k = 0; k < JewelIcon::kDots; ++k) shown += Shown("Dot" + std::to_string(k));
        return shown;
    }

    // Held by pointer so that the destructor can end the scene at a chosen moment instead of at
    // member destruction.
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    std::vector<std::string> asked;
    JewelIcon* icon = nullptr;
};

// The cases fit groups of three craft levels: dots are (craft - 1) % 3 + 1 and the colour number
// is 3 + (craft - 1) / 3. Craft 8 gives 7 % 3 + 1 = 2 dots and 3 + 7 / 3 = 5, so T_JW_Craft5.
TEST_F(JewelIconTest, CraftLevelsShowTheirDotsAndColours) {
    struct Case {
        int craft, dots;
        const char* essence;
    };
    for (const Case& c : {Case{1, 1, "T_JW_Craft3"}, Case{3, 3, "T_JW_Craft3"}, Case{4, 1, "T_JW_Craft4"},
                          Case{8, 2, "T_JW_Craft5"}}) {
        // The 4 comes back in the border and dot sprite names and the 3 as the text "+3"; only the
        // craft level varies between the cases.
        icon->UpdateView("Gem_23", 4, 3, c.craft);
        EXPECT_EQ(DotsShown(), c.dots) << "craft " << c.craft;
        EXPECT_EQ(SpriteAt("Dot0"), "T_JW_CraftDelta_4");
        EXPECT_EQ(SpriteAt("Dot0/Essence"), c.essence) << "craft " << c.craft;
        // The places depend on how many dots are shown, so the first dot may move from case to
        // case.
        const auto first = JewelIcon::craftPos(c.dots)[0];
        EXPECT_FLOAT_EQ(icon->GetGameObject()->FindChild("Dot0")->LocalPosition().x, first.x);
    }
    icon->UpdateView("Gem_23", 4, 3, 0);
    EXPECT_EQ(DotsShown(), 0) << "no craft, no dots";
    EXPECT_EQ(SpriteAt("Back"), "T_JW_Border4");
    // Five views have been drawn by now, four cases and the one without craft, yet there is one
    // request: an unchanged name is not loaded again.
    EXPECT_EQ(asked, std::vector<std::string>{"Gem_23"})
        << "the picture is the jewel's texture, loaded once by its asset name";
    EXPECT_EQ(icon->GetGameObject()->GetComponentAt<Engine::UILabel>("Level")->text(), "+3");
}

TEST_F(JewelIconTest, AnEmptySocketShowsTheEmptyBorderAndAHighJewelNoLevel) {
    // Fills the icon first, so that the empty view after it has a picture, a level and dots to
    // take away.
    icon->UpdateView("Gem_23", 4, 3, 5);
    icon->UpdateView("", 0, 0, 0);
    EXPECT_EQ(SpriteAt("Back"), "T_JW_Empty");
    EXPECT_FALSE(Shown("Image"));
    EXPECT_FALSE(Shown("Level"));
    EXPECT_EQ(DotsShown(), 0);
    // 16 is the first level past the limit. The picture has to come back after the empty view hid
    // it.
    icon->UpdateView("Gem_36", 6, 16, 0);
    EXPECT_TRUE(Shown("Image"));
    EXPECT_EQ(icon->GetGameObject()->GetComponentAt<Engine::UILabel>("Level")->text(), "")
        << "above level 15 the level is not written";
}

// The same set-up for the socket icon, which takes a whole jewel instead of separate values and
// has two more marks, Plus and Devour.
class JewelMainIconTest : public ::testing::Test {
protected:
    JewelMainIconTest() {
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback) {
            asked.push_back(name);
        };
        scene->MakeActive();
        Engine::GameObject* root = Engine::GameObject::Create("Socket0");
        Engine::GameObject::Create("Icon", root)->AddComponent<CommonUI::UIImage>();
        Engine::GameObject::Create("Back", root)->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("Level", root)->AddComponent<Engine::UILabel>();
        for (const char* mark : {"Plus", "Devour"})
            Engine::GameObject::Create(mark, root)->AddComponent<Engine::UISprite>();
        for (int k = 0; k < JewelMainIcon::kDots; ++k) {
            Engine::GameObject* dot = Engine::GameObject::Create("Dot" + std::to_string(k), root);
            dot->AddComponent<Engine::UISprite>();
            Engine::GameObject::Create("Essence", dot)->AddComponent<Engine::UISprite>();
        }
        icon = root->AddComponent<JewelMainIcon>();
        row.id(23);
        row.color(4);
        row.icon("Icon/Gem/23");
        // The jewel keeps a plain pointer to the row, so colour, picture name and the rest are
        // read from this fixture's member.
        jewel->itemConfig = &row;
        jewel->data->level = 3;
        // Craft 5 is the second level of its group: (5 - 1) % 3 + 1 = 2 dots, with colour number 3
        // + 4 / 3 = 4.
        jewel->data->crlevel = 5;
    }
    ~JewelMainIconTest() override {
        // Same order as in the other fixture: the scene goes while the hook still has a live list
        // to write to, then the hook is cleared.
        scene.reset();
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
    }
    Engine::GameObject* Part(const std::string& path) const { return icon->GetGameObject()->FindChild(path); }
    std::string SpriteAt(const std::string& path) const {
        return icon->GetGameObject()->GetComponentAt<Engine::UISprite>(path)->spriteName;
    }
    std::string Level() const {
        return icon->GetGameObject()->GetComponentAt<Engine::UILabel>("Level")->text();
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    std::vector<std::string> asked;
    Core::PB::ItemConfig row;
    std::shared_ptr<JewelItem> jewel = std::make_shared<JewelItem>();
    JewelMainIcon* icon = nullptr;
};

TEST_F(JewelMainIconTest, TheSocketDrawsItsJewelsPictureBorderDotsAndLevel) {
    icon->Source(jewel);
    EXPECT_EQ(asked, std::vector<std::string>{"Icon/Gem/23"})
        << "the picture loads by the jewel's asset name";
    EXPECT_EQ(SpriteAt("Back"), "T_JW_Border4");
    EXPECT_EQ(Level(), "+3");
    EXPECT_TRUE(Part("Dot1")->ActiveSelf()) << "craft level 5 draws two dots";
    EXPECT_FALSE(Part("Dot2")->ActiveSelf());
    // The second place of the two-dot layout, which shows that the places are chosen by the number
    // of dots.
    EXPECT_FLOAT_EQ(Part("Dot1")->LocalPosition().x, JewelMainIcon::craftPos(2)[1].x);
    EXPECT_EQ(SpriteAt("Dot0"), "T_JW_CraftDelta_4");
    EXPECT_EQ(SpriteAt("Dot0/Essence"), "T_JW_Craft4");

    // A null jewel is a valid source and means an empty socket, so what the jewel drew has to be
    // taken away again.
    icon->Source(nullptr);
    EXPECT_EQ(SpriteAt("Back"), "T_JW_Empty");
    EXPECT_FALSE(Part("Icon")->ActiveSelf());
    EXPECT_FALSE(Part("Dot0")->ActiveSelf());
}

TEST_F(JewelMainIconTest, TheSocketFollowsItsJewelAndItsStateUntilItIsGone) {
    icon->Source(jewel);
    jewel->data->level = 4;
    // Writing the level tells nobody; the socket redraws on this notice.
    jewel->NotifyChange();
    EXPECT_EQ(Level(), "+4") << "a change of the jewel redraws the socket";

    JewelState state(0);
    icon->State(&state);
    // An assert and not an expect, because the callback is called directly below and has to be set
    // by then.
    ASSERT_TRUE(state.OnChange) << "the socket listens to its state";
    // Switched on by hand, so that finding it off afterwards proves the marks were drawn again.
    Part("Devour")->SetActive(true);
    state.OnChange();
    EXPECT_FALSE(Part("Devour")->ActiveSelf()) << "the state's change redraws the marks";

    // Destroys at once. A delayed destruction would leave the socket alive during the two notices
    // that follow, and they would prove nothing.
    Engine::Object::DestroyImmediate(icon->GetGameObject());
    jewel->NotifyChange();
    state.OnChange();
    SUCCEED() << "neither the jewel nor the state reaches a destroyed socket";
}

} // namespace
} // namespace Vek::Module::Inventory
