// The shipped icons draw their items: an icon of a shipped window, whose template names no
// content parts, takes the shared template's part of the item's icon style and shows the
// item's picture, its quality frame from the icon sheet and the marks of its kind.

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/ShippedWindows.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/CountedContents.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemIconTemplates.h"
#include "widgets/icons/ItemIncomeList.h"
#include "widgets/icons/ItemSelect.h"
#include "widgets/icons/MagicBoxIcon.h"
#include "widgets/icons/MarkedContents.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;
using Testing::FakeEquipment;
using Testing::FakeHorse;
using Testing::FakeItem;

// Gives each test the two shipped templates it builds on, the shared content parts and the bag
// with its icon template, plus an empty window object to hold the live copies. Loads are only
// recorded by name, so the tests check which picture was asked for and not its pixels.
class ShippedIconContentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        RegisterItemIconTemplates();
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback) {
            requested.push_back(name);
        };
        std::string error;
        shared =
            UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("ItemIconContents"), &error);
        ASSERT_NE(shared, nullptr) << error;
        // Only the shared contents template can be loaded by name here. Any other name gives null,
        // so an icon cannot quietly draw its parts from somewhere else.
        ItemIcon::loadTemplate = [this](const std::string& name) {
            return name == ItemIcon::kContentsTemplate ? shared : nullptr;
        };
        bag = UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("ItemPack"), &error);
        ASSERT_NE(bag, nullptr) << error;
        window = GameObject::Create("window");
    }
    void TearDown() override {
        // Both static hooks capture this fixture, so they are cleared first, before the templates
        // they could hand out are destroyed.
        ItemIcon::loadTemplate = nullptr;
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        // The checks for null are needed because TearDown also runs when an assertion in SetUp has
        // failed, and then the later objects were never made.
        if (window) Engine::Object::DestroyImmediate(window);
        if (bag) Engine::Object::DestroyImmediate(bag);
        if (shared) Engine::Object::DestroyImmediate(shared);
    }

    // A copy of the bag's icon template, live.
    ItemIcon* BagIcon() {
        auto* iconTemplate = bag->GetComponentAt<ItemIcon>("IconTemplate");
        // ASSERT_NE returns without a value and cannot be used in a function that returns a
        // pointer, hence the expectation followed by an explicit return.
        EXPECT_NE(iconTemplate, nullptr);
        if (!iconTemplate) return nullptr;
        // The copy is a child of the window, so destroying the window in TearDown removes it too.
        GameObject* copy = Engine::Object::Instantiate(*iconTemplate->GetGameObject(), window);
        copy->SetActive(true);
        return copy->GetComponent<ItemIcon>();
    }
    static const Engine::UISprite* Frame(const BaseItemContent& content) { return content.border; }

    std::unique_ptr<Engine::Scene> scene;
    GameObject* shared = nullptr;
    GameObject* bag = nullptr;
    GameObject* window = nullptr;
    std::vector<std::string> requested;
};

// One row of the test below: how to make the item, which content class must draw it, the frame
// sprite expected for its colour, and a check of the marks particular to that kind.
struct ShownItem {
    const char* what;
    std::function<std::shared_ptr<FakeItem>()> make;
    std::function<bool(const BaseItemContent&)> isKind;
    const char* frame;
    // The label or the first star checked, and what it shows.
    std::function<void(const BaseItemContent&)> marks;
};

TEST_F(ShippedIconContentsTest, EveryKindShowsItsPictureFrameAndMarks) {
    const ShownItem items[] = {
        {"goods, style 0",
         [] {
             auto item = std::make_shared<FakeItem>();
             // The colour picks the frame, so 3 leads to T_ItemIcon_BG3, and the count of 12
             // appears as plain text.
             item->style = 0, item->color = 3, item->count = 12, item->asset = "Icon/Item/501";
             return item;
         },
         [](const BaseItemContent& c) { return dynamic_cast<const StackableContent*>(&c) != nullptr; },
         "T_ItemIcon_BG3",
         [](const BaseItemContent& c) {
             const auto* count = static_cast<const StackableContent&>(c).count;
             ASSERT_NE(count, nullptr);
             EXPECT_EQ(count->text(), "12");
             EXPECT_TRUE(count->GetGameObject()->ActiveInHierarchy());
         }},
        {"equipment, style 1",
         [] {
             auto item = std::make_shared<FakeEquipment>();
             // An enhancement of 3 is shown with a plus sign, as "+3", and colour 5 gives frame 5.
             item->style = 1, item->color = 5, item->enhance = 3, item->asset = "Icon/Equip/1";
             return item;
         },
         [](const BaseItemContent& c) { return dynamic_cast<const EquipmentContent*>(&c) != nullptr; },
         "T_ItemIcon_BG5",
         [](const BaseItemContent& c) {
             const auto* enhance = static_cast<const EquipmentContent&>(c).enhance;
             ASSERT_NE(enhance, nullptr);
             EXPECT_EQ(enhance->text(), "+3");
             EXPECT_TRUE(enhance->GetGameObject()->ActiveInHierarchy());
         }},
        {"horse, style 8",
         [] {
             auto item = std::make_shared<FakeHorse>();
             item->style = 8, item->color = 6, item->stars = 2, item->asset = "Icon/Horse/1";
             return item;
         },
         [](const BaseItemContent& c) { return dynamic_cast<const HorseContent*>(&c) != nullptr; },
         "T_ItemIcon_BG6",
         [](const BaseItemContent& c) {
             const auto& stars = static_cast<const StarContent&>(c).stars;
             // Index 2 is read below, so at least three stars must exist even though the horse has
             // only two.
             ASSERT_GE(stars.size(), 3u);
             // With two stars, indexes 0 and 1 are lit and index 2 is off. The 6 in the star's
             // sprite name goes with the item's colour, not with the number of stars.
             EXPECT_TRUE(stars[1]->GetGameObject()->ActiveSelf());
             EXPECT_FALSE(stars[2]->GetGameObject()->ActiveSelf());
             EXPECT_EQ(stars[0]->spriteName, "T_ItemIcon_Star6");
         }},
    };
    for (const ShownItem& shown : items) {
        SCOPED_TRACE(shown.what);
        ItemIcon* icon = BagIcon();
        ASSERT_NE(icon, nullptr);
        auto item = shown.make();
        // Setting the item makes the icon choose the content part for the item's style, fill it
        // and request the picture, all before the call returns. No frame is run before the checks.
        icon->MItem(item);
        const BaseItemContent* content = icon->CurrentContent();
        ASSERT_NE(content, nullptr) << "the icon draws only its floor";
        EXPECT_TRUE(shown.isKind(*content));
        EXPECT_TRUE(content->GetGameObject()->ActiveInHierarchy());
        ASSERT_NE(content->icon, nullptr);
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // requested.
        ASSERT_FALSE(requested.empty());
        EXPECT_EQ(requested.back(), item->asset) << "the picture is loaded by the item's asset name";
        ASSERT_NE(Frame(*content), nullptr);
        EXPECT_EQ(Frame(*content)->spriteName, shown.frame);
        // A missing atlas is compared as an empty name, which fails the check instead of reading
        // through a null pointer.
        EXPECT_EQ(Frame(*content)->atlas ? Frame(*content)->atlas->name : "", "ItemIconAtlas");
        // Drawn above the floor, scaled from 90 units to the bag's icon.
        ASSERT_EQ(icon->floor, icon->GetComponent<Engine::UIWidget>())
            << "the template's widget is the floor";
        // The picture must lie above the floor widget, or the floor would cover it.
        EXPECT_GT(content->icon->depth(), icon->floor->depth());
        EXPECT_FLOAT_EQ(content->icon->GetGameObject()->LocalScale().x, float(icon->Width()) / 90.f);
        // Each row's own check runs last, once the content is known to exist.
        shown.marks(*content);
    }
}

TEST_F(ShippedIconContentsTest, AnIconTakesTheSharedSelectionMarks) {
    ItemIcon* icon = BagIcon();
    ASSERT_NE(icon, nullptr);
    auto item = std::make_shared<FakeItem>();
    item->style = 0;
    icon->MItem(item);
    // Selecting the icon brings up its mark straight away, here the normal one for style 0.
    icon->IsSelected(true);
    const auto* mark = dynamic_cast<const NormalItemSelect*>(icon->CurrentSelect());
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(mark->widget, nullptr);
    EXPECT_TRUE(mark->GetGameObject()->ActiveSelf());
    EXPECT_EQ(mark->widget->spriteName, "T_ItemIcon_NormalSelect0");
    // Changing the style while the icon is selected swaps the mark for one of another class,
    // without selecting the icon again.
    icon->SetSelectStyle(1);
    EXPECT_NE(dynamic_cast<const CheckItemSelect*>(icon->CurrentSelect()), nullptr);
}

// A magic box cell names no content parts of its own and draws its candidate with the shared ones.
TEST_F(ShippedIconContentsTest, AMagicBoxCellDrawsItsCandidateWithTheSharedParts) {
    GameObject* node = GameObject::Create("Candidate0", window);
    auto* floor = node->AddComponent<Engine::UISprite>();
    // The size is set before the cell gets its item because the content is scaled to it: 136 / 90
    // is about 1.51. The depth of 4 is the one the picture has to exceed.
    floor->width(136), floor->height(136), floor->depth(4);
    auto* cell = node->AddComponent<MagicBoxIcon>();
    auto item = std::make_shared<FakeItem>();
    item->style = 0, item->color = 4, item->count = 2, item->asset = "Icon/Item/502";
    // AlterContent returns the content it has just filled, so the item, the picture request and
    // the frame can be checked without a frame being run.
    const BaseItemContent* content = cell->AlterContent(0, item);
    ASSERT_NE(content, nullptr) << "the cell shows only its name";
    EXPECT_EQ(content->Source(), item);
    EXPECT_TRUE(content->GetGameObject()->ActiveInHierarchy());
    ASSERT_FALSE(requested.empty());
    EXPECT_EQ(requested.back(), item->asset);
    ASSERT_NE(Frame(*content), nullptr);
    EXPECT_EQ(Frame(*content)->spriteName, "T_ItemIcon_BG4");
    ASSERT_NE(content->icon, nullptr);
    EXPECT_GT(content->icon->depth(), floor->depth()) << "drawn over the cell";
    EXPECT_FLOAT_EQ(content->icon->GetGameObject()->LocalScale().x, 136.f / 90.f);
}

// The reward window's list takes its grid from its template and copies its icon template.
TEST_F(ShippedIconContentsTest, TheRewardListMakesItsIconsFromItsTemplate) {
    std::string error;
    GameObject* rewards =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("ItemGetView"), &error);
    ASSERT_NE(rewards, nullptr) << error;
    auto* listTemplate = rewards->GetComponentAt<ItemIncomeList>("IncomeList");
    ASSERT_NE(listTemplate, nullptr);
    GameObject* copy = Engine::Object::Instantiate(*listTemplate->GetGameObject(), window);
    // The template goes away as soon as it has been copied, so the list must work from its own
    // copies from here on.
    Engine::Object::DestroyImmediate(rewards);
    copy->SetActive(true);
    auto* list = copy->GetComponent<ItemIncomeList>();
    // The test sets neither of these values: 5 columns and 80 units come from the shipped template
    // and have to survive the copying.
    EXPECT_EQ(list->columns, 5);
    EXPECT_EQ(list->iconWidth, 80);

    std::vector<std::shared_ptr<Item>> won;
    // The better item comes first on purpose. The list has to reorder them, so colour 2 ends up in
    // front of colour 4.
    for (int color : {4, 2}) {
        auto item = std::make_shared<FakeItem>();
        item->style = 0, item->color = color, item->count = 3;
        won.push_back(item);
    }
    list->Income(won);
    ASSERT_EQ(list->Icons().size(), 2u);
    for (ItemIcon* icon : list->Icons()) {
        // The icons are switched on before their contents are checked, so the test does not depend
        // on whether the list has already revealed them.
        icon->GetGameObject()->SetActive(true);
        ASSERT_NE(icon->CurrentContent(), nullptr);
        EXPECT_EQ(icon->Width(), 80);
        // Icons sit one step above the list's own depth, so 80 wide copies keep their place in the
        // window's drawing order wherever the list is put.
        EXPECT_EQ(icon->floor->depth(), list->depth + 1);
    }
    EXPECT_EQ(list->Icons()[0]->CurrentContent()->border->spriteName, "T_ItemIcon_BG2")
        << "lowest quality first";
}

} // namespace
} // namespace Vek::Module::CommonUI
