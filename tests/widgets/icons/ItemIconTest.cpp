/*
 * Checks how an item icon builds and swaps its parts as items come and go: the content chosen by
 * style, the selection mark, the signet effect, copied tweens, the collider and the press
 * handlers. The fixture keeps inactive templates in a scene, and the icon copies them on demand,
 * so tests compare pointers and count copies to tell a new part from a reused one. Asset loading
 * is stubbed out through a shared hook that is cleared after each test. The last two tests cover a
 * magic box cell and the check mark by themselves.
 */
#include "widgets/icons/ItemIcon.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/util/GrayScale.h"
#include "widgets/controls/PressControls.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/CountedContents.h"
#include "widgets/icons/ItemSelect.h"
#include "widgets/icons/MagicBoxIcon.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using namespace Testing;
using Engine::GameObject;
using Engine::UISprite;

// Copies the requested id into the key, so a test can read back which id the icon parsed from its
// text.
struct FakeFactory : ItemFactory {
    std::shared_ptr<Item> MakeItem(std::uint32_t id) override {
        auto item = std::make_shared<FakeItem>();
        item->key = id;
        return item;
    }
};

class ItemIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The stub takes each request and drops its callback, so sprite names can be checked
        // without any asset being loaded.
        Vek::Engine::UIAssetLoad::Hook() = [](const std::string&, bool, Core::LoadCallback) {};
        templates = GameObject::Create("templates");
        // An inactive parent keeps every template below it inactive in the hierarchy, so the
        // templates do not take part in the scene themselves.
        templates->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto* root = GameObject::Create("content" + std::to_string(i), templates);
            auto* content = root->AddComponent<StackableContent>();
            content->border = GameObject::Create("border", root)->AddComponent<UISprite>();
            content->count = GameObject::Create("count", root)->AddComponent<Engine::UILabel>();
            contentTemplates.push_back(content);
        }
        auto* selectRoot = GameObject::Create("select", templates);
        auto* select = selectRoot->AddComponent<NormalItemSelect>();
        select->widget = GameObject::Create("frame", selectRoot)->AddComponent<UISprite>();
        selectTemplate = select;
    }
    // The hook is reached through a static call and outlives the fixture, so a stub left in place
    // would leak into later tests.
    void TearDown() override { Vek::Engine::UIAssetLoad::Hook() = nullptr; }

    // Builds an icon with one selection style and three content styles. The object stays inactive
    // until the fields are set, because activation is what builds the first parts from them. An
    // underStyle of 2 selects the floor sprite that ends in BG2.
    ItemIcon* MakeIcon(int underStyle = 2) {
        auto* object = GameObject::Create("icon");
        object->SetActive(false);
        auto* floor = object->AddComponent<UISprite>();
        floor->SetDimensions(90, 90);
        // Base for the draw order: later checks expect the content border at 11 and the selection
        // frame at 15, which is 1 and 5 above the floor.
        floor->depth(10);
        auto* icon = object->AddComponent<ItemIcon>();
        icon->floor = floor;
        icon->underStyle = underStyle;
        icon->contents = contentTemplates;
        icon->selects = {selectTemplate};
        icon->itemFactory = &factory;
        object->SetActive(true); // creation step runs with the template fields set
        return icon;
    }
    // Passing nullopt gives an item without a type row, which is a different case from style 0
    // even where both end up with the same content.
    static std::shared_ptr<FakeItem> ItemOfStyle(std::optional<int> style) {
        auto item = std::make_shared<FakeItem>();
        item->style = style;
        return item;
    }
    static const std::string& FloorSprite(const ItemIcon* icon) {
        return static_cast<const UISprite*>(icon->floor)->spriteName;
    }
    static int ContentCopies(const ItemIcon* icon) {
        // The argument true includes inactive children, so parts that were made earlier and are
        // now hidden are counted too.
        return int(icon->GetGameObject()->GetComponentsInChildren<BaseItemContent>(true).size());
    }

    std::unique_ptr<Engine::Scene> scene;
    GameObject* templates = nullptr;
    std::vector<BaseItemContent*> contentTemplates;
    BaseItemSelect* selectTemplate = nullptr;
    FakeFactory factory;
};

TEST_F(ItemIconTest, StyleFallbackAndLazyParts) {
    auto* icon = MakeIcon();
    EXPECT_EQ(FloorSprite(icon), "T_ItemIcon_UnderBG2");
    EXPECT_EQ(ContentCopies(icon), 0) << "nothing is made before an item is shown";

    // Valid styles are 0 to 2 here, so 3 is the first value out of range.
    icon->MItem(ItemOfStyle(3)); // past the three templates: style 0
    BaseItemContent* first = icon->CurrentContent();
    ASSERT_NE(first, nullptr);
    // Only the start of the name is compared, so the check holds if the copy's name has something
    // added to the template's.
    EXPECT_EQ(first->GetGameObject()->Name().rfind("content0", 0), 0u) << first->GetGameObject()->Name();
    EXPECT_EQ(FloorSprite(icon), "NONE");
    EXPECT_EQ(first->border->depth(), 11);

    icon->MItem(ItemOfStyle(1));
    BaseItemContent* second = icon->CurrentContent();
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->Source(), nullptr) << "the old part lets go of its item";

    icon->MItem(ItemOfStyle(std::nullopt)); // no type row: style 0, reused
    EXPECT_EQ(icon->CurrentContent(), first);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    // Three items were shown but two copies exist: style 0 was made once and served twice, and
    // style 1 is hidden but kept.
    EXPECT_EQ(ContentCopies(icon), 2);
}

TEST_F(ItemIconTest, SignetEffectFollowsTheEquipmentItsSwitchAndTheContent) {
    GameObject* fxTemplate = GameObject::Create("fx_signet", templates);
    fxTemplate->AddComponent<Widgets::SetRenderQueue>();
    // The panel sits on the parent window and not on the icon, so the effect's render queue has to
    // find it further up the hierarchy.
    GameObject* window = GameObject::Create("window");
    auto* panel = window->AddComponent<Engine::UIPanel>();
    auto* icon = MakeIcon();
    icon->GetGameObject()->SetParent(window);
    // Moved off the origin so that an effect left at its template's position would fail the
    // position check below.
    icon->GetGameObject()->SetPosition({30.f, 40.f, 0.f});
    // A static loader stands in for asset loading: it knows one name and returns null for the
    // rest, which the "missing" case relies on. It captures a template owned by this scene, so it
    // must be cleared before the test ends.
    ItemIcon::loadTemplate = [fxTemplate](const std::string& name) {
        return name == "fx_signet" ? fxTemplate : nullptr;
    };
    auto equipment = std::make_shared<FakeEquipment>();
    equipment->signet = 2;
    equipment->signetFx = "fx_signet";

    icon->MItem(equipment);
    EXPECT_EQ(icon->Signet(), nullptr) << "signetShow is off";
    icon->signetShow(true); // re-runs ItemSet at once
    GameObject* effect = icon->Signet();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->Parent(), icon->GetGameObject());
    EXPECT_EQ(effect->Position(), (Engine::Vector3{30.f, 40.f, 0.f}));
    auto* queue = effect->GetComponent<Widgets::SetRenderQueue>();
    EXPECT_EQ(queue->mPanel, panel);
    EXPECT_EQ(queue->gapToPanel, 12);
    EXPECT_EQ(queue->renderQueue, 3000);

    // The effect is hidden and shown again with the content. The same pointer is checked both
    // times, so it is not rebuilt in between.
    icon->ContentEnabled(false);
    EXPECT_FALSE(effect->ActiveSelf());
    icon->ContentEnabled(true);
    EXPECT_TRUE(effect->ActiveSelf());

    struct Case {
        int level;
        std::string fx;
    };
    // Level 0 makes none; a template that does not load is skipped, the item still shows.
    for (const Case& c : {Case{0, "fx_signet"}, Case{3, "missing"}}) {
        auto other = std::make_shared<FakeEquipment>();
        other->signet = c.level;
        other->signetFx = c.fx;
        icon->MItem(other);
        EXPECT_EQ(icon->Signet(), nullptr) << c.fx;
        EXPECT_EQ(icon->CurrentContent()->Source(), other);
    }
    icon->MItem(equipment);
    ASSERT_NE(icon->Signet(), nullptr);
    // A Ref is taken because the icon is about to drop the effect. No frame runs before the check,
    // so the object can still be asked for its state.
    Engine::Ref<GameObject> made = icon->Signet();
    icon->MItem(nullptr);
    EXPECT_EQ(icon->Signet(), nullptr);
    EXPECT_FALSE(made->ActiveSelf()); // hidden now, freed at the end of the frame
    ItemIcon::loadTemplate = nullptr;
}

TEST_F(ItemIconTest, TweensOfOneGroupAreCopiedOntoAPartUntilTheNextItem) {
    auto* icon = MakeIcon();
    icon->MItem(ItemOfStyle(0));
    GameObject* self = icon->GetGameObject();
    auto* pulse = self->AddComponent<Engine::TweenScale>();
    // Group 2 is the one copied later. The alpha tween below is put in group 1, so copying every
    // tween regardless of group would be caught.
    pulse->tweenGroup = 2;
    pulse->to = {1.2f, 1.2f, 1.f};
    // Disabled so that the source tween does not scale the icon itself.
    pulse->SetEnabled(false);
    self->AddComponent<Engine::TweenAlpha>()->tweenGroup = 1;
    GameObject* border = icon->GetPart(ItemContentPart::Border);
    ASSERT_NE(border, nullptr);

    // Copies the matching tweens onto the border and adds a player aimed at the border, so the
    // part is animated rather than the whole icon.
    icon->TweenToContent(ItemContentPart::Border, 2);
    auto* copy = border->GetComponent<Engine::TweenScale>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->to, pulse->to);
    EXPECT_EQ(border->GetComponent<Engine::TweenAlpha>(), nullptr) << "other groups stay";
    auto* play = border->GetComponent<Engine::UIPlayTween>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->tweenTarget.Get(), border);
    EXPECT_TRUE(play->resetOnPlay);

    icon->TweenToContent(ItemContentPart::Assem, 2);  // the content has no such part: nothing
    icon->TweenToContent(ItemContentPart::Border, 7); // no tween of that group: no player
    // Still the one player from the first call, so neither of the two calls above added another.
    EXPECT_EQ(border->GetComponents<Engine::UIPlayTween>().size(), 1u);

    // The border belongs to a content that is reused for the same style, so the copied tween and
    // its player must be removed or they would carry over to the next item.
    icon->MItem(ItemOfStyle(0));
    EXPECT_EQ(border->GetComponent<Engine::TweenScale>(), nullptr);
    EXPECT_EQ(border->GetComponent<Engine::UIPlayTween>(), nullptr);
}

TEST_F(ItemIconTest, ClearingItemRestoresFloorOnlyAfterAnItem) {
    auto* icon = MakeIcon(9); // past the under-background list: style 0
    EXPECT_EQ(FloorSprite(icon), "T_ItemIcon_UnderBG0");
    // A marker value: if clearing an icon without an item reset the floor, this name would be
    // overwritten.
    static_cast<UISprite*>(icon->floor)->spriteName = "custom";
    icon->MItem(nullptr);
    EXPECT_EQ(FloorSprite(icon), "custom") << "an icon that never showed an item is left alone";

    // Showing an item changes the floor, so the clear that follows has something to undo: it drops
    // the content and puts the style 0 background back over "custom".
    icon->MItem(ItemOfStyle(0));
    BaseItemContent* part = icon->CurrentContent();
    icon->MItem(nullptr);
    EXPECT_EQ(icon->CurrentContent(), nullptr);
    EXPECT_FALSE(part->GetGameObject()->ActiveSelf());
    EXPECT_EQ(FloorSprite(icon), "T_ItemIcon_UnderBG0");
}

// The collider on the icon's object follows the mouse switch and takes the floor's size; a
// grey-scale relay hears of every part the icon adds, not of a part shown again.
TEST_F(ItemIconTest, ColliderAndGreyRelayFollowTheIcon) {
    auto* object = GameObject::Create("icon");
    // Built by hand instead of with MakeIcon, because the collider and the relay must be on the
    // object before activation builds the icon's parts.
    object->SetActive(false);
    auto* floor = object->AddComponent<UISprite>();
    floor->SetDimensions(80, 70);
    auto* collider = object->AddComponent<Engine::UICollider>();
    auto* grey = object->AddComponent<Utils::GrayAssist>();
    int composed = 0;
    // Counts the relay's change reports. The fixture pointer is the key under which the callback
    // is registered.
    grey->AddChangeProc(this, [&composed] { ++composed; });
    auto* icon = object->AddComponent<ItemIcon>();
    icon->floor = floor;
    icon->contents = contentTemplates;
    icon->selects = {selectTemplate};
    object->SetActive(true);

    EXPECT_EQ(collider->size.x, 80.f);
    EXPECT_EQ(collider->size.y, 70.f);
    EXPECT_TRUE(collider->Enabled());
    icon->SetMouseEnable(false);
    EXPECT_FALSE(collider->Enabled());
    icon->SetMouseEnable(true);
    EXPECT_TRUE(collider->Enabled());
    icon->Resize(60, 60);
    EXPECT_EQ(collider->size.x, 60.f);

    const int marks = composed; // the selection mark made at initialisation
    EXPECT_EQ(marks, 1);
    icon->MItem(ItemOfStyle(1));
    icon->MItem(ItemOfStyle(2));
    icon->MItem(ItemOfStyle(1));
    // Styles 1, 2 and 1 again make two new parts, since the third item reuses the first part. The
    // count goes from 1 to 3.
    EXPECT_EQ(composed, marks + 2);
}

TEST_F(ItemIconTest, SelectionStylesContentEnabledAndSelected) {
    auto* icon = MakeIcon();
    // Style 14 is past the three contents, so the content falls back to style 0, yet the item
    // still has a type row and the selection frame is picked from it.
    icon->MItem(ItemOfStyle(14));
    auto* mark = dynamic_cast<NormalItemSelect*>(icon->CurrentSelect());
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->GetGameObject()->ActiveSelf());
    EXPECT_EQ(mark->widget->depth(), 15);
    EXPECT_EQ(mark->widget->spriteName, "T_ItemIcon_NormalSelect2");

    // One template means index 0 is the only valid one, so 1 is refused and the current mark
    // stays.
    icon->SetSelectStyle(1); // equal to the number of templates
    EXPECT_EQ(icon->CurrentSelect(), mark);

    icon->IsSelected(true);
    EXPECT_TRUE(mark->GetGameObject()->ActiveSelf());
    icon->ContentEnabled(false);
    EXPECT_FALSE(mark->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(icon->CurrentContent()->GetGameObject()->ActiveSelf());
    icon->IsSelected(true);
    EXPECT_TRUE(mark->GetGameObject()->ActiveSelf()) << "selection does not consult the content switch";

    // The frame sprite was set by the earlier style 14 item, and an item without a type row does
    // not reset it.
    icon->MItem(ItemOfStyle(std::nullopt));
    EXPECT_EQ(mark->widget->spriteName, "T_ItemIcon_NormalSelect2") << "no type row keeps the frame";
}

TEST_F(ItemIconTest, ItemTextAcquireAndHandlers) {
    auto* icon = MakeIcon();
    // The text is an id and a count split by a comma: "301,5" asks the factory for item 301 and
    // gives it a count of 5.
    icon->setItemStr("301,5");
    ASSERT_NE(icon->MItem(), nullptr);
    EXPECT_EQ(icon->MItem()->Key(), 301u);
    EXPECT_EQ(icon->MItem()->Count(), 5);

    auto before = icon->MItem();
    // Among these are a text without a comma, an id that is not a number and a missing count. The
    // pointer comparison below shows that no new item is made for any of them.
    for (const char* bad : {"301", "x,5", "301,", ""}) icon->setItemStr(bad);
    EXPECT_EQ(icon->MItem(), before) << "bad texts leave the icon as it was";

    // The item holds 5 and 8 are asked for, so the label shows the required 8 in the colour for a
    // shortage.
    icon->SetAcquire(8);
    auto* content = static_cast<StackableContent*>(icon->CurrentContent());
    EXPECT_EQ(content->count->text(), "8");
    EXPECT_EQ(content->count->color, StackableContent::kShortColor);

    std::vector<int> calls;
    icon->AddClickHandler([&](ItemIcon* who) { calls.push_back(who == icon ? 1 : -1); });
    icon->AddClickHandler([&](ItemIcon*) { calls.push_back(2); });
    icon->HoldOnClick();
    // Handlers run in the order they were added and receive the icon itself, which the first one
    // records as 1.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(ItemIconTest, PressActionsReachHandlersOnce) {
    auto* icon = MakeIcon();
    std::vector<std::string> calls;
    icon->AddClickHandler([&](ItemIcon*) { calls.push_back("click1"); });
    icon->AddClickHandler([&](ItemIcon*) { calls.push_back("click2"); });
    icon->AddLongPressHandler([&](ItemIcon*) { calls.push_back("long"); });
    // Switched on once and off twice to show that repeated switching neither adds a second press
    // handler nor registers the callbacks again. Otherwise a press would be reported more than
    // once.
    icon->ToolTipsEnable(true);
    icon->ToolTipsEnable(false);
    icon->ToolTipsEnable(false);
    auto* handler = icon->HoldHandler();
    ASSERT_EQ(handler, icon->GetGameObject()->GetComponent<Widgets::LongPressedHandler>());
    // The handler's actions are called directly, so the test needs no real input or waiting time
    // for the long press.
    handler->OnClickHandler();
    handler->OnLongPressHandler();
    handler->OnPressUpHandler(); // tips are off: nothing to close, and no window manager anyway
    EXPECT_EQ(calls, (std::vector<std::string>{"click1", "click2", "long"}));
}

TEST_F(ItemIconTest, MagicBoxCellAddsContentsAndSelects) {
    // Records the clear and button calls in order. The chosen index is kept apart, starting at -1
    // so that an index that was never set can be told from 0.
    struct FakeBox : IMagicBoxView {
        std::vector<std::string> calls;
        int chosen = -1;
        void clearSelected() override { calls.push_back("clear"); }
        void target(int index) override { chosen = index; }
        void UpdateButton() override { calls.push_back("buttons"); }
    } box;
    auto* cell = GameObject::Create("cell")->AddComponent<MagicBoxIcon>();
    cell->contents = contentTemplates;
    cell->selected = GameObject::Create("mark", cell->GetGameObject());
    cell->selected->SetActive(false);
    cell->id = 4;
    cell->Mview(&box);
    auto item = ItemOfStyle(std::nullopt);
    // Unlike an icon, the cell does not swap or reuse contents, so two calls leave two parts side
    // by side.
    BaseItemContent* first = cell->AlterContent(9, item); // past the templates: style 0
    BaseItemContent* second = cell->AlterContent(1, item);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "each call adds a copy";
    EXPECT_EQ(first->Source(), item);

    // The cell clears the old selection, reports its own id of 4 as the target, refreshes the
    // buttons and shows its mark.
    cell->Select();
    EXPECT_EQ(box.calls, (std::vector<std::string>{"clear", "buttons"}));
    EXPECT_EQ(box.chosen, 4);
    EXPECT_TRUE(cell->selected->ActiveSelf());
}

TEST_F(ItemIconTest, CheckMarkSitsInLowerRightCorner) {
    auto* root = GameObject::Create("check");
    auto* check = root->AddComponent<CheckItemSelect>();
    check->widget = GameObject::Create("mark", root)->AddComponent<UISprite>();
    check->widget->SetDimensions(30, 30);
    check->Resize(90, 90);
    // With centred pivots, a 30 wide mark flush with the corner of a 90 wide cell would sit at 45
    // - 15 = 30 on each axis. The expected point is 10 further left and 11 further up, with y
    // negative below the centre.
    EXPECT_EQ(check->widget->GetGameObject()->LocalPosition(), (Engine::Vector3{20.f, -19.f, 0.f}));
}

} // namespace
} // namespace Vek::Module::CommonUI
