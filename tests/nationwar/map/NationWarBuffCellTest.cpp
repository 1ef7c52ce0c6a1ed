// A buff cell: none hides it, the count badge only for stacking buffs with stacks, and a
// press shows the tip with the name, the stacks of most and the description the release
// hides; the fixed list makes a cell per listed buff.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarBuffCell.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Builds a buff cell with its badge and tip out of bare game objects, feeds it a buff and reads
// the outcome from label texts and active flags. SetUp puts the objects on a virtual clock and
// runs one frame before a test touches the cell. The tests hand over a buff through source, then
// press through the object's event listener or call the tip directly. The list test builds its own
// root and clock. Both set-ups destroy their objects and then restore the system clock, because
// the clock source is shared by the whole process.
class NationWarBuffCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        object = Engine::GameObject::Create("buff");
        Engine::GameObject* badge = Engine::GameObject::Create("countGO", object);
        Engine::GameObject::Create("countLabel", badge)->AddComponent<Engine::UILabel>();
        Engine::GameObject* tip = Engine::GameObject::Create("tip", object);
        for (const char* name : {"nameLabel", "countLabel", "descriptionLabel"})
            Engine::GameObject::Create(name, tip)->AddComponent<Engine::UILabel>();
        tip->AddComponent<NationWarBuffTip>();
        // The cell goes on last, once the badge and tip it works with exist as children.
        cell = object->AddComponent<NationWarBuffCell>();
        scene.RunFrames(*clock, 1, 0.1);
    }
    void TearDown() override {
        Engine::Object::DestroyImmediate(object);
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }
    // With 0.05 per stack, 3 stacks turn [PERCENT] into 15%, while a count of 0 selects the zero
    // text instead.
    static NationWarBuffVO Buff(int maxStack, int count) {
        NationWarBuffVO buff;
        buff.config = {.id = 11,
                       .buffName = "Attack",
                       .maxStack = maxStack,
                       .uiAsset = "atk",
                       .value = 0.05f,
                       .description = "+[PERCENT] attack",
                       .zeroDescription = "No attack bonus"};
        buff.count = count;
        return buff;
    }
    std::string LabelAt(const char* path) const {
        return object->GetComponentAt<Engine::UILabel>(path)->text();
    }
    bool ShownAt(const char* path) const { return object->FindChild(path)->ActiveSelf(); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    Engine::GameObject* object = nullptr;
    NationWarBuffCell* cell = nullptr;
};

TEST_F(NationWarBuffCellTest, TheBadgeCountsOnlyStacksOfAStackingBuff) {
    EXPECT_FALSE(ShownAt("tip")) << "the tip starts hidden";
    // 3 stacks of 5 give a badge reading 3. A maximum of 1 does not stack, so its single stack
    // goes uncounted, and 0 of 5 leaves nothing to count.
    struct Case {
        int maxStack, count;
        bool badge;
    } const cases[] = {{5, 3, true}, {1, 1, false}, {5, 0, false}};
    for (const Case& c : cases) {
        NationWarBuffVO buff = Buff(c.maxStack, c.count);
        cell->source(&buff);
        EXPECT_EQ(ShownAt("countGO"), c.badge) << c.maxStack << " " << c.count;
        if (c.badge) {
            EXPECT_EQ(LabelAt("countGO/countLabel"), std::to_string(c.count));
        }
    }
    cell->source(nullptr);
    EXPECT_FALSE(object->ActiveSelf()) << "no buff, no cell";
}

TEST_F(NationWarBuffCellTest, APressShowsTheTipAndTheReleaseHidesIt) {
    NationWarBuffVO buff = Buff(5, 3);
    cell->source(&buff);
    Engine::UIEventListener::Get(object)->onPress(object, true);
    EXPECT_TRUE(ShownAt("tip"));
    EXPECT_EQ(LabelAt("tip/nameLabel"), "Attack");
    EXPECT_EQ(LabelAt("tip/countLabel"), "3/5");
    EXPECT_EQ(LabelAt("tip/descriptionLabel"), "+15% attack");
    Engine::UIEventListener::Get(object)->onPress(object, false);
    EXPECT_FALSE(ShownAt("tip"));

    // The buff is changed in place and not handed over again. The tip reads it through the pointer
    // the cell holds, so a buff has to outlive its use by the cell.
    buff.count = 0;
    cell->ShowTip();
    EXPECT_EQ(LabelAt("tip/descriptionLabel"), "No attack bonus");
}

// One cell stands ready for two buffs, so the list has to add the second. Going back to one buff
// hides that cell but keeps it in the list.
TEST(NationWarBuffListTest, AListedBuffGetsACellAndSurplusCellsHide) {
    const auto clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    Engine::GameObject* root = Engine::GameObject::Create("buffs");
    Engine::GameObject::Create("buff", root)->AddComponent<NationWarBuffCell>();
    auto* list = root->AddComponent<NationWarBuffList>();
    NationWarBuffVO first, second;
    list->source({&first, &second});
    scene.RunFrames(*clock, 1, 0.1);
    ASSERT_EQ(list->cells.size(), 2u);
    // Comparing addresses shows that the cell points at the caller's own record and not at a copy.
    EXPECT_EQ(list->cells[1]->source(), &second);
    list->source({&first});
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_FALSE(list->cells[1]->GetGameObject()->ActiveSelf());
    Engine::Object::DestroyImmediate(root);
    Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
}

} // namespace
} // namespace Vek::Module::NationWar
