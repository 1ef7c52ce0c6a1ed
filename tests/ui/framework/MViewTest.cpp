/*
 * Records in one log the order in which a sub view's overrides and signals run as its object is
 * shown and hidden, then checks how widget depths are shifted and put back. MakeView connects a
 * RecordingView to the fixture's log. Both tests switch the object off before adding the view, so
 * no hook runs too early.
 */
#include "UiTestFixture.h"
#include "ui/framework/MView.h"

namespace Vek::Module::UI::Testing {
namespace {

class RecordingView : public Engine::CloneableComponent<RecordingView, MView> {
public:
    // Belongs to the fixture. The overrides write through it, so it has to be set before the view
    // is first shown.
    std::vector<std::string>* log = nullptr;
    void AddListeners() override { log->push_back("AddListeners"); }
    void RemoveListeners() override { log->push_back("RemoveListeners"); }
    void Init() override {
        MView::Init();
        log->push_back("Init");
    }
};

class SubViews : public UiFixture {
protected:
    RecordingView* MakeView(GameObject* object) {
        // Attached while inactive so that the log is in place before creation.
        auto* view = object->AddComponent<RecordingView>();
        view->log = &viewLog;
        view->OnShow.Add([this] { viewLog.push_back("OnShow"); });
        view->OnHide.Add([this] { viewLog.push_back("OnHide"); });
        return view;
    }
    std::vector<std::string> viewLog;
};

TEST_F(SubViews, ActivationTurnsIntoShowAndHideHooks) {
    GameObject* object = GameObject::Create("view", root);
    object->SetActive(false);
    RecordingView* view = MakeView(object);
    view->Show();
    EXPECT_EQ(viewLog, (std::vector<std::string>{"Init", "AddListeners"}));
    Frame(); // OnShow comes with the start
    EXPECT_EQ(viewLog, (std::vector<std::string>{"Init", "AddListeners", "OnShow"}));
    viewLog.clear();
    // No Frame is needed here: once the view has started, OnShow comes within Show itself, and
    // Init does not run again.
    view->Hide();
    view->Show();
    EXPECT_EQ(viewLog, (std::vector<std::string>{"RemoveListeners", "OnHide", "AddListeners", "OnShow"}));
}

TEST_F(SubViews, DepthToolShiftsAndRestores) {
    GameObject* object = GameObject::Create("view", root);
    object->SetActive(false);
    RecordingView* view = MakeView(object);
    EXPECT_EQ(view->MWidth(), 0); // no own widget
    for (int depth : {1, 3}) {
        auto* w = GameObject::Create("w" + std::to_string(depth), object)->AddComponent<Engine::UIWidget>();
        w->depth(depth);
    }
    auto depths = [&] {
        std::vector<int> d;
        for (Engine::UIWidget* w : view->AllWidgets()) d.push_back(w->depth());
        return d;
    };
    // Without recorded depths a reset leaves the widgets as they are.
    view->ResetWidgetsDepth(); // nothing recorded yet
    EXPECT_EQ(depths(), (std::vector<int>{1, 3}));
    view->InitWidgetsDepth();
    view->AdjustWidgetsDepth(10);
    EXPECT_EQ(depths(), (std::vector<int>{11, 13}));
    // Shifts add up: without an argument another 10 goes onto the current depths, 11 to 21 and 13
    // to 23.
    view->AdjustWidgetsDepth();
    EXPECT_EQ(depths(), (std::vector<int>{21, 23}));
    // Goes back to the recorded 1 and 3, undoing both shifts at once.
    view->ResetWidgetsDepth();
    EXPECT_EQ(depths(), (std::vector<int>{1, 3}));
}

} // namespace
} // namespace Vek::Module::UI::Testing
