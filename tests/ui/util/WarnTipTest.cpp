/*
 * Checks the text of a gained item line and the panel that lists such lines. The window is opened
 * once in SetUp, then each test pushes content into the view and reads the lines under its cell
 * parent. Lines are present as soon as content is set, and their alpha tells whether they are
 * showing yet.
 */
#include "UtilWindowFixture.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "ui/util/WarnTip.h"

namespace Vek::Module::WarnTip {
namespace {

using Engine::GameObject;

// Rows are an id and a text split by a semicolon. The spaces count: the one before x separates
// name and count, and the one after Gained stays inside the first colour tag.
void LoadTexts() {
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "87; x\n344;Gained \n");
}

// The third number of an item selects the colour tag around its name: 3 and 9 give different ones
// here. A count of 5 adds " x5", a count of 1 adds nothing.
TEST(GainLine, TheCountFollowsTheNameOnlyWhenItIsNotOne) {
    LoadTexts();
    EXPECT_EQ(GainLineText({"Iron Sword", 1, 3}), "[ffe11a]Gained [-][10AFEA]Iron Sword[-]");
    EXPECT_EQ(GainLineText({"Gold", 5, 9}), "[ffe11a]Gained [-][FD6204]Gold x5[-]");
}

class WarnTipWindowTest : public Utils::Testing::UtilWindowFixture {
protected:
    void SetUp() override {
        UtilWindowFixture::SetUp();
        LoadTexts();
        GameObject* t = Template("WarnTipPanel");
        t->AddComponent<WarnTipPanelView>();
        // Both templates get the same parts and start inactive. The label resizes freely, so its
        // width follows the text, which the background check depends on.
        for (const char* name : {"CellTemplate", "SingleTemplate"}) {
            GameObject* cell = GameObject::Create(name, t);
            cell->SetActive(false);
            cell->AddComponent<Engine::UIWidget>();
            cell->AddComponent<WarnTipCell>();
            GameObject::Create("Bg", cell)->AddComponent<Engine::UISprite>();
            GameObject::Create("Label", cell)->AddComponent<Engine::UILabel>()->overflowMethod =
                Engine::UILabel::Overflow::ResizeFreely;
        }
        GameObject::Create("Lines", t);
        // The template has to be complete by now, since opening the window is what loads it.
        menus->OpenMenu(201);
        Frame(3);
        view = dynamic_cast<WarnTipPanelView*>(menus->GetWindow(201));
        // A fatal failure in SetUp keeps the test body from running, so tests can use view without
        // checking it.
        ASSERT_NE(view, nullptr);
    }
    std::vector<GameObject*> Lines() const { return view->CellParent()->Children(); }
    float Alpha(GameObject* line) const { return line->GetComponent<Engine::UIWidget>()->alpha(); }

    WarnTipPanelView* view = nullptr;
};

// No frame is run before the checks: a single item has full alpha at once, unlike the first line
// of a list, which is checked after one frame.
TEST_F(WarnTipWindowTest, ASingleItemShowsAtOnceWithItsBackgroundFittingTheText) {
    view->updateContent(std::optional<WarnTipItem>(WarnTipItem{"Horse", 2, 4}));
    ASSERT_EQ(Lines().size(), 1u);
    GameObject* line = Lines()[0];
    auto* label = line->FindChild("Label")->GetComponent<Engine::UILabel>();
    EXPECT_NE(label->text().find("Horse x2"), std::string::npos);
    EXPECT_EQ(line->FindChild("Bg")->GetComponent<Engine::UISprite>()->width(), label->width() + 40);
    EXPECT_EQ(Alpha(line), 1.f);
    view->updateContent(std::optional<WarnTipItem>{}); // nothing for a missing item
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(WarnTipWindowTest, ListLinesAppearOneThirdOfASecondApart) {
    view->updateContent(std::vector<WarnTipItem>{{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}});
    ASSERT_EQ(Lines().size(), 3u);
    auto visible = [&] {
        std::vector<bool> out;
        for (GameObject* line : Lines()) out.push_back(Alpha(line) == 1.f);
        return out;
    };
    Frame(1);
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    // Seconds(0.34) runs 20 frames, a third of a second, just enough for one more line to show.
    Seconds(0.34);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, false}));
    Seconds(0.34);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true}));
}

TEST_F(WarnTipWindowTest, ANewContentReplacesLinesStillWaiting) {
    view->updateContent(std::vector<WarnTipItem>{{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}});
    Frame(1);
    view->updateContent(std::vector<WarnTipItem>{{"D", 1, 0}});
    // One second is longer than the two thirds that B and C still needed, so a leftover wait would
    // have shown itself by now.
    Seconds(1.0);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0]->FindChild("Label")->GetComponent<Engine::UILabel>()->text().find("D"),
              std::string::npos);
    // An empty list also clears what is on show, whereas a missing single item leaves the lines
    // alone.
    view->updateContent(std::vector<WarnTipItem>{});
    EXPECT_TRUE(Lines().empty());
}

} // namespace
} // namespace Vek::Module::WarnTip
