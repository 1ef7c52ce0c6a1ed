// The accessory tempering window's cost items and buttons: of three cost items only the
// held one is a candidate and, the last held, is chosen and sent as the temper's type;
// with none held the first shows greyed and a temper is refused with message 5; a
// pending roll leaves the temper button only once all five slots are filled.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "items/accessories/AccessoryItem.h"
#include "items/accessories/AccessoryModel.h"
#include "items/equipwin/AccessoryTemperedView.h"
#include "items/equipwin/EquipServices.h"
#include "proto/C_Accessory_Refine_0x13A.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// The ring's item id is also the key of its row in the constants below, and the hero's uid is what
// a sent temper must name.
constexpr std::uint32_t kRingId = 16901, kRingHero = 7001;
// An HP bonus of 12 (attribute 3, value 120).
constexpr std::uint32_t kHpRefine = 3 | 120 << 7;

// Runs the real view on a bare window, with services that log refusals and a constants table
// holding just the ring's cost items.
class AccessoryTemperedViewTest : public ItemFixture {
protected:
    AccessoryTemperedViewTest() {
        std::vector<PB::ConstVarsConfig> rows;
        // The ring's cost items: the coin, the wine and the pass, in that order.
        rows.push_back(Core::Testing::Const(1701, {}, {"16901,20002,502,504"}));
        const auto bundle = Core::Testing::BundleBuilder().Table("const_vars", rows).Asset();
        // Answers at once within the call, so the constants are loaded when Initialize returns and
        // the view never meets an empty table.
        constants.assetLoader = [bundle](const std::string& name, bool, auto callback) {
            callback(name, bundle);
        };
        constants.Initialize();
        accessories.pm = &pm;
        accessories.configManager = &constants;
        services.items = &model;
        services.accessoryModel = &accessories;
        services.showMessage = [this](int id) { refusals.push_back(id); };
        // The services are reached through one static pointer, which therefore has to be set
        // before a view is opened.
        EquipServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        ring->data = {.uid = kRingHero, .itemId = kRingId, .position = 1, .enhance = 1};
    }
    ~AccessoryTemperedViewTest() override {
        // The scene goes first, so its views are destroyed while the services are still there. The
        // static pointer is cleared afterwards, or it would point at a destroyed fixture in the
        // next test.
        scene.reset();
        EquipServices::current = nullptr;
    }
    // Creates the named child parts before the view is added and given its ring. SelectGrayItem
    // also needs a sprite, because the greyed cost item is shown through it.
    AccessoryTemperedView* Open() {
        Engine::GameObject* window = Engine::GameObject::Create("AccessoryTempered");
        for (const char* part :
             {"BtnTemper", "BtnReplace", "BtnSelectCost", "RNonLabel", "RPropObj", "LPropObj", "LNonLabel"})
            Engine::GameObject::Create(part, window);
        Engine::GameObject::Create("SelectGrayItem", window)->AddComponent<Engine::UISprite>();
        auto* view = window->AddComponent<AccessoryTemperedView>();
        view->Source(ring);
        return view;
    }
    // The child is followed without a null check, so the name must be one of those Open creates.
    bool Shown(const AccessoryTemperedView& view, const char* part) const {
        return view.GetGameObject()->FindChild(part)->ActiveSelf();
    }
    // An item word has the id in the low 16 bits and the count above. The count is widened before
    // the shift so that its upper bits are kept.
    static std::uint64_t Held(std::uint32_t id, std::int64_t count) {
        return id | static_cast<std::uint64_t>(count) << 16;
    }

    Core::ConfigManager constants;
    AccessoryModel accessories;
    EquipServices services;
    std::vector<int> refusals;
    std::shared_ptr<AccessoryItem> ring = std::make_shared<AccessoryItem>();
    std::unique_ptr<Engine::Scene> scene;
};

// The candidates keep the places of the configured list and hold null where the player has none.
// With only the wine held, its place 1 is the chosen index and goes out as the type.
TEST_F(AccessoryTemperedViewTest, OnlyTheHeldCostItemIsACandidateAndGoesAsTheTempersType) {
    model.OnItemList(List(1, {Held(kWine, 2)}));
    AccessoryTemperedView* view = Open();
    const auto& costs = view->CostItems();
    ASSERT_EQ(costs.size(), 3u);
    EXPECT_EQ(costs[0], nullptr);
    ASSERT_NE(costs[1], nullptr);
    EXPECT_EQ(costs[1]->ItemId(), kWine);
    EXPECT_EQ(costs[2], nullptr);
    EXPECT_EQ(view->CostIndex(), 1);
    EXPECT_FALSE(Shown(*view, "SelectGrayItem"));
    view->ToTempered();
    const auto sent = Sent<PB::C_Accessory_Refine_0x13A>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->heroUid, kRingHero);
    // The ring's wear position, taken from its data.
    EXPECT_EQ(sent[0]->index, 1u);
    EXPECT_EQ(sent[0]->type, 1u);
    EXPECT_TRUE(refusals.empty());
}

// No item list is delivered, so all three places are empty and the index is -1. The sprite then
// falls back to the first configured item, 20002.
TEST_F(AccessoryTemperedViewTest, WithNoCostItemHeldTheFirstShowsGreyedAndATemperIsRefused) {
    AccessoryTemperedView* view = Open();
    EXPECT_EQ(view->CostIndex(), -1);
    EXPECT_TRUE(Shown(*view, "SelectGrayItem"));
    EXPECT_FALSE(Shown(*view, "BtnSelectCost"));
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<Engine::UISprite>("SelectGrayItem")->spriteName,
              "Icon/Item/20002");
    view->ToTempered();
    view->OpenCostItemView();
    // One refusal from the temper and one from opening the cost choice, both with message 5.
    EXPECT_EQ(refusals, (std::vector<int>{5, 5}));
    EXPECT_TRUE(Sent<PB::C_Accessory_Refine_0x13A>().empty());
}

TEST_F(AccessoryTemperedViewTest, APendingRollKeepsTheTemperButtonOnlyWithAllFiveSlotsFilled) {
    struct Case {
        int filled;
        bool temperShown;
    };
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        // A new ring for each pass, so that neither the filled slots nor the pending roll of the
        // first case reach the second.
        ring = std::make_shared<AccessoryItem>();
        ring->data = {.uid = kRingHero, .itemId = kRingId, .position = 1, .enhance = 1};
        // Fills the slots from 0 upwards, so slot 2, which gets the pending roll below, is filled
        // in both cases.
        for (int slot = 0; slot < c.filled; ++slot) ring->Refine(slot, kHpRefine);
        AccessoryTemperedView* view = Open();
        EXPECT_TRUE(Shown(*view, "BtnTemper")) << "nothing pending: " << c.filled;
        EXPECT_FALSE(Shown(*view, "BtnReplace"));
        // The roll arrives while the view is open. The view must follow the ring's change by
        // itself, since its source is not set again.
        ring->RefineTemp(2, kHpRefine);
        EXPECT_EQ(Shown(*view, "BtnTemper"), c.temperShown) << c.filled;
        EXPECT_TRUE(Shown(*view, "BtnReplace"));
        // With a roll pending, the attribute panel takes the place of the label that stands for
        // none.
        EXPECT_TRUE(Shown(*view, "RPropObj"));
        EXPECT_FALSE(Shown(*view, "RNonLabel"));
    }
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
