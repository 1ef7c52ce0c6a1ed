// The gift-tree window: a section shows only while the gates of the earlier sections are
// complete, and the gates' changes reveal or hide the later sections; the cells sit on the
// grid with the line toward their parent, their frame and level, and open the level window.

#include "engine/ui/UIScrollView.h"
#include "heroes/redheroview/RedHeroGiftView.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"

#include <any>

namespace Vek::Module::Hero::Testing {
namespace {

// Tests set the model first and then call MakeWindow, because the gifts take their levels from the
// hero's model as the window opens.
class GiftViewTest : public RedHeroViewFixture {
protected:
    GiftViewTest() {
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("742;Points \n"));
    }
    // The single itemPre node carries the label, frames and lines that the tests later find under
    // each cell. The root is activated once all parts exist, and a frame runs before the window is
    // returned.
    RedHeroGiftView* MakeWindow() {
        using Engine::GameObject;
        GameObject* root = GameObject::Create("RedHeroGiftPanel");
        root->SetActive(false);
        Node(root, "pointLable")->AddComponent<Engine::UILabel>();
        Node(root, "scrollView");
        GameObject* cell = Node(root, "itemPre");
        Node(cell, "textLable")->AddComponent<Engine::UILabel>();
        for (const char* part : {"brode1", "brode2", "lines/line0", "lines/line1", "lines/line2"})
            Node(cell, part);
        cell->AddComponent<RedHeroGiftItem>();
        auto* window = root->AddComponent<RedHeroGiftView>();
        root->SetActive(true);
        window->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{hero}));
        scene.RunFrame();
        return window;
    }
    // Reads each cell's own active flag, in gift order, whatever the state of its parents.
    static std::vector<bool> Shown(const RedHeroGiftView& window) {
        std::vector<bool> shown;
        for (const RedHeroGiftItem* cell : window.cells())
            shown.push_back(cell->GetGameObject()->ActiveSelf());
        return shown;
    }
    RedHeroGiftVO& Gift(int position) { return *manager.getGiftLine(*hero)->gift(position); }
};

TEST_F(GiftViewTest, TheGatesOfEarlierSectionsDecideWhichSectionsShow) {
    // Only gift 2, the first gate, has a level. Gifts 1 and 2 form the first section, 3 and 4 the
    // second and 5 the third, so four cells show.
    Model().giftLevel = {0, 1};
    RedHeroGiftView* window = MakeWindow();
    ASSERT_EQ(window->cells().size(), 5u);
    EXPECT_EQ(Shown(*window), (std::vector<bool>{true, true, true, true, false}))
        << "the first gate is complete, the second not: section 3 waits";
    EXPECT_EQ(Gift(2).level(), 1) << "the levels come from the hero's model";

    // Gift 3 is still at level 0, so the gate alone decides and not the whole section. The open
    // window follows without being refreshed.
    Gift(4).level(1);
    EXPECT_EQ(Shown(*window), (std::vector<bool>(5, true))) << "completing the second gate reveals section 3";

    // The reset takes both gates back to level 0, which leaves gifts 1 and 2 on show.
    manager.getGiftLine(*hero)->ResetLevel();
    EXPECT_EQ(Shown(*window), (std::vector<bool>{true, true, false, false, false}))
        << "a reset hides every section after the first";
}

TEST_F(GiftViewTest, CellsShowTheirPlaceLineFrameLevelAndPoints) {
    Model().giftPoint = 7;
    Model().giftTotalPoint = 10;
    // Both gates, gifts 2 and 4, are complete, so every section is visible. Gift 3 stays at 0 to
    // leave gift 4 with an incomplete parent.
    Model().giftLevel = {1, 1, 0, 1};
    RedHeroGiftView* window = MakeWindow();
    EXPECT_EQ(LabelText(window->GetGameObject(), "pointLable"), "Points 7/10");
    const std::vector<RedHeroGiftItem*>& cells = window->cells();
    ASSERT_EQ(cells.size(), 5u);
    const Engine::Vector3 third = cells[2]->GetGameObject()->LocalPosition();
    EXPECT_FLOAT_EQ(third.x, 130.f);
    EXPECT_FLOAT_EQ(third.y, 130.f);
    // (line0, line1, line2) per cell: no parent, parent above, parent on the left.
    const std::pair<int, std::vector<bool>> lines[] = {
        {0, {false, false, false}}, {1, {false, true, false}}, {4, {true, false, false}}};
    for (const auto& [cell, expected] : lines) {
        std::vector<bool> shown;
        for (const char* line : {"lines/line0", "lines/line1", "lines/line2"})
            shown.push_back(ChildShown(cells[cell]->GetGameObject(), line));
        EXPECT_EQ(shown, expected) << "cell " << cell;
    }
    EXPECT_TRUE(ChildShown(cells[4]->GetGameObject(), "brode2"));
    EXPECT_FALSE(ChildShown(cells[4]->GetGameObject(), "brode1"));
    EXPECT_EQ(LabelText(cells[0]->GetGameObject(), "textLable"), "1/1");
    // The parent decides here, not the gift's own level: gift 4 is at level 1 and still shows no
    // text, while gift 3 at level 0 does.
    EXPECT_FALSE(ChildShown(cells[3]->GetGameObject(), "textLable")) << "gift 4's parent 3 is not complete";
    EXPECT_TRUE(ChildShown(cells[2]->GetGameObject(), "textLable"));

    Model().giftPoint = 4;
    // Changing the model alone repaints nothing; the dispatch makes the window read the points
    // again, whichever uid it carries.
    manager.redPointChange.Dispatch(99);
    EXPECT_EQ(LabelText(window->GetGameObject(), "pointLable"), "Points 4/10") << "any hero's point change";
}

TEST_F(GiftViewTest, ACellClickOpensTheLevelWindowWithHeroAndGift) {
    int opened = 0;
    UI::Parameters given;
    RedHeroViewPorts::Current().openMenu = [&](int menu, UI::Parameters parameters) {
        opened = menu;
        given = std::move(parameters);
    };
    RedHeroGiftView* window = MakeWindow();
    window->cells()[1]->OnClick();
    EXPECT_EQ(opened, RedHeroGiftItem::kLevelMenu);
    // Both the pointer and the count are checked before at() is used below.
    ASSERT_TRUE(given && given->size() == 2u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<HeroInfo>>(given->at(0)), hero);
    // The any_cast types must match exactly what the cell stored, or the cast throws. Comparing
    // addresses shows that the level window gets the same gift object the tree holds, not a copy.
    EXPECT_EQ(std::any_cast<RedHeroGiftVO*>(given->at(1)), &Gift(2));
}

} // namespace
} // namespace Vek::Module::Hero::Testing
