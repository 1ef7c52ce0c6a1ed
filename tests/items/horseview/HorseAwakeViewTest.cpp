// The awakening rules and the horse selection: the next awakening row is the last of the
// horse's id, the tip's goal switches on exactly two holes, and the selection lists the
// never-awakened orange horses of one grade and chooses exactly the number asked.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/horseview/HorseAwakeTips.h"
#include "items/horseview/HorseAwakeView.h"
#include "items/horseview/HorseSelectView.h"
#include "items/horseview/HorseWindowServices.h"
#include "tests/items/horses/HorseTestKit.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Horse::Testing {
namespace {

TEST(HorseAwakeRules, TheNextRowIsTheLastOfTheHorsesIdAndTheGoalSwitchesOnTwoHoles) {
    std::vector<HorseAwakeConfig> rows(3);
    rows[0].id(7);
    rows[0].awakeHorseId(8);
    rows[1].id(9);
    rows[1].awakeHorseId(10);
    rows[2].id(7);
    rows[2].awakeHorseId(11);
    const std::vector<const HorseAwakeConfig*> all{&rows[0], &rows[1], &rows[2]};
    // Rows 0 and 2 both carry id 7, and the later one wins, so the horse awakens to 11 and not to
    // 8. An id without a row gives null, which the caller has to expect.
    EXPECT_EQ(HorseAwakeView::NextRow(all, 7), &rows[2]);
    EXPECT_EQ(HorseAwakeView::NextRow(all, 5), nullptr);
    const std::vector<std::int32_t> goals{3, 5};
    // The first goal belongs to exactly two holes. One hole and three holes both take the second,
    // so this is not a threshold.
    EXPECT_EQ(HorseAwakeView::TipGoal(2, goals), 3);
    EXPECT_EQ(HorseAwakeView::TipGoal(1, goals), 5);
    EXPECT_EQ(HorseAwakeView::TipGoal(3, goals), 5);
    // One hole needs the second entry, which this list does not have. The result is 0, not a read
    // past the end.
    EXPECT_EQ(HorseAwakeView::TipGoal(1, std::vector<std::int32_t>{3}), 0)
        << "a short constant gives no goal";
    // The width grows with the share of the goal that is done, and a share above one is cut to
    // barMax: 7 of 5 gives the full bar, not 7/5 of it.
    EXPECT_EQ(HorseAwakeTips::BarWidth(2, 5), 98);
    EXPECT_EQ(HorseAwakeTips::BarWidth(7, 5), HorseAwakeTips::barMax) << "past the goal the bar stays full";
}

// Lists three orange horses that can be chosen and two that cannot. The callback keeps only the
// number of horses handed over, so handed stays 0 as long as confirming is refused.
class HorseSelectViewTest : public HorseFixture {
protected:
    HorseSelectViewTest() {
        services.items = &model;
        services.horseSys = &horses;
        services.showMessage = [this](int id) { messages.push_back(id); };
        HorseWindowServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        view = Engine::GameObject::Create("HorseSelectView")->AddComponent<HorseSelectView>();
        view->onHorseRide = [this](const std::vector<Inventory::ItemPtr>& chosen) { handed = chosen.size(); };
        icon = Engine::GameObject::Create("Icon")->AddComponent<CommonUI::ItemIcon>();
        // Five attribute keys make four stars, the grade the tests ask for.
        const std::vector<std::uint32_t> four{0x04030201u, 0x05u};
        List(Record(kOrange, 901, four), Record(kOrange, 902, four), Record(kOrange, 903, four),
             Record(kAwakened, 904, four), Record(kBlue, 905, four));
    }
    // The view is destroyed with the scene while the services are still current; only then is the
    // pointer to this fixture's member cleared.
    ~HorseSelectViewTest() override {
        scene.reset();
        HorseWindowServices::current = nullptr;
    }
    void Click(std::uint32_t uid) {
        icon->MItem(model.Item(uid));
        view->OnClickItem(icon);
    }

    HorseWindowServices services;
    std::unique_ptr<Engine::Scene> scene;
    HorseSelectView* view = nullptr;
    CommonUI::ItemIcon* icon = nullptr;
    std::vector<int> messages;
    std::size_t handed = 0;
};

TEST_F(HorseSelectViewTest, AFullChoiceTakesNoMoreAndAChosenHorseIsDropped) {
    // Asks for two horses of grade 4. The third click is ignored because the choice is full, and
    // the second click on 901 frees a place.
    view->RefershData(2, 4);
    Click(901);
    Click(902);
    Click(903);
    EXPECT_EQ(view->Chosen().size(), 2u) << "the choice is full";
    Click(901);
    EXPECT_EQ(view->Chosen().size(), 1u);
    // One horse of the two asked is refused with message 1051, and the remaining choice is kept:
    // adding 903 alone is enough for the next confirm to hand over both.
    view->OnClickSelect();
    EXPECT_EQ(messages, std::vector<int>{1051});
    EXPECT_EQ(handed, 0u);
    Click(903);
    view->OnClickSelect();
    EXPECT_EQ(handed, 2u);
}

TEST_F(HorseSelectViewTest, OnlyNeverAwakenedOrangeHorsesOfTheGradeAreListed) {
    // 901 passes, and each line below changes one condition: the grade asked, the awakening, or
    // the colour.
    EXPECT_TRUE(HorseSelectView::Listed(*Held<HorseItem>(901), 4));
    EXPECT_FALSE(HorseSelectView::Listed(*Held<HorseItem>(901), 3)) << "another grade";
    EXPECT_FALSE(HorseSelectView::Listed(*Held<HorseItem>(904), 4)) << "awakened";
    EXPECT_FALSE(HorseSelectView::Listed(*Held<HorseItem>(905), 4)) << "blue";
}

} // namespace
} // namespace Vek::Module::Horse::Testing
