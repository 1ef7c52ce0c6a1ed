/*
 * Exercises three scene components: a queue of delayed actions, a delay that hides child objects,
 * and a sorting layer that turns height on the map into depth. Time moves only through the
 * fixture's frames, 0.1 s each by default, so every deadline below is a count of frames. The depth
 * test needs no frames, since the layer sorts inside its own add and remove calls.
 */
#include "widgets/effects/DelayOrOnDisable.h"

#include "tests/widgets/effects/EffectsFixture.h"
#include "widgets/effects/SceneSortLayer.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class DelayOrOnDisableTest : public EffectsFixture {};

TEST_F(DelayOrOnDisableTest, ActionsRunWhenDueOrAtTheLatestOnDisableAndOnlyOnce) {
    GameObject* object = scene->CreateObject("steps");
    auto* queue = object->AddComponent<DelayOrOnDisable>();
    std::vector<std::string> ran;
    // Two frames make 0.2 s, past this 0.15 s deadline but well short of the 1 s one below.
    queue->Exec(0.15f, [&] { ran.push_back("soon"); });
    queue->Exec(1.f, [&] { ran.push_back("late"); });
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"soon"}));
    queue->SetEnabled(false);
    EXPECT_EQ(ran, (std::vector<std::string>{"soon", "late"}));
    queue->SetEnabled(true);
    // Two more seconds take the clock past the original 1 s deadline, so an action left in the
    // queue after the disable would run again and make the size 3.
    Frames(20);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DelayOrOnDisableTest, DelayHidesTheContentForItsTime) {
    GameObject* object = scene->CreateObject("delayed");
    GameObject* shown = scene->CreateObject("shown", object);
    GameObject* hiddenByTemplate = scene->CreateObject("hidden", object);
    // Switched off before the delay starts, so the last check proves that the delay brings back
    // just the children it hid itself.
    hiddenByTemplate->SetActive(false);
    object->AddComponent<Delay>()->delayTime = 0.5f;
    Frame();
    EXPECT_FALSE(shown->ActiveSelf());
    Frames(4);
    EXPECT_FALSE(shown->ActiveSelf());
    Frames(2);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hiddenByTemplate->ActiveSelf());
}

TEST_F(DelayOrOnDisableTest, UnitsHigherOnTheMapGetSmallerDepths) {
    GameObject* layer = scene->CreateObject("layer");
    auto* sort = layer->AddComponent<SceneSortLayer>();
    std::vector<GameObject*> units;
    for (float y : {5.f, 2.f, 9.f}) {
        units.push_back(scene->CreateObject("unit"));
        units.back()->SetPosition({1.f, y, 0.f});
        sort->AddObject(units.back());
    }
    // Depths start at 1 and grow by 0.5 down the map: y 9 gets 1.0, y 5 gets 1.5 and y 2 gets 2.0.
    EXPECT_FLOAT_EQ(units[2]->Position().z, 1.0f);
    EXPECT_FLOAT_EQ(units[0]->Position().z, 1.5f);
    EXPECT_FLOAT_EQ(units[1]->Position().z, 2.0f);
    EXPECT_FLOAT_EQ(units[1]->Position().x, 1.f);

    units[2]->SetPosition({1.f, 0.f, 0.f}); // moved down, then a stranger is removed
    GameObject* stranger = scene->CreateObject("stranger");
    // Removing an object that was never added still sorts the rest again, now by y 5, 2 and 0.
    sort->RemoveObject(stranger);
    EXPECT_FLOAT_EQ(units[0]->Position().z, 1.0f);
    EXPECT_FLOAT_EQ(units[1]->Position().z, 1.5f);
    EXPECT_FLOAT_EQ(units[2]->Position().z, 2.0f);
}

} // namespace
} // namespace EffectsTest
