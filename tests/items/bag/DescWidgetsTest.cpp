// The description widgets: a block's background grows with its lines, the stack reuses
// and trims its blocks and places each below the one before, and the caption centres.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/bag/DescWidgets.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

// A block as its template holds it: two backgrounds and two labels of font 20, spacing 4.
Engine::GameObject* DescBlock(const char* name, Engine::GameObject* parent) {
    Engine::GameObject* block = Engine::GameObject::Create(name, parent);
    for (const char* back : {"ContentBack", "TitleBack"})
        Engine::GameObject::Create(back, block)->AddComponent<Engine::UISprite>();
    for (const char* text : {"Title", "Content"}) {
        auto* label = Engine::GameObject::Create(text, block)->AddComponent<Engine::UILabel>();
        label->fontSize = 20;
        label->spacingY = 4;
    }
    // The component comes last, when the backgrounds and labels it works with are already in
    // place.
    block->AddComponent<DescItem>();
    return block;
}

class DescWidgetsTest : public ::testing::Test {
protected:
    // The scene is active before a test body runs, so objects created there without a parent
    // already have a scene to belong to.
    DescWidgetsTest() { scene.MakeActive(); }
    Engine::Scene scene;
};

TEST_F(DescWidgetsTest, TheContentBackgroundGrowsByLineAndTheDepthsStackUp) {
    auto* block = DescBlock("Block", nullptr)->GetComponent<DescItem>();
    block->SetDescript("Title", "one\ntwo\nthree");
    // Each line counts its font size plus spacing, 24, and a fixed 40 is added: three lines give
    // 112.
    EXPECT_EQ(block->Height(), 3 * (4 + 20) + 40);
    block->SetDepth(10);
    // The depth given is the lowest of the block: the content background takes it as it is and the
    // content label lies 3 above, so the text is drawn over its background.
    EXPECT_EQ(block->GetGameObject()->GetComponentAt<Engine::UISprite>("ContentBack")->depth(), 10);
    EXPECT_EQ(block->GetGameObject()->GetComponentAt<Engine::UILabel>("Content")->depth(), 13);
}

TEST_F(DescWidgetsTest, TheStackPlacesEachBlockBelowThePreviousAndDropsTheSurplus) {
    Engine::GameObject* panel = Engine::GameObject::Create("Desc");
    // The template stays inactive under the panel and is not counted among the items, so three
    // descriptions give exactly three.
    DescBlock("ItemTemplate", panel)->SetActive(false);
    auto* desc = panel->AddComponent<DescPanel>();
    desc->UpdateDesc({{"A", "one"}, {"B", "one\ntwo"}, {"C", "one"}});
    ASSERT_EQ(desc->Items().size(), 3u);
    const Engine::GameObject* first = desc->Items()[0].Get()->GetGameObject();
    // Both pointers are read before the next update, because that update drops the second block.
    const Engine::GameObject* second = desc->Items()[1].Get()->GetGameObject();
    EXPECT_FLOAT_EQ(first->LocalPosition().x, DescPanel::kLeft);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, DescPanel::kTop);
    // The first block has one line and is 24 + 40 = 64 high, so the second starts 64 plus the gap
    // below the top.
    EXPECT_FLOAT_EQ(second->LocalPosition().y, DescPanel::kTop - (24 + 40 + DescPanel::kGap));
    DescItem* kept = desc->Items()[0].Get();
    desc->UpdateDesc({{"Only", "text"}});
    ASSERT_EQ(desc->Items().size(), 1u);
    // Shrinking from three descriptions to one cuts blocks from the end. A pointer to the first
    // block stays valid across an update, but one to a later block may not.
    EXPECT_EQ(desc->Items()[0].Get(), kept) << "the first block is reused";
    desc->ClearDesc();
    EXPECT_TRUE(desc->Items().empty());
}

TEST_F(DescWidgetsTest, ATitleCentresItsLabelOnItsWidth) {
    Engine::GameObject* object = Engine::GameObject::Create("Title");
    object->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("Label", object)->AddComponent<Engine::UILabel>();
    auto* title = object->AddComponent<CommonTitle>();
    title->Width(240);
    title->Text("Attributes");
    EXPECT_EQ(title->Width(), 240);
    // Half of the width 240 is 120. The position follows from the title's width and not from the
    // length of the text.
    EXPECT_FLOAT_EQ(object->FindChild("Label")->LocalPosition().x, 120.f);
    EXPECT_EQ(title->Text(), "Attributes");
}

} // namespace
} // namespace Vek::Module::Inventory
