// The intro of the item-get window and the bag's gained-items strip: its icons, made
// from its template and reused, centred in a row on a background that grows with it.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "items/core/ItemGetForePlay.h"
#include "items/core/ItemGetPanel.h"
#include "widgets/icons/ItemIcon.h"

#include <set>

namespace Vek::Module::Inventory::Testing {
namespace {

// Plays the item-get intro on a virtual clock and fills the gained-items strip, both from items
// made by the fixture. `Play` lays its effects on a grid and lights them one after another as
// frames pass, then calls `OnComplete` once. The strip needs no time: `Begin` starts a round,
// `Add` takes one item and `Done` places the icons and sizes the background. Both keep the objects
// they have made and switch surplus ones off, so the tests count active objects apart from
// existing ones.
class ItemGetForePlayTest : public ItemFixture {
protected:
    ItemGetForePlayTest() {
        // The virtual clock comes before the scene, so no frame ever runs on real time.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* node = Engine::GameObject::Create("ForePlay");
        Engine::GameObject::Create("Effect", node)->AddComponent<Engine::UIWidget>();
        forplay = node->AddComponent<ItemGetForePlay>();
        // Five columns by two rows give ten cells, the most that one play can light.
        forplay->columns = 5;
        forplay->rows = 2;
        forplay->paddingX = 20;
        forplay->paddingY = 20;
        // Icon size plus padding makes a step of 110 from one cell to the next.
        forplay->iconWidth = forplay->iconHeight = 90;
        forplay->delay = 0.1f;
        forplay->timespan = 0.1f;
        forplay->backwing = 0.5f;
        // The callback writes to this fixture, whose destructor ends the scene while `completed`
        // still exists.
        forplay->OnComplete = [this] { ++completed; };
    }
    ~ItemGetForePlayTest() override { scene.reset(); }
    std::vector<ItemPtr> Items(int n) {
        std::vector<ItemPtr> items;
        // Counts run from 1 upwards, so items of the same kind can be told apart by their count.
        for (int i = 0; i < n; ++i) items.push_back(factory.MakeItem(kBread, i + 1));
        return items;
    }
    void Seconds(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    int Lit() const {
        int lit = 0;
        // Effects stay in `Anims()` when they are hidden, so its size says nothing about how many
        // are lit.
        for (Engine::GameObject* anim : forplay->Anims()) lit += anim->ActiveSelf() ? 1 : 0;
        return lit;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    ItemGetForePlay* forplay = nullptr;
    int completed = 0;
};

TEST_F(ItemGetForePlayTest, ThreeItemsLightThreeCellsCentredInOneRow) {
    forplay->Play(Items(3));
    Seconds(1.0);
    ASSERT_EQ(forplay->Anims().size(), 3u);
    // A short row is centred on the cells it uses: (i - 1) * 110 for three items, not the places
    // of a five-column row.
    const float xs[] = {-110.f, 0.f, 110.f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(forplay->Anims()[static_cast<std::size_t>(i)]->LocalPosition().x, xs[i]);
        EXPECT_EQ(forplay->Anims()[static_cast<std::size_t>(i)]->LocalPosition().y, 10.f);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(forplay->isPlaying());
}

TEST_F(ItemGetForePlayTest, TwelveItemsLightTheTenCellsOfTheGridEachOnceInRandomOrder) {
    forplay->mode = SeqMode::Random;
    forplay->Play(Items(12));
    // Three frames make 0.05 seconds, half of the 0.1 delay.
    Seconds(0.05);
    EXPECT_EQ(Lit(), 0) << "nothing before the delay";
    Seconds(2.0);
    EXPECT_EQ(Lit(), 10);
    // Equal positions fall together in the set, so a size of ten proves that the random order used
    // no cell twice.
    std::set<std::pair<float, float>> places;
    for (Engine::GameObject* anim : forplay->Anims())
        places.emplace(anim->LocalPosition().x, anim->LocalPosition().y);
    EXPECT_EQ(places.size(), 10u) << "every cell exactly once";
    EXPECT_EQ(forplay->Items().size(), 12u) << "the list afterwards shows all twelve";
    // No frame runs after this call, so `Play` itself must hide the ten lit effects.
    forplay->Play(Items(2));
    EXPECT_EQ(Lit(), 0) << "a new play hides the last one first";
    EXPECT_EQ(forplay->Anims().size(), 10u) << "effects are reused";
}

TEST(ItemGetPanelTest, TheStripCentresItsIconsAndGrowsItsBackground) {
    EXPECT_EQ(ItemGetPanel::IconX(0, 1), 0);
    EXPECT_EQ(ItemGetPanel::BackgroundWidth(1), 300);
    // Icons stand 116 apart around the middle: (i - 1.5) * 116 gives -174 for the first of four.
    const int xs[] = {-174, -58, 58, 174};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ItemGetPanel::IconX(i, 4), xs[i]);
    // The width is 116 per icon plus 120, here 464 + 120, but never below 300; one icon would need
    // just 236 and none 120.
    EXPECT_EQ(ItemGetPanel::BackgroundWidth(4), 584);
    EXPECT_EQ(ItemGetPanel::BackgroundWidth(0), 300);
}

TEST_F(ItemGetForePlayTest, TheStripShowsOneIconPerGainedItemAndReusesThem) {
    Engine::GameObject* node = Engine::GameObject::Create("GetPanel");
    auto* background = node->AddComponent<Engine::UISprite>();
    Engine::GameObject* icon = Engine::GameObject::Create(ItemGetPanel::kIconTemplate, node);
    // The made icons take their depth from this one: 4 on the template becomes 19 on the strip, 15
    // higher.
    icon->AddComponent<Engine::UISprite>()->depth(4);
    icon->AddComponent<CommonUI::ItemIcon>();
    auto* strip = node->AddComponent<ItemGetPanel>();
    auto shown = [strip] {
        std::vector<std::pair<float, std::int64_t>> at;
        // Each active icon is noted as its x position and its item's count, so one comparison
        // covers the order, the places and the right item in each.
        for (const auto& made : strip->Icons())
            if (made->ActiveSelf())
                at.emplace_back(made->LocalPosition().x,
                                made->GetComponent<CommonUI::ItemIcon>()->MItem()->Count());
        return at;
    };

    strip->Begin();
    for (const ItemPtr& item : Items(3)) strip->Add(item);
    strip->Done();
    EXPECT_EQ(shown(), (std::vector<std::pair<float, std::int64_t>>{{-116.f, 1}, {0.f, 2}, {116.f, 3}}));
    // Three icons need 3 * 116 + 120.
    EXPECT_EQ(background->width(), 468);
    EXPECT_FLOAT_EQ(strip->Icons()[0]->LocalPosition().y, 19.f);
    EXPECT_EQ(strip->Icons()[0]->GetComponent<Engine::UISprite>()->depth(), 19) << "raised above the strip";
    EXPECT_FALSE(icon->ActiveSelf()) << "the template itself stays hidden";

    // The calls can be chained. One item uses the first icon again, which must move from -116 to
    // the middle, while the other two are hidden and kept.
    strip->Begin().Add(Items(1).front()).Done();
    EXPECT_EQ(shown(), (std::vector<std::pair<float, std::int64_t>>{{0.f, 1}}));
    EXPECT_EQ(strip->Icons().size(), 3u) << "icons are reused";
    EXPECT_EQ(background->width(), 300);

    // A round without items must still clear the strip, or the icon of the round before would stay
    // in view.
    strip->Begin().Done();
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
