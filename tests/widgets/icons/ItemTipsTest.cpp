/*
 * Checks where an item tip is placed beside its target and which content view the tip window
 * shows. Placement is a plain function tested with a table of cases. The window tests hand over
 * items of different tip styles, where the style is an index into the content templates, and check
 * that a view is made on first use, reused, and hidden when a style has none. One test fills the
 * template list by hand and another lets the window find its templates by node name.
 */
#include "widgets/icons/ItemTips.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/ItemTipsContent.h"
#include "widgets/icons/ItemTipsPlacement.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;
using Engine::Pivot;
using Testing::FakeItem;

TEST(ItemTipsPlacementTest, SideAndVerticalLimits) {
    // Panel view 800 high (hv 400); tip 268 wide, 300 high.
    struct Case {
        // Position, optional widget size and pivot. Without a size, the target is treated as a
        // single point.
        TipTarget target;
        TipPoint want;
        const char* why;
    };
    // The pivot is first turned into a left and top edge. For Center at (-300, 0) with size 90,
    // these are -345 and 45, and the tip starts at -345 + 90 + 10 = -245. For the lifted case, a
    // top of -250 would put the bottom at -550, below the view's -400, so the top becomes 300 -
    // 400 = -100.
    const Case cases[] = {
        {{100.f, 50.f, 90, Pivot::TopLeft}, {100 - 10 - 268, 50}, "right of centre: tip on the left"},
        {{-45.f, 0.f, 90, Pivot::Top}, {-90 + 90 + 10, 0}, "exactly at the centre: tip on the right"},
        {{-300.f, 20.f, std::nullopt, Pivot::TopLeft}, {-300 + 10, 20}, "no widget: a point"},
        {{-300.f, -250.f, 90, Pivot::TopLeft}, {-300 + 90 + 10, 300 - 400}, "near the bottom: lifted"},
        {{-300.f, 500.f, 90, Pivot::TopLeft}, {-300 + 90 + 10, 400}, "never past the top"},
        {{-300.f, 0.f, 90, Pivot::BottomRight}, {-300 - 90 + 90 + 10, 90}, "bottom-right pivot"},
        {{-300.f, 0.f, 90, Pivot::Center}, {-345 + 90 + 10, 45}, "centre pivot"},
    };
    for (const Case& c : cases) {
        TipPoint got = PlaceTip(c.target, 800, 268, 300);
        EXPECT_EQ(got.x, c.want.x) << c.why;
        EXPECT_EQ(got.y, c.want.y) << c.why;
    }
}

class ItemTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        auto* templates = GameObject::Create("templates");
        templates->SetActive(false);
        auto* plainRoot = GameObject::Create("plain", templates);
        auto* plain = plainRoot->AddComponent<CommonItemTipsContent>();
        plain->tipback = GameObject::Create("back", plainRoot)->AddComponent<Engine::UISprite>();
        plain->labeldesc = GameObject::Create("desc", plainRoot)->AddComponent<Engine::UILabel>();
        // The description starts 60 below the top, which is the 60 in the height expected later.
        plain->labeldesc->GetGameObject()->SetLocalPosition({0.f, -60.f, 0.f});
        plain->labelCount = GameObject::Create("count", plainRoot)->AddComponent<Engine::UILabel>();
        tips = GameObject::Create("tips")->AddComponent<ItemTips>();
        // Index 0 has a template and index 1 is an empty slot, so a lookup must cope with null as
        // well as with an index past the end.
        tips->contentTemplates = {plain, nullptr};
    }
    std::unique_ptr<Engine::Scene> scene;
    ItemTips* tips = nullptr;
};

TEST_F(ItemTipsTest, ContentByTipStyleMadeOnceAndFlagged) {
    auto item = std::make_shared<FakeItem>();
    item->count = 4;
    // Set before the item arrives. The item has a count of 4, so the label is hidden by the flag
    // and not for want of something to show.
    tips->TipHideFlag(int(ItemTipsHideFlag::Count));
    tips->Data(item);
    auto* plain = dynamic_cast<CommonItemTipsContent*>(tips->CurrentContent());
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->Inited());
    EXPECT_FALSE(plain->labelCount->GetGameObject()->ActiveSelf());
    // The height is the description's own height, its offset of 60 from the top and a margin of
    // 20. The background is stretched to the same value.
    EXPECT_EQ(plain->Height(), plain->labeldesc->height() + 60 + 20);
    EXPECT_EQ(plain->tipback->height(), plain->Height());

    tips->Data(item);
    EXPECT_EQ(tips->CurrentContent(), plain) << "the made view is reused";

    struct StyledItem : FakeItem {
        int style;
        explicit StyledItem(int s) : style(s) {}
        int TipStyle() const override { return style; }
    };
    for (int style : {1, 7}) { // an empty slot, and past the templates
        tips->Data(std::make_shared<StyledItem>(style));
        // Without a template there is no current content, and the view shown for the previous item
        // must be hidden or it would describe the wrong item.
        EXPECT_EQ(tips->CurrentContent(), nullptr) << style;
        EXPECT_FALSE(plain->GetGameObject()->ActiveSelf()) << style;
    }

    tips->Data(nullptr);
    EXPECT_EQ(tips->CurrentContent(), nullptr);
}

struct TipsStyledItem : FakeItem {
    int style;
    explicit TipsStyledItem(int s) : style(s) {}
    int TipStyle() const override { return style; }
};

// A tips window built from a template knows its parts only by name: the contents by
// their "Contents/Style<N>" node and each content's labels by their own names.
TEST(ItemTipsTemplateTest, NamedContentsServeTheirStylesAndFindTheirLabels) {
    Engine::Scene scene;
    scene.MakeActive();
    auto* root = GameObject::Create("ItemTipsView");
    auto* container = GameObject::Create("Container", root);
    auto* contents = GameObject::Create("Contents", root);
    // The holder is inactive so that the templates stay hidden. The copies are made under the
    // container instead.
    contents->SetActive(false);
    auto* styleTwo = GameObject::Create("Style2", contents);
    styleTwo->AddComponent<CommonItemTipsContent>();
    GameObject::Create("Back", styleTwo)->AddComponent<Engine::UISprite>();
    auto* desc = GameObject::Create("Desc", styleTwo);
    desc->AddComponent<Engine::UILabel>();
    desc->SetLocalPosition({0.f, -40.f, 0.f});
    GameObject::Create("Count", styleTwo)->AddComponent<Engine::UILabel>();
    // Names that are no style number are no content.
    for (const char* odd : {"Style", "Style2b", "StyleX", "Style-1", "Style999"})
        GameObject::Create(odd, contents)->AddComponent<CommonItemTipsContent>();
    // Added last, so the named nodes are already in place when the component looks for them.
    auto* tips = root->AddComponent<ItemTips>();

    auto item = std::make_shared<TipsStyledItem>(2);
    item->count = 3;
    tips->Data(item);
    auto* shown = dynamic_cast<CommonItemTipsContent*>(tips->CurrentContent());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetGameObject()->Parent(), container) << "made under the container";
    ASSERT_NE(shown->labeldesc, nullptr);
    ASSERT_NE(shown->labelCount, nullptr);
    ASSERT_NE(shown->tipback, nullptr);
    // The copy must use its own label, since writing to the template's label would change nothing
    // on screen.
    EXPECT_EQ(shown->labeldesc->GetGameObject()->Parent(), shown->GetGameObject()) << "its own copy's label";
    EXPECT_EQ(shown->Height(), shown->labeldesc->height() + 40 + 20);
    EXPECT_EQ(shown->tipback->height(), shown->Height());
    // Style2 is the highest valid name, so the list has indices 0 to 2. Accepting Style999 would
    // have made it far longer.
    EXPECT_EQ(tips->contentTemplates.size(), 3u) << "no odd name widened the list";
    // Styles 0 and 1 are gaps in the list and 3 is just past its end. All three give no content.
    for (int style : {0, 1, 3}) {
        tips->Data(std::make_shared<TipsStyledItem>(style));
        EXPECT_EQ(tips->CurrentContent(), nullptr) << style;
    }
}

} // namespace
} // namespace Vek::Module::CommonUI
