/*
 * Follows one automatic guide through its pointers, from the first play to the report of its
 * finished bit. The fixture describes a guide of two items, 1001 and 1002, behind menu 320, and
 * binds a recording pointer to each. Tests steer it by flipping the idle and unlocked flags and
 * calling reCheck(), or by dispatching the manager's finish and break signals. Those signals and
 * the AutoGuideFacts hooks are static, so whatever a test sets or adds there has to be taken back
 * before it ends.
 */
#include "GuideTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "guide/newbie/AutoPipeline.h"

namespace Vek::Module::NewbieGuide::Testing {
namespace {

// A pointer that is no window's: it records what the guide asks of it.
class RecordingPointer : public Engine::CloneableComponent<RecordingPointer>, public UI::IAutoGuideView {
public:
    // The number that step() reports, and the key under which Pipeline() binds this pointer.
    int item = 0;
    int plays = 0, ends = 0;
    int step() const override { return item; }
    int varId() const override { return 0; }
    Engine::Component& AsComponent() override { return *this; }
    void Play() override { ++plays; }
    void End() override { ++ends; }
};

class AutoPipelineTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        // The hooks read the flags anew on each call, so a test only has to flip a bool before the
        // next check.
        AutoGuideFacts::scenarioIdle = [this] { return idle; };
        // 320 is also the row's functionOfOpen, so the guide counts as open exactly while unlocked
        // is true.
        AutoGuideFacts::menuOpen = [this](int menu) { return menu == 320 && unlocked; };
        // Started without any guide rows, so the pipelines under test are those made by
        // Pipeline().
        Start({});
        row.id = 2;
        row.functionOfOpen = 320;
        row.items = {{1001, 0, 0.f}, {1002, 0, 0.f}};
        object = Engine::GameObject::Create("pointers");
        for (int item : {1001, 1002}) {
            auto* pointer = object->AddComponent<RecordingPointer>();
            pointer->item = item;
            pointers.push_back(pointer);
        }
    }
    void TearDown() override {
        Engine::Object::DestroyImmediate(object);
        // The hooks capture this fixture, so they are cleared before it goes; a later call would
        // otherwise reach a destroyed object.
        AutoGuideFacts::scenarioIdle = nullptr;
        AutoGuideFacts::menuOpen = nullptr;
        GuideFixture::TearDown();
    }
    // Binds the pointers before handing the pipeline out, so Play() finds a view for each item.
    // The pipeline has not been played yet, which lets a test set its flags first.
    std::shared_ptr<AutoPipeline> Pipeline() {
        auto pipeline = AutoPipeline::CreateInstance(row, manager);
        for (RecordingPointer* pointer : pointers) pipeline->data().BindView(pointer->item, *pointer);
        return pipeline;
    }

    Engine::Scene scene;
    AutoGuideConfig row;
    Engine::GameObject* object = nullptr;
    std::vector<RecordingPointer*> pointers;
    bool idle = true, unlocked = true;
};

TEST_F(AutoPipelineTest, ALockedFeatureSleepsUntilARecheckFindsItOpen) {
    unlocked = false;
    auto pipeline = Pipeline();
    pipeline->Play();
    EXPECT_EQ(pipeline->state(), AutoGuideState::Sleep);
    EXPECT_EQ(pointers[0]->plays, 0);
    unlocked = true;
    // The hook now answers true for menu 320, so the recheck takes the guide from Sleep to Run and
    // plays its first pointer.
    pipeline->reCheck();
    EXPECT_EQ(pipeline->state(), AutoGuideState::Run);
    EXPECT_EQ(pointers[0]->plays, 1);
}

TEST_F(AutoPipelineTest, EachClickShowsTheNextAndTheLastReportsItsBit) {
    auto pipeline = Pipeline();
    pipeline->Play();
    // Another pipeline's item is not this one's.
    NewbieGuideManager::AutoNewbieGuideStepFinish().Dispatch(555);
    EXPECT_EQ(pointers[1]->plays, 0);
    NewbieGuideManager::AutoNewbieGuideStepFinish().Dispatch(1001);
    EXPECT_EQ(pointers[1]->plays, 1);
    NewbieGuideManager::AutoNewbieGuideStepFinish().Dispatch(1002);
    // The reported number is the guide's id, 2, counted from autoGuideFix.
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{NewbieGuideManager::autoGuideFix + 2});
    EXPECT_EQ(pipeline->state(), AutoGuideState::None);
    // Finished: it follows no signal any more.
    NewbieGuideManager::AutoNewbieGuideStepBreak().Dispatch();
    // A running guide would answer the break by playing its first pointer again, which would make
    // this 2.
    EXPECT_EQ(pointers[0]->plays, 1);
}

TEST_F(AutoPipelineTest, APlayingScenarioStopsItAndItsEndRestartsFromTheFirstPointer) {
    auto pipeline = Pipeline();
    pipeline->Play();
    NewbieGuideManager::AutoNewbieGuideStepFinish().Dispatch(1001);
    idle = false;
    pipeline->reCheck();
    EXPECT_EQ(pipeline->state(), AutoGuideState::None);
    // The first item was already clicked, so the pointer that has to be ended is the second.
    EXPECT_EQ(pointers[1]->ends, 1);
    idle = true;
    pipeline->reCheck();
    // One play from the start and one from the restart: the guide does not resume at item 1002,
    // where it was stopped.
    EXPECT_EQ(pointers[0]->plays, 2);
}

TEST_F(AutoPipelineTest, APointerGoneBeforeItsClickRestartsTheGuide) {
    auto pipeline = Pipeline();
    pipeline->Play();
    NewbieGuideManager::AutoNewbieGuideStepFinish().Dispatch(1001);
    NewbieGuideManager::AutoNewbieGuideStepBreak().Dispatch();
    // The break came while item 1002 was showing, yet the first pointer is the one played again.
    EXPECT_EQ(pointers[0]->plays, 2);
    EXPECT_EQ(pipeline->state(), AutoGuideState::Run);
}

TEST_F(AutoPipelineTest, APointerHiddenByTheClientsShutdownBreaksNoGuide) {
    int breaks = 0;
    // The listener holds a reference to a local variable on a static signal, so it has to be
    // removed before the test returns.
    const int listener = NewbieGuideManager::AutoNewbieGuideStepBreak().AddListener([&breaks] { ++breaks; });
    Engine::GameObject* shown = Engine::GameObject::Create("AutoGuide_1001_8");
    shown->AddComponent<AutoGuideView>()->Play();
    Engine::GameObject* closed = Engine::GameObject::Create("AutoGuide_1002_8");
    closed->AddComponent<AutoGuideView>()->Play();
    // Only this pointer is hidden by hand. The other stays shown, so that the shutdown below has
    // an unclicked pointer to tear down.
    closed->SetActive(false);
    EXPECT_EQ(breaks, 1) << "a pointer hidden before its click breaks its guide";
    // At shutdown the services the guide would ask are going: the teardown is no break.
    scene.Shutdown();
    object = nullptr; // gone with the scene
    EXPECT_EQ(breaks, 1);
    NewbieGuideManager::AutoNewbieGuideStepBreak().RemoveListener(listener);
}

TEST_F(AutoPipelineTest, TheNostalgicEditionPlacesTheHomeCitysFirstPointerOfItsOwn) {
    for (const bool nostalgic : {false, true}) {
        AutoGuideFacts::isNostalgic = [nostalgic] { return nostalgic; };
        // The name carries the step and the element: this is step 1001 on element 12, and the next
        // is step 1002 on the same element.
        Engine::GameObject* first = Engine::GameObject::Create("AutoGuide_1001_12");
        Engine::GameObject* other = Engine::GameObject::Create("AutoGuide_1002_12");
        for (Engine::GameObject* pointer : {first, other}) {
            pointer->SetLocalPosition({300.f, 40.f, 0.f});
            pointer->AddComponent<AutoGuideView>()->Play();
        }
        // Both pointers start at 300, 40, so in the ordinary edition the first must still be there
        // after Play().
        EXPECT_EQ(first->LocalPosition().x, nostalgic ? AutoGuideView::kNostalgicPlace.x : 300.f);
        EXPECT_EQ(first->LocalPosition().y, nostalgic ? AutoGuideView::kNostalgicPlace.y : 40.f);
        EXPECT_EQ(other->LocalPosition().x, 300.f) << "only step 1001 on element 12 moves";
        for (Engine::GameObject* pointer : {first, other}) pointer->GetComponent<AutoGuideView>()->End();
    }
    AutoGuideFacts::isNostalgic = nullptr;
}

TEST_F(AutoPipelineTest, AFinishedGuideGetsNoPipelineAtTheNextLogin) {
    NewbieGuideData guides;
    guides.autoConfig = {row};
    // SetUp() has already started the manager without guides, so it is cleaned up before starting
    // again with this row.
    manager.Cleanup();
    // Sets the same bit that finishing guide 2 reports. The 1ull keeps the shift in 64 bits.
    user->Account.guideSteps = 1ull << (NewbieGuideManager::autoGuideFix + 2);
    Start(guides);
    manager.beginListening();
    EXPECT_TRUE(manager.autoGuides().empty());
}

} // namespace
} // namespace Vek::Module::NewbieGuide::Testing
