/*
 * Checks a popup that reveals a list of hidden items one after another, fading each in, and calls
 * a completion callback when the last has appeared. Tests start a run with a delay, step the clock
 * and watch which items are active. They also cover an empty list, a restart in mid-run and
 * destruction of the host, where the question is how often the callback fires.
 */
#include "widgets/effects/ObjectPopup.h"

#include "engine/ui/UIWidget.h"
#include "tests/widgets/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class ObjectPopupTest : public EffectsFixture {
protected:
    GameObject* host = scene->CreateObject("popup");
    ObjectPopup* popup = host->AddComponent<ObjectPopup>();

    // Items start inactive, so an active one must have been revealed by the popup. The widget
    // carries the alpha that the fade changes.
    std::vector<GameObject*> Items(int count) {
        std::vector<GameObject*> items;
        for (int i = 0; i < count; ++i) {
            GameObject* item = scene->CreateObject("item" + std::to_string(i));
            item->AddComponent<UIWidget>();
            item->SetActive(false);
            items.push_back(item);
        }
        return items;
    }
};

TEST_F(ObjectPopupTest, PopsInOneByOneAndCompletesOnceWithTheLast) {
    const auto items = Items(3);
    int completions = 0;
    popup->PlayingPopUp(items, [&] { ++completions; }, 0.5f);
    // Four frames reach 0.4 s of the 0.5 s delay and the fifth reaches 0.5 s, when the first item
    // appears. The second is out by 0.8 s and the third by 1.1 s.
    Frames(4, 0.1);
    EXPECT_FALSE(items[0]->ActiveSelf()); // still in the delay
    Frame(0.1);
    EXPECT_TRUE(items[0]->ActiveSelf());
    EXPECT_LT(items[0]->GetComponent<UIWidget>()->alpha(), 0.2f); // fading in from transparent
    EXPECT_FALSE(items[1]->ActiveSelf());
    Frames(3, 0.1);
    EXPECT_TRUE(items[1]->ActiveSelf());
    EXPECT_FALSE(items[2]->ActiveSelf());
    EXPECT_EQ(completions, 0);
    Frames(3, 0.1);
    EXPECT_TRUE(items[2]->ActiveSelf());
    EXPECT_EQ(completions, 1);
    // Two more seconds let the fades finish and would expose a second completion.
    Frames(20, 0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(items[0]->GetComponent<UIWidget>()->alpha(), 1.f);
}

TEST_F(ObjectPopupTest, EmptyListCompletesOnceAfterTheDelay) {
    int completions = 0;
    // With no item to trigger it, the completion still has to come, exactly once.
    popup->PlayingPopUp({}, [&] { ++completions; }, 0.2f);
    Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(ObjectPopupTest, RestartOrDestructionDropsTheEarlierCompletion) {
    int first = 0, second = 0;
    popup->PlayingPopUp(Items(2), [&] { ++first; }, 0.f);
    // Starts before any frame has run, so the first run is replaced whole and its callback is
    // lost, not called early.
    popup->PlayingPopUp(Items(1), [&] { ++second; }, 0.f);
    Frames(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    int dropped = 0;
    popup->PlayingPopUp(Items(2), [&] { ++dropped; }, 0.5f);
    // Host and popup are dangling pointers from here on and must not be used again.
    Vek::Engine::Object::DestroyImmediate(host);
    Frames(10);
    EXPECT_EQ(dropped, 0);
}

} // namespace
} // namespace EffectsTest
