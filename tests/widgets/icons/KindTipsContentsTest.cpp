/*
 * Checks the tip layouts made for particular kinds of item: jewels, horses and hero cards. The
 * first tests build each layout by hand, feed it a fake item and compare positions and heights,
 * which the layout sums up from fixed offsets, row counts and label heights. Each layout is then
 * fed a second item or a changed one to show that pooled rows and lines are reused or hidden. The
 * last test builds the shipped window template and checks that the card and jewel layouts are
 * found and filled through the registered components and static hooks.
 */
#include "widgets/icons/KindTipsContents.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/ItemIconTemplates.h"
#include "widgets/icons/ItemTips.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

class PropJewel : public Testing::FakeJewel {
public:
    std::vector<Prop> props;
    std::vector<Prop> BaseProp() const override { return props; }
    // Three promoted properties, matched by index with the flags below, so the first is open and
    // the other two are not.
    std::vector<Prop> TotalPromotedProps() const override { return {{"a", "1"}, {"b", "2"}, {"c", "3"}}; }
    std::vector<bool> PromotedPropOpened() const override { return {true, false, false}; }
};

// Both a plain item and a hero card: the tip window handles it as an item, while the layout reads
// its figures from Stats.
class Card : public Testing::FakeItem, public HeroCardItem {
public:
    HeroCardStats Stats() const override { return {1234, "Cavalry", "S", "900", "80"}; }
};

class KindTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(KindTipsTest, JewelRowsPoolAndPromotedBlock) {
    auto* root = GameObject::Create("gemTip");
    auto* content = root->AddComponent<SoulGemTipsContent>();
    auto* rowRoot = GameObject::Create("row", root);
    // Hidden because it serves as the template that the visible rows are copied from.
    rowRoot->SetActive(false);
    auto* row = rowRoot->AddComponent<TipsProp>();
    // The name is put in place of {0}, so "hp" is shown as "[hp]".
    row->nameFormat = "[{0}]";
    row->nameLabel = GameObject::Create("n", rowRoot)->AddComponent<UIColorLabel>();
    content->propTemplate = row;
    content->PromotedPropBlock = GameObject::Create("block", root)->AddComponent<Engine::UIWidget>();
    for (int i = 0; i < 3; ++i)
        content->promotedPropType.push_back(GameObject::Create("t", root)->AddComponent<UIColorLabel>());
    content->openedName = Engine::Color{0.f, 1.f, 0.f, 1.f};
    content->unopenColor = Engine::Color{0.5f, 0.5f, 0.5f, 1.f};
    // Called by hand after the fields are set and before the first item is shown.
    content->Initialize();

    auto three = std::make_shared<PropJewel>();
    three->props = {{"atk", "1"}, {"hp", "2"}, {"def", "3"}};
    content->Data(three);
    // Three rows of 24 make 72, and the fixed part of the layout adds 125.
    EXPECT_EQ(content->Height(), 72 + 125);
    EXPECT_EQ(content->Rows()[1]->nameLabel->text(), "[hp]");
    // Row i sits at -105 - 24 * i, which gives -153 for the third row.
    EXPECT_FLOAT_EQ(content->Rows()[2]->GetGameObject()->LocalPosition().y, -48.f - 105.f);

    auto one = std::make_shared<PropJewel>();
    one->props = {{"atk", "1"}};
    one->level = 16;
    content->Data(one);
    EXPECT_EQ(content->Rows().size(), 3u) << "rows are kept";
    EXPECT_FALSE(content->Rows()[1]->GetGameObject()->ActiveSelf());
    // One property is shown, but the height still counts the three pooled rows: 3 * 24 = 72. The
    // promoted block adds 110, for a total of 307.
    EXPECT_EQ(content->Height(), 110 + 72 + 125) << "the pool and the promoted block count";
    EXPECT_TRUE(content->PromotedPropBlock->GetGameObject()->ActiveSelf());
    EXPECT_EQ(content->promotedPropType[0]->color, content->openedName);
    EXPECT_EQ(content->promotedPropType[1]->color, content->unopenColor);
}

class HorseTipsTest : public KindTipsTest {
protected:
    void SetUp() override {
        // The base class makes the active scene in which the objects below are created, so it has
        // to run first.
        KindTipsTest::SetUp();
        GameObject* root = GameObject::Create("horseTip");
        content = root->AddComponent<HorseTipsContent>();
        for (int i = 0; i < 3; ++i) {
            auto* star = GameObject::Create("star", root)->AddComponent<Engine::UISprite>();
            star->SetDimensions(20, 20);
            // With a left pivot, a star's x is its left edge, so the spacing can be read directly
            // from the positions.
            star->pivot(Engine::Pivot::Left);
            content->stars.push_back(star);
        }
        GameObject* rowRoot = GameObject::Create("row", root);
        rowRoot->SetActive(false);
        content->propTemplate = rowRoot->AddComponent<TipsProp>();
        content->propTemplate->nameLabel = GameObject::Create("n", rowRoot)->AddComponent<UIColorLabel>();
        content->skillNameLabel = Label(root, "skillName", 20);
        content->skillPropLabel = Label(root, "skill", 30);
        content->awakeLabel = Label(root, "awake", 20);
        content->holeLabel = Label(root, "holes", 20);
        // This text is a prefix that the layout puts before the number of holes. It is set before
        // Initialize so that the layout can pick it up there.
        content->holeLabel->text("Holes: ");
        content->lineTemplate = GameObject::Create("line", root);
        content->lineTemplate->SetActive(false);
        content->Initialize();
    }
    // Gives each label a fixed height, because the expected positions below are sums that include
    // these heights.
    static UIColorLabel* Label(GameObject* parent, const char* name, int height) {
        auto* label = GameObject::Create(name, parent)->AddComponent<UIColorLabel>();
        label->SetDimensions(200, height);
        return label;
    }
    static Engine::Vector3 At(const Engine::Component* part) {
        return part->GetGameObject()->LocalPosition();
    }
    // Divider lines are plain objects and not components, so they need their own overload.
    static Engine::Vector3 At(const GameObject* object) { return object->LocalPosition(); }

    HorseTipsContent* content = nullptr;
};

TEST_F(HorseTipsTest, StarsAttributesAndOneSkillWithoutAwakening) {
    auto horse = std::make_shared<Testing::FakeHorse>();
    horse->stars = 2;
    horse->color = 5;
    // Three attributes at two per row take two rows. With 22 per row this gives the L = -44 used
    // below.
    horse->attributes = std::vector<Prop>{{"speed", "1"}, {"power", "2"}, {"luck", "3"}};
    horse->skill = {"Gallop", "runs fast"};
    content->Data(horse);

    EXPECT_TRUE(content->stars[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(content->stars[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(content->stars[0]->spriteName, "T_CommonUI_Star5");
    EXPECT_FLOAT_EQ(At(content->stars[0]).x, 100.f);
    EXPECT_FLOAT_EQ(At(content->stars[1]).x, 124.f); // 20 wide, 4 apart

    ASSERT_EQ(content->Rows().size(), 3u);
    // The second attribute is in the right column at x 134. The third starts the next row at x 0,
    // 22 lower.
    EXPECT_EQ(At(content->Rows()[1]), (Engine::Vector3{134.f, -100.f, 0.f}));
    EXPECT_EQ(At(content->Rows()[2]), (Engine::Vector3{0.f, -122.f, 0.f}));
    // Two rows of attributes: L = -44.
    ASSERT_EQ(content->Lines().size(), 1u);
    // The parts below the attributes hang from L: the line at -44 - 108 = -152, the skill name at
    // -44 - 120 = -164 and the skill text at -44 - 142 = -186.
    EXPECT_EQ(At(content->Lines()[0]), (Engine::Vector3{16.f, -152.f, 0.f}));
    EXPECT_FLOAT_EQ(At(content->skillNameLabel).y, -164.f);
    EXPECT_FLOAT_EQ(At(content->skillPropLabel).y, -186.f);
    EXPECT_NE(content->skillPropLabel->text().find("Gallop: "), std::string::npos);
    EXPECT_FALSE(content->SecondSkillLabel()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(content->awakeLabel->GetGameObject()->ActiveSelf());
    // The lowest part decides the height: the skill text starts 186 down, is 30 high and is
    // followed by a margin of 20, giving 236.
    EXPECT_EQ(content->Height(), 30 + 186 + 20);

    auto plain = std::make_shared<Testing::FakeHorse>(); // no attribute list, no skill
    // The same content is filled again, so the parts used by the previous horse must be hidden and
    // not just left unfilled.
    content->Data(plain);
    EXPECT_FALSE(content->skillPropLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(content->Rows()[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(content->Height(), 120);
}

TEST_F(HorseTipsTest, SecondSkillAndAwakeningStackBelowTheSkills) {
    auto horse = std::make_shared<Testing::FakeHorse>();
    horse->attributes = std::vector<Prop>{{"speed", "1"}}; // L = -22
    horse->skill = {"Gallop", "runs fast"};
    horse->second = HorseSkill{"Charge", "hits hard"};
    horse->awakeAttributes = {{"wit", "4"}, {"grit", "5"}};
    horse->holes = 3;
    content->Data(horse);

    UIColorLabel* second = content->SecondSkillLabel();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    // The first skill text starts at -22 - 142 = -164 and is 30 high. A gap of 5 puts the second
    // one at -199.
    EXPECT_FLOAT_EQ(At(second).y, -22.f - 30.f - 147.f);
    ASSERT_EQ(content->Lines().size(), 3u);
    EXPECT_EQ(At(content->Lines()[1]), (Engine::Vector3{16.f, -199.f - 30.f - 10.f, 0.f}));
    EXPECT_FLOAT_EQ(At(content->awakeLabel).y, -249.f);
    ASSERT_EQ(content->AwakeRows().size(), 2u);
    EXPECT_EQ(At(content->AwakeRows()[1]), (Engine::Vector3{134.f, -249.f - 20.f - 5.f, 0.f}));
    // This works out at -322, and the hole label below it sits 12 lower at -334.
    EXPECT_FLOAT_EQ(At(content->Lines()[2]).y, -249.f - 20.f - 53.f); // a line made now
    EXPECT_FLOAT_EQ(At(content->holeLabel).y, -334.f);
    EXPECT_EQ(content->holeLabel->text(), "Holes: 3");
    // The hole label is now the lowest part: it is 334 down, 20 high and followed by a margin of
    // 20, which gives 374.
    EXPECT_EQ(content->Height(), 20 + 334 + 20);

    horse->holes = 4;
    content->Data(horse);
    // A reused line sits at -319, 3 higher than when it was newly made, so the first and second
    // fill differ here.
    EXPECT_FLOAT_EQ(At(content->Lines()[2]).y, -249.f - 20.f - 50.f); // the line reused
    // The number is added to the stored prefix and not to the current text, which would have given
    // "Holes: 34".
    EXPECT_EQ(content->holeLabel->text(), "Holes: 4") << "the template text is kept once";

    // The awakening attributes are still set, but without a hole count the whole block is hidden,
    // so the optional count decides whether it is shown.
    horse->holes.reset();
    content->Data(horse);
    EXPECT_FALSE(content->Lines()[1]->ActiveSelf());
    EXPECT_FALSE(content->holeLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(content->AwakeRows()[0]->GetGameObject()->ActiveSelf());
}

TEST_F(KindTipsTest, HeroCardTipIsWiderForPlacement) {
    auto* templates = GameObject::Create("templates");
    templates->SetActive(false);
    // Four empty slots put the hero layout at index 4, which is the tip style of the card.
    std::vector<ItemTipsContent*> contents(5, nullptr);
    auto* heroRoot = GameObject::Create("hero", templates);
    contents[4] = heroRoot->AddComponent<HeroTipsContent>();
    auto* tips = GameObject::Create("tips")->AddComponent<ItemTips>();
    tips->contentTemplates = contents;
    auto* target = GameObject::Create("target");
    target->SetPosition({100.f, 0.f, 0.f});
    tips->ShowTips(std::make_shared<Card>(), target);
    ASSERT_NE(tips->CurrentContent(), nullptr);
    EXPECT_EQ(tips->CurrentContent()->Height(), 240);
    // The target has no widget and counts as a point right of centre, so the tip goes to its left:
    // 100 - 10 - 290 = -200. A plain tip would use a width of 268.
    EXPECT_FLOAT_EQ(tips->CurrentContent()->GetGameObject()->LocalPosition().x, 100.f - 10.f - 290.f);
}

// The shipped tips window carries the hero card's layout at tip style 4 and the jewels'
// and horse souls' at style 7; a jewel the owning subsystem hands out under another class
// reaches its layout through the tips-item hook.
TEST_F(KindTipsTest, ShippedTemplateCarriesTheCardAndGemLayouts) {
    Vek::Engine::UIAssetLoad::Hook() = [](const std::string&, bool, Core::LoadCallback) {};
    // The template refers to its components by name, so these registrations must come before the
    // window is built.
    RegisterItemIconTemplates();
    UI::RegisterTemplateComponent<ItemTips>("Vek.Module.CommonUI.ItemTips");
    UI::RegisterTemplateComponent<HeroTipsContent>("Vek.Module.CommonUI.HeroTipsContent");
    UI::RegisterTemplateComponent<SoulGemTipsContent>("Vek.Module.CommonUI.SoulGemTipsContent");
    UI::RegisterTemplateComponent<TipsProp>("Vek.Module.CommonUI.TipsProp");
    struct Account : IAccountLevel {
        int AccountLevel() const override { return 45; }
    } account;
    // A static pointer to a local object, so it has to be cleared before this test returns.
    IAccountLevel::installed = &account;
    struct GemStyle : PropJewel {
        int TipStyle() const override { return 7; }
    };
    // Has the jewel tip style but is no jewel itself, so its layout gets its rows from the item
    // that the hook returns.
    struct Handed : Testing::FakeItem {
        int TipStyle() const override { return 7; }
    };
    auto jewel = std::make_shared<GemStyle>();
    jewel->props = {{"atk", "+4"}, {"hp", "9"}};
    // Returns the same jewel whatever item it is given. The lambda holds a shared pointer, so the
    // jewel lives at least until the hook is cleared.
    ItemTipsContent::tipsItem = [jewel](const std::shared_ptr<Item>&) -> std::shared_ptr<Item> {
        return jewel;
    };
    std::string error;
    GameObject* window =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("ItemTipsView"), &error);
    ASSERT_NE(window, nullptr) << error;
    auto* tips = window->GetComponent<ItemTips>();
    ASSERT_NE(tips, nullptr);

    tips->Data(std::make_shared<Card>());
    auto* card = dynamic_cast<HeroTipsContent*>(tips->CurrentContent());
    ASSERT_NE(card, nullptr) << "no hero card layout for tip style 4";
    ASSERT_TRUE(card->levelLabel && card->typeLabel && card->atkLabel);
    // The level comes from the installed account, while the type and attack texts come from the
    // card's own Stats.
    EXPECT_EQ(card->levelLabel->text(), "45") << "the installed account's level";
    EXPECT_EQ(card->typeLabel->text(), "Cavalry");
    EXPECT_EQ(card->atkLabel->text(), "80");
    EXPECT_EQ(card->Width(), HeroTipsContent::kWidth);

    tips->Data(std::make_shared<Handed>());
    auto* gem = dynamic_cast<SoulGemTipsContent*>(tips->CurrentContent());
    ASSERT_NE(gem, nullptr) << "no jewel layout for tip style 7";
    ASSERT_EQ(gem->Rows().size(), 2u) << "the hook's jewel view gives the rows";
    EXPECT_EQ(gem->Rows()[1]->GetGameObject()->Name(), "Prop1");
    ASSERT_NE(gem->Rows()[0]->valueLabel, nullptr);
    EXPECT_EQ(gem->Rows()[0]->valueLabel->text(), "+4");
    // Two rows of 24 plus the fixed 125 give 173, the same sum as for the layout built by hand.
    EXPECT_EQ(gem->Height(), 2 * 24 + 125);
    // These hooks are static and would otherwise carry this test's jewel, account and asset stub
    // into later tests.
    ItemTipsContent::tipsItem = nullptr;
    IAccountLevel::installed = nullptr;
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
    Engine::Object::DestroyImmediate(window);
}

} // namespace
} // namespace Vek::Module::CommonUI
