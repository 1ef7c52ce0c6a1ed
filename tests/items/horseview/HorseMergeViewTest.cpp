// The merge window: its candidates by mode, the mode a mode button sets and the mode the
// reply's type sets.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/horseview/HorseMergeView.h"
#include "items/horseview/HorseWindowServices.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

// Drives a shown merge window through the static awakening signals and reads back its mode and its
// slot. The services must be current before the view is created and shown, and the horses are
// listed after that. The signals name no window, so a dispatch is meant for whichever views are
// listening.
class HorseMergeViewTest : public HorseFixture {
protected:
    HorseMergeViewTest() {
        services.items = &model;
        services.horseSys = &horses;
        services.configs = &config;
        HorseWindowServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        view = Engine::GameObject::Create("HorseMergeView")->AddComponent<HorseMergeView>();
        view->OnDeferShow.Invoke();
        List(Record(kOrange, 901, {0x04030201u, 0x05u}), Record(kOrange, 902, {0x030201u, 0x04u}),
             Record(kBlue, 903, {0x04030201u, 0x05u}));
    }
    ~HorseMergeViewTest() override {
        // The scene goes first, so the view is destroyed while its services still stand. The
        // static pointer is cleared next because the services die with the fixture.
        scene.reset();
        HorseWindowServices::current = nullptr;
    }

    HorseWindowServices services;
    std::unique_ptr<Engine::Scene> scene;
    HorseMergeView* view = nullptr;
};

TEST_F(HorseMergeViewTest, CandidatesAreOrangeHorsesOfTheModesGrade) {
    using S = MergeHorseState;
    // The grade follows the non-zero attribute bytes: 901 has five of them (1 to 5) and 902 has
    // four (1 to 4). 903 has the same words as 901, so only its colour can refuse it.
    EXPECT_TRUE(HorseMergeView::HorseFilter(*Held<HorseItem>(901), S::five));
    EXPECT_FALSE(HorseMergeView::HorseFilter(*Held<HorseItem>(901), S::four));
    EXPECT_TRUE(HorseMergeView::HorseFilter(*Held<HorseItem>(902), S::four));
    EXPECT_FALSE(HorseMergeView::HorseFilter(*Held<HorseItem>(903), S::five)) << "blue";
}

TEST_F(HorseMergeViewTest, TheModeFollowsTheModeButtonsAndTheReplysType) {
    EXPECT_EQ(view->State(), MergeHorseState::five);
    view->HandleSelsectHorse({model.Item(901)});
    // The mode button sends 0 for four while a horse that fits only five is still chosen; the
    // choice does not hold the mode back.
    HorseAwakeSignal::horseMergeStateChangeSignal.Dispatch(0);
    EXPECT_EQ(view->State(), MergeHorseState::four);
    // Type 1 in the reply brings the mode back to five. The second argument, 77, is not checked.
    HorseAwakeSignal::horseMergeBackeSignal.Dispatch(1, 77);
    EXPECT_EQ(view->State(), MergeHorseState::five);
}

TEST_F(HorseMergeViewTest, TheFirstChosenHorseTakesThePlaceOfTheSlotsPlaceholder) {
    // The fixture's view was given no slot, so this test builds a second window with a Default
    // object under Slot. The placeholder is on after showing, off while a horse is chosen and on
    // again once the choice is emptied.
    Engine::GameObject* window = Engine::GameObject::Create("HorseMergeView");
    Engine::GameObject* placeholder =
        Engine::GameObject::Create("Default", Engine::GameObject::Create("Slot", window));
    auto* merge = window->AddComponent<HorseMergeView>();
    merge->OnDeferShow.Invoke();
    EXPECT_TRUE(placeholder->ActiveSelf());
    merge->HandleSelsectHorse({model.Item(901)});
    EXPECT_FALSE(placeholder->ActiveSelf());
    HorseAwakeSignal::horseMergeStateChangeSignal.Dispatch(0);
    EXPECT_TRUE(placeholder->ActiveSelf()) << "a mode change empties the choice";
}

} // namespace
} // namespace Vek::Module::Horse::Testing
