// The growth view: the selected star decides between the activation buttons and the
// reason they are hidden, a growth reply lights its star and the camera flies on half
// a second later, and a complete line shows its last module fully lit without
// reading past a module of fewer stars than the complete state names. The selected
// star's attributes show beside the hero's sums, its first cost opens the item's
// detail, and a notched screen pulls the controls in from both sides.

#include "activities/quests/ItemIconNum.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "heroes/redheroview/RedHeroGrowUpView.h"
#include "heroes/window/PropItem.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/PropConfig.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"
#include "tests/player/props/PropTestTable.h"

namespace Vek::Module::Hero::Testing {
namespace {

// Builds a growth view out of bare nodes, feeds it through SetData, star selection and dispatched
// replies, then reads back what it shows. The fixture's constructor makes one view through the
// static MakeView, and the notch test makes its own, because the ports must be set first. Table
// attributes are optional: GiveGrowthStarsAttributes edits the loaded rows in place and has to run
// before SetData. Lit, Shown and Label look only at node state, so a test can call them again
// after each step.
class GrowUpViewTest : public RedHeroViewFixture {
protected:
    static constexpr int kStars = kStarsPerModule;

    // One row more than the two attributes the last star of a module gets, so a test can see a
    // surplus row hidden.
    static constexpr int kRows = 3;

    // Runs after the base constructor, so tables, roster and ports are in place before the view is
    // made.
    GrowUpViewTest() { view = MakeView(); }
    static RedHeroGrowUpView* MakeView() {
        Engine::GameObject* root =
            MakeViewNode("growUp", nullptr, {"ui/name", "ui/info", "ui/warnLabel", "ui/costCell/Label"},
                         {"ui/props", "ui/buttons", "ui/gift/redPoint", "ui/spell/redPoint"});
        // Kept inactive while rows, cost cell and widget are attached, so the whole tree exists by
        // the time the view is switched on.
        root->SetActive(false);
        for (int i = 0; i < kRows; ++i) {
            Engine::GameObject* row = Node(root, "ui/props/prop" + std::to_string(i));
            Node(row, PropItem::kNamePath)->AddComponent<Engine::UILabel>();
            Node(row, PropItem::kValuePath)->AddComponent<Engine::UILabel>();
            row->AddComponent<PropItem>();
        }
        // The label list above already made ui/costCell/Label, so Node finds the existing cell and
        // the component lands on the label's parent.
        Node(root, "ui/costCell")->AddComponent<Activity::ItemIconNum>();
        root->AddComponent<Engine::UIWidget>();
        auto* made = root->AddComponent<RedHeroGrowUpView>();
        root->SetActive(true);
        return made;
    }
    // Growth star i of module 1 adds Hp 10 × (i + 1) and costs 100 × (i + 1) of item 1;
    // its last star adds Atk 5 as well, whose format carries its own sign.
    void GiveGrowthStarsAttributes() {
        Props::PropConfig::Slots slots{};
        slots[Props::PropId::Hp] = Props::Testing::Row(Props::PropId::Hp, "Hp", "{0}", false);
        // Hp has a bare format and Atk brings its own plus; the two together show whether the view
        // adds a sign only where the format lacks one.
        slots[Props::PropId::Atk] = Props::Testing::Row(Props::PropId::Atk, "Atk", "+{0}", false);
        Props::PropConfig::Initialize(slots);
        for (const auto& row : tables.redHeroGrowupConfigs()->Values()) {
            // Training and growth rows share the same uuids, so only the type tells them apart;
            // type 1 is training.
            if (row.type() == 1) continue;
            // The last decimal digit of the uuid is the star's index: 10012 gives 2, hence Hp 30
            // and a cost of 300.
            const int index = row.uuid() % 10;
            auto& star = const_cast<PB::RedHeroGrowupConfig&>(row);
            star.props = {
                Props::PropStatic::Register(Props::PropId::Hp, 10.f * static_cast<float>(index + 1), 0)};
            if (index == kStars - 1)
                star.props.push_back(Props::PropStatic::Register(Props::PropId::Atk, 5.f, 0));
            star.items.clear();
            PB::ItemNum& cost = star.items.emplace_back();
            cost.id(1);
            cost.num(100 * (index + 1));
        }
    }
    std::vector<bool> Lit() const { return LitStars(*view->starMap()); }
    bool Shown(std::string_view path) const { return ChildShown(view->GetGameObject(), path); }
    std::string Label(std::string_view path) const { return LabelText(view->GetGameObject(), path); }

    RedHeroGrowUpView* view = nullptr;
};

TEST_F(GrowUpViewTest, ACompleteLineOfFewerStarsSelectsItsLastStarAndLightsThemAll) {
    view->SetData(hero, 2, RedHeroGrowUpView::kCompleteStar, &manager, true);
    ASSERT_NE(view->selectedStar(), nullptr);
    // Growth module 2 has three stars, so its last index is 2 and the uuid is 10000 + 2 × 10 + 2.
    EXPECT_EQ(view->selectedStar()->uuid(), 10022) << "the last star of the last module";
    EXPECT_EQ(view->selectedId(), kStars - 1);
    EXPECT_EQ(Lit(), std::vector<bool>(kStars, true));
    EXPECT_FALSE(Shown("ui")) << "no controls once the line is complete";
}

TEST_F(GrowUpViewTest, TheSelectedStarShowsTheButtonsOrWhyNot) {
    view->SetData(hero, 1, 1, &manager, false);
    EXPECT_EQ(view->selectedId(), 1) << "the next star to activate";
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Label("ui/name"), "star 1.1");
    struct Case {
        int star;
        bool buttons;
        std::string warning;
    };
    // The open star comes last on purpose: the buttons have to come back after two selections that
    // hid them.
    for (const Case& c : {Case{2, false, "Not yet"}, Case{0, false, "Done"}, Case{1, true, ""}}) {
        view->starMap()->SelectObj(c.star);
        EXPECT_EQ(Shown("ui/buttons"), c.buttons) << "star " << c.star;
        EXPECT_EQ(Shown("ui/warnLabel"), !c.buttons) << "star " << c.star;
        if (!c.buttons) {
            EXPECT_EQ(Label("ui/warnLabel"), c.warning) << "star " << c.star;
        }
    }
}

TEST_F(GrowUpViewTest, AGrowthReplyLightsItsStarAndFliesOnHalfASecondLater) {
    // Taken before SetData so that the half-second delay runs on time the test controls.
    const auto clock = Engine::Time::UseVirtualClock();
    view->SetData(hero, 1, 0, &manager, false);
    // The first argument is the hero's uid; the fixture's hero has 7, so 99 must be ignored.
    manager.growChange.Dispatch(99, 1, false);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false})) << "another hero's reply changes nothing";
    manager.growChange.Dispatch(7, 1, false);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    // The next star shows at once while the activated one is still selected, and the
    // buttons stay: the player may go on activating.
    EXPECT_EQ(Label("ui/name"), "star 1.1");
    // The shown star and the selected index differ here: the data is already star 1, while the map
    // stays on index 0 until the camera moves.
    EXPECT_EQ(view->selectedStar()->uuid(), 10011);
    EXPECT_TRUE(Shown("ui/buttons"));
    EXPECT_FALSE(Shown("ui/warnLabel"));
    // 0.4 s falls short of the half second and 0.6 s passes it; each advance needs a frame before
    // the view can act on the new time.
    clock->Advance(0.4);
    scene.RunFrame();
    EXPECT_EQ(view->selectedId(), 0);
    clock->Advance(0.2);
    scene.RunFrame();
    EXPECT_EQ(view->selectedId(), 1) << "the camera moved on to the next star";
    EXPECT_TRUE(Shown("ui/buttons"));
}

TEST_F(GrowUpViewTest, TheRowsShowTheSelectedStarsGainsBesideTheHerosSumsAndItsFirstCost) {
    GiveGrowthStarsAttributes();
    int detailItem = 0, detailCount = 0;
    RedHeroViewPorts::Current().openItemDetail = [&](int item, int count) {
        detailItem = item;
        detailCount = count;
    };
    Model().growProgress = 2; // stars 0 and 1 of module 1: Hp 10 + 20
    view->SetData(hero, 1, 2, &manager, false);
    struct Row {
        bool shown;
        std::string name, value;
    };
    // Reads hidden rows as well, so a row's visibility and its texts can be checked apart.
    const auto rows = [this] {
        std::vector<Row> shown;
        for (int i = 0; i < kRows; ++i) {
            const std::string path = "ui/props/prop" + std::to_string(i);
            shown.push_back({Shown(path), Label(path + "/propName"), Label(path + "/propValue")});
        }
        return shown;
    };
    std::vector<Row> drawn = rows();
    EXPECT_TRUE(drawn[0].shown && drawn[1].shown);
    EXPECT_FALSE(drawn[2].shown) << "the star has two attributes";
    // The two 30s have different sources: the name holds the hero's sum of stars 0 and 1 (10 +
    // 20), the value holds star 2's own gain (10 × 3).
    EXPECT_EQ(drawn[0].name, "Hp 30");
    EXPECT_EQ(drawn[0].value, "+30");
    // Neither activated star gives Atk, so the sum is 0, and the format turns it into +0.
    EXPECT_EQ(drawn[1].name, "Atk +0");
    EXPECT_EQ(drawn[1].value, "+5") << "one plus, the format's own";
    EXPECT_EQ(Label("ui/costCell/Label"), "x300");
    view->OnClickItemDetail();
    EXPECT_EQ(detailItem, 1);
    EXPECT_EQ(detailCount, 300);

    // Star 0 has a single attribute and a cost of 100, so the second row, in use a moment ago,
    // must be hidden again.
    view->starMap()->SelectObj(0);
    drawn = rows();
    EXPECT_TRUE(drawn[0].shown);
    EXPECT_FALSE(drawn[1].shown);
    EXPECT_EQ(drawn[0].value, "+10");
    EXPECT_EQ(Label("ui/costCell/Label"), "x100");
}

TEST_F(GrowUpViewTest, ANotchedScreenPullsTheControlsInBySixtyOnEachSide) {
    for (const bool notched : {false, true}) {
        // Captured by value, because the port keeps the function after this pass of the loop has
        // ended.
        RedHeroViewPorts::Current().isNotched = [notched] { return notched; };
        RedHeroGrowUpView* made = MakeView();
        auto* block = made->GetGameObject()->GetComponent<Engine::UIWidget>();
        EXPECT_EQ(block->leftAnchor.absolute, notched ? -RedHeroGrowUpView::kNotchInset : 0) << notched;
        EXPECT_EQ(block->rightAnchor.absolute, notched ? -RedHeroGrowUpView::kNotchInset : 0) << notched;
    }
}

} // namespace
} // namespace Vek::Module::Hero::Testing
