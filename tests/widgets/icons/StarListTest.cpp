/*
 * Checks that a star list clones its cell template into a row, sizes the container around it and
 * lights the first stars in a given colour. The fixture wires up the list while its root is
 * inactive and then activates it. InitStarList() must run before the cells are read or
 * UpdateStarList() is called.
 */
#include "widgets/icons/StarList.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;
using Engine::UISprite;

class StarListTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        auto* root = GameObject::Create("stars");
        root->SetActive(false);
        root->AddComponent<Engine::UIWidget>();
        list = root->AddComponent<StarList>();
        auto* cellRoot = GameObject::Create("cell", root);
        cellRoot->AddComponent<Engine::UIWidget>();
        auto* cell = cellRoot->AddComponent<StarCell>();
        // Both sprites measure 20 by 18, and the positions and sizes expected below follow from
        // that.
        for (auto** sprite : {&cell->starDark, &cell->starLight}) {
            *sprite = GameObject::Create("s", cellRoot)->AddComponent<UISprite>();
            (*sprite)->SetDimensions(20, 18);
        }
        list->cellTemplate = cell;
        list->container = GameObject::Create("box", root)->AddComponent<Engine::UIWidget>();
        root->SetActive(true);
    }
    std::unique_ptr<Engine::Scene> scene;
    StarList* list = nullptr;
};

TEST_F(StarListTest, CellsPlacedAndContainerSized) {
    // The template was created active, so the list itself must have hidden it. Otherwise it would
    // show as an extra star.
    EXPECT_FALSE(list->cellTemplate->GetGameObject()->ActiveSelf());
    list->InitStarList();
    list->InitStarList(); // rebuilding keeps exactly count cells
    ASSERT_EQ(list->Cells().size(), 3u);
    EXPECT_EQ(list->container->GetGameObject()->ChildCount(), 3u);
    // A cell's centre lies half a star in, and each step is the 20 of a star plus a gap of 5: 10,
    // 35, 60. The height of 18 puts the centres at -9, and the container spans 3 * 20 + 2 * 5 =
    // 70.
    const float xs[] = {10.f, 35.f, 60.f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(list->Cells()[i]->GetGameObject()->LocalPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(list->Cells()[i]->GetGameObject()->LocalPosition().y, -9.f);
    }
    EXPECT_EQ(list->container->width(), 70);
    EXPECT_EQ(list->container->height(), 18);
    EXPECT_EQ(list->MWidth(), 70);
    EXPECT_EQ(list->Cells()[0]->starDark->spriteName, "T_CommonUI_StarDark1");
}

TEST_F(StarListTest, LitStarsUseAtLeastColourFive) {
    list->InitStarList();
    struct Case {
        int lit;
        int color;
        const char* sprite;
    };
    // Colour 3 is raised to 5, while 7 is used as given. The last case follows one with two lit
    // stars, so it also shows that stars are switched off again. Its null sprite name is never
    // compared.
    for (Case c : {Case{2, 3, "T_CommonUI_Star5"}, {2, 7, "T_CommonUI_Star7"}, {0, 7, nullptr}}) {
        list->UpdateStarList(c.lit, c.color);
        for (int i = 0; i < 3; ++i) {
            auto* light = list->Cells()[std::size_t(i)]->starLight;
            EXPECT_EQ(light->GetGameObject()->ActiveSelf(), i < c.lit) << c.lit << "/" << i;
            if (i < c.lit) {
                EXPECT_EQ(light->spriteName, c.sprite);
            }
        }
    }
}

} // namespace
} // namespace Vek::Module::CommonUI
