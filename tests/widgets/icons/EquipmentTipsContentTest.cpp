/*
 * Tests the tip layouts for equipment and accessories: their height and width, socket rows, set
 * pieces, signet bonus and refine rows. Most tests build the parts by hand, give the content an
 * item through Data and read back label texts, colour ids and positions. Two others build the
 * shipped ItemTipsView window, to show that its template holds the parts the code looks up. The
 * fake services supply the set, jewel and signet rows that an item refers to by id.
 */
#include "widgets/icons/EquipmentTipsContent.h"

#include "widgets/icons/AccessoryTipsContent.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/Localized.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/ItemIconTemplates.h"
#include "widgets/icons/ItemTips.h"
#include "widgets/icons/UIColorLabel.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

// Its public fields feed the overrides, so a test changes what the tip sees by assigning them
// between calls to Data.
class TipEquipment : public Testing::FakeEquipment {
public:
    std::vector<Prop> base;
    int sockets = 0;
    std::vector<std::uint64_t> jewels;
    int set = 0;
    int signet = 0;
    int signetLevel() const override { return signet; }
    int signetType() const override { return 1; }
    // -1 means the item does not know how many set pieces are worn, and the content asks the
    // services. A real count is used as it stands.
    int knownSetCount = -1;
    std::uint32_t knownMask = 0;
    std::vector<Prop> BaseProp() const override { return base; }
    int EquipSocket() const override { return sockets; }
    std::vector<std::uint64_t> JewelDetails() const override { return jewels; }
    int SetId() const override { return set; }
    int setCount() const override { return knownSetCount; }
    std::uint32_t setMask() const override { return knownMask; }
    // The hero's id sits above the low 16 bits, so 7 << 16 stands for hero 7, the id SetInfo is
    // expected to be asked about.
    std::int64_t Position() const override { return std::int64_t(7) << 16; }
    int TipStyle() const override { return 3; }
};

struct FakeServices : IEquipTipsServices {
    std::uint32_t wornMask = 0;
    std::int64_t askedHero = -1;
    int AccountLevel() const override { return 60; }
    // Set 5 is the one set with a row. Its tiers need 2, 4 and 6 pieces; the second has three
    // attributes, enough to force a line break, and the third has none.
    std::optional<ItemSetRow> ItemSet(int setId) const override {
        if (setId != 5) return std::nullopt;
        return ItemSetRow{
            5, "Tiger", {2, 4, 6}, {{{"atk", "10"}}, {{"hp", "20"}, {"def", "3"}, {"spd", "1"}}, {}}};
    }
    // Five pieces against the fixture's six labels, so that one label is left over and has to be
    // hidden.
    std::vector<std::uint32_t> SetItemId(int) const override { return {101, 102, 103, 104, 105}; }
    std::uint32_t SetInfo(std::int64_t heroId, int) const override {
        // SetInfo is const in the interface, so the cast is needed to note the hero. Starting from
        // -1, the field shows whether a lookup took place at all.
        const_cast<FakeServices*>(this)->askedHero = heroId;
        return wornMask;
    }
    std::string ItemName(std::uint32_t id) const override { return "piece" + std::to_string(id); }
    // The jewel id is the low 16 bits of the socket's word. Of the ids, 900 is the one with a row.
    std::uint32_t JewelId(std::uint64_t word) const override { return std::uint32_t(word & 0xFFFF); }
    std::optional<JewelRowView> JewelRow(std::uint32_t id) const override {
        if (id != 900) return std::nullopt;
        return JewelRowView{"jewel_pic", "Ruby", 4, Prop{"atk", "5"}};
    }
    int wornWithSignet = 0;
    // The bonus value repeats the level, and the two lines of words carry different colour tags,
    // so a test can see which of them has been greyed.
    std::optional<SignetRow> Signet(int type, int level, int) const override {
        if (type != 1) return std::nullopt;
        return SignetRow{{{"atk", std::to_string(level)}}, "[11d311]one[-]\n[f43d28]two[-]"};
    }
    int SignetSetInfo(std::int64_t, int, int) const override { return wornWithSignet; }
};

class EquipmentTipsContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // Replaces icon loading with a function that does nothing and does not call back, so the
        // tests need no image files. The hook is global, hence the reset in TearDown.
        Vek::Engine::UIAssetLoad::Hook() = [](const std::string&, bool, Core::LoadCallback) {};
        auto* root = GameObject::Create("equipTip");
        content = root->AddComponent<EquipmentTipsContent>();
        content->services = &services;
        content->line = GameObject::Create("line", root)->AddComponent<Engine::UISprite>();
        content->widgetSet = GameObject::Create("set", root)->AddComponent<Engine::UIWidget>();
        for (int i = 0; i < 6; ++i)
            content->itemSetLabel.push_back(GameObject::Create("piece", root)->AddComponent<UIColorLabel>());
        for (int i = 0; i < 3; ++i)
            content->propSetLabel.push_back(GameObject::Create("tier", root)->AddComponent<UIColorLabel>());
        for (int i = 0; i < 5; ++i)
            content->signetLabel.push_back(GameObject::Create("signet", root)->AddComponent<UIColorLabel>());
        auto* slotRoot = GameObject::Create("slotTemplate", root);
        // The template row stays hidden; the visible socket rows are copies made from it.
        slotRoot->SetActive(false);
        auto* slot = slotRoot->AddComponent<TipsEquipSlot>();
        slot->itemIcon = GameObject::Create("icon", slotRoot)->AddComponent<UIImage>();
        slot->labelName = GameObject::Create("name", slotRoot)->AddComponent<UIColorLabel>();
        slot->labelProp = GameObject::Create("prop", slotRoot)->AddComponent<UIColorLabel>();
        content->slotTemplate = slot;
        // Called last, once the services, labels and slot template are in place.
        content->Initialize();
    }
    void TearDown() override { Vek::Engine::UIAssetLoad::Hook() = nullptr; }

    static std::vector<Prop> Props(int n) { return std::vector<Prop>(std::size_t(n), Prop{"atk", "1"}); }

    std::unique_ptr<Engine::Scene> scene;
    FakeServices services;
    EquipmentTipsContent* content = nullptr;
};

TEST_F(EquipmentTipsContentTest, HeightAndWidthFromAttributesSocketsAndSet) {
    struct Case {
        int baseProps;
        int sockets;
        int set;
        int height;
        int width;
        float lineY;
    };
    // Height is 200, plus 22 for each attribute after the first, plus 26 for each socket: three
    // attributes and two sockets give 200 + 44 + 52 = 296. No attributes count as one, so the last
    // case is 200 + 104 = 304. The line starts at -178 and moves down by the same 22. A set widens
    // the tip but does not change its height.
    const Case cases[] = {
        {1, 0, 0, 200, 268, -178.f}, {2, 1, 0, 248, 268, -200.f}, {3, 2, 0, 296, 268, -222.f},
        {3, 2, 5, 296, 546, -222.f}, {0, 4, 5, 304, 546, -178.f},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<TipEquipment>();
        item->base = Props(c.baseProps);
        item->sockets = c.sockets;
        item->set = c.set;
        content->Data(item);
        EXPECT_EQ(content->Height(), c.height) << c.baseProps << " props, " << c.sockets << " sockets";
        EXPECT_EQ(content->Width(), c.width) << "set " << c.set;
        EXPECT_FLOAT_EQ(content->line->GetGameObject()->LocalPosition().y, c.lineY);
    }
}

TEST_F(EquipmentTipsContentTest, SocketRowsGrowOnlyAndShowTheirJewel) {
    auto item = std::make_shared<TipEquipment>();
    item->sockets = 3;
    // One jewel with a row, one empty socket, and one id for which the services have no row.
    item->jewels = {900, 0, 12345};
    content->Data(item);
    const auto& slots = content->Slots();
    ASSERT_EQ(slots.size(), 3u);
    // Without attributes the first row lies at -186 and rows are 26 apart, so the third is 52
    // lower.
    EXPECT_FLOAT_EQ(slots[2]->GetGameObject()->LocalPosition().y, -186.f - 52.f);
    EXPECT_EQ(slots[0]->labelName->text(), "Ruby");
    EXPECT_EQ(slots[0]->labelProp->text(), "atk+5");
    EXPECT_FALSE(slots[1]->itemIcon->GetGameObject()->ActiveSelf()) << "empty socket";
    EXPECT_EQ(slots[1]->labelName->MColorId(), 8);
    EXPECT_FALSE(slots[2]->labelProp->GetGameObject()->ActiveSelf())
        << "a jewel id without rows is an empty socket";

    // Fewer sockets hide the surplus rows instead of removing them, and the next item can use them
    // again.
    item->sockets = 1;
    content->Data(item);
    ASSERT_EQ(slots.size(), 3u) << "rows are kept";
    EXPECT_TRUE(slots[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(slots[1]->GetGameObject()->ActiveSelf());
}

TEST_F(EquipmentTipsContentTest, SetPiecesAndTiersColouredByWhatIsWorn) {
    auto item = std::make_shared<TipEquipment>();
    item->set = 5;
    services.wornMask = 0b01001; // pieces 0 and 3
    content->Data(item);
    EXPECT_EQ(services.askedHero, 7);
    // Colour 2 marks a worn piece and 5 a missing one; bits 0 and 3 of the mask pick the first and
    // the fourth label.
    const int want[] = {2, 5, 5, 2, 5};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(content->itemSetLabel[i]->MColorId(), want[i]) << i;
    EXPECT_FALSE(content->itemSetLabel[5]->GetGameObject()->ActiveSelf()) << "no sixth piece";
    EXPECT_EQ(content->propSetLabel[0]->MColorId(), 2) << "two worn reach the first tier";
    EXPECT_EQ(content->propSetLabel[1]->MColorId(), 5);

    // Another player's piece arrives with its worn count: no lookup.
    services.askedHero = -1;
    // The count and the mask disagree on purpose: the mask has three bits, but the count of 4 is
    // what reaches the second tier.
    item->knownSetCount = 4;
    item->knownMask = 0b00111;
    content->Data(item);
    EXPECT_EQ(services.askedHero, -1);
    EXPECT_EQ(content->propSetLabel[1]->MColorId(), 2);
    EXPECT_EQ(content->propSetLabel[2]->MColorId(), 5);
    // Tier 1 has three attributes: the third goes on a second, indented line.
    EXPECT_NE(content->propSetLabel[1]->text().find("\n    spd+1"), std::string::npos)
        << content->propSetLabel[1]->text();
}

TEST_F(EquipmentTipsContentTest, SignetBonusColouredByWornPieces) {
    // With 1 as the second argument the first line keeps its colour tag and the next one gets the
    // grey tag.
    EXPECT_EQ(SignetWords(SignetRow{{}, "[11d311]a\n[d7bd70]b"}, 1), "[11d311]a\n[806949]b");
    // An attribute is written as name, space and signed value, then padded to ten characters: "hp
    // +5" gets five spaces and "atk +12" gets three.
    EXPECT_EQ(SignetProps(SignetRow{{{"hp", "5"}, {"atk", "12"}}, ""}), "hp +5     atk +12   ");
    EXPECT_EQ(SignetProps(SignetRow{{{"hp", "+5"}, {"def", "-2"}}, ""}), "hp +5     def -2    ")
        << "a value with its own sign keeps it";
    // No signet row gives an empty text, not a failure.
    EXPECT_EQ(SignetWords(std::nullopt, 0), "");

    struct Case {
        int level;
        int worn;
        int colour;
        const char* words;
    };
    // The level-1 bonus needs all six pieces. At five both lines are grey and the attributes have
    // colour 5; at six the first line lights up and they turn to colour 2.
    const Case cases[] = {
        {1, 5, 5, "[806949]one[-]\n[806949]two[-]"}, // five of six: the level-1 bonus, all greyed
        {1, 6, 2, "[11d311]one[-]\n[806949]two[-]"},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<TipEquipment>();
        item->set = 5;
        item->signet = c.level;
        services.wornWithSignet = c.worn;
        content->Data(item);
        EXPECT_TRUE(content->signetLabel[0]->GetGameObject()->ActiveSelf());
        EXPECT_EQ(content->signetLabel[3]->MColorId(), c.colour) << c.worn;
        EXPECT_EQ(content->signetLabel[4]->text(), c.words) << c.worn;
    }
    // This item has signet level 0, while the fake would return a row for its type at that level
    // too. The hiding therefore has to follow from the level, and it must undo what the items
    // before it showed.
    auto plain = std::make_shared<TipEquipment>();
    plain->set = 5;
    content->Data(plain);
    EXPECT_FALSE(content->signetLabel[0]->GetGameObject()->ActiveSelf())
        << "no signet: the block stays hidden";
}

TEST_F(EquipmentTipsContentTest, AContentMadeWithoutServicesTakesTheInstalledOnes) {
    IEquipTipsServices::installed = &services;
    auto* made = GameObject::Create("madeTip")->AddComponent<EquipmentTipsContent>();
    // Just the set widget is wired here, so Initialize and Data also have to cope with labels,
    // line and slot template being absent.
    made->widgetSet = GameObject::Create("set", made->GetGameObject())->AddComponent<Engine::UIWidget>();
    made->Initialize();
    // Cleared before Data is called: the content must have taken the pointer by then, and later
    // tests do not inherit it.
    IEquipTipsServices::installed = nullptr;
    auto item = std::make_shared<TipEquipment>();
    item->set = 5;
    made->Data(item);
    EXPECT_TRUE(made->widgetSet->GetGameObject()->ActiveSelf())
        << "the set row came from the installed services";
    EXPECT_EQ(made->Width(), EquipmentTipsContent::kWideWidth);
}

TEST_F(EquipmentTipsContentTest, CopyMadeFromTheTemplateKeepsItsSignetBlock) {
    // The tip window shows a copy of the template's content, so every part must follow the copy.
    auto* copy =
        Engine::Object::Instantiate(*content->GetGameObject(), nullptr)->GetComponent<EquipmentTipsContent>();
    ASSERT_NE(copy, nullptr);
    // Equal sizes are asserted first, because the loop below reads both lists with one index.
    ASSERT_EQ(copy->signetLabel.size(), content->signetLabel.size());
    copy->Initialize();
    auto item = std::make_shared<TipEquipment>();
    item->set = 5;
    item->signet = 1;
    // Six pieces at level 1 light the first line of words and leave the second grey.
    services.wornWithSignet = 6;
    copy->Data(item);
    for (std::size_t i = 0; i < copy->signetLabel.size(); ++i) {
        EXPECT_NE(copy->signetLabel[i], content->signetLabel[i]) << "label " << i << " is the template's";
        EXPECT_TRUE(copy->signetLabel[i]->GetGameObject()->ActiveSelf()) << i;
    }
    EXPECT_EQ(copy->signetLabel[4]->text(), "[11d311]one[-]\n[806949]two[-]");
}

// The shipped tips window carries the equipment layout for the equipment's tip style,
// and the copy it shows finds every part by name and lays the tip out from them.
TEST_F(EquipmentTipsContentTest, ShippedTemplateCarriesTheEquipmentLayout) {
    // The window names its components by these strings, so the types must be registered before the
    // template is built.
    RegisterItemIconTemplates();
    UI::RegisterTemplateComponent<ItemTips>("Vek.Module.CommonUI.ItemTips");
    UI::RegisterTemplateComponent<EquipmentTipsContent>("Vek.Module.CommonUI.EquipmentTipsContent");
    UI::RegisterTemplateComponent<TipsEquipSet>("Vek.Module.CommonUI.TipsEquipSet");
    UI::RegisterTemplateComponent<TipsEquipSlot>("Vek.Module.CommonUI.TipsEquipSlot");
    std::string error;
    GameObject* window =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("ItemTipsView"), &error);
    ASSERT_NE(window, nullptr) << error;
    auto* tips = window->GetComponent<ItemTips>();
    ASSERT_NE(tips, nullptr);

    auto item = std::make_shared<TipEquipment>();
    item->base = Props(3);
    item->sockets = 2;
    item->jewels = {900, 0};
    item->set = 5;
    item->signet = 1;
    services.wornMask = 0b1001;
    tips->Data(item);
    // ItemTips picks the layout by the item's tip style, 3 here, and shows a copy of it. The cast
    // fails if another kind of content was chosen.
    auto* shown = dynamic_cast<EquipmentTipsContent*>(tips->CurrentContent());
    ASSERT_NE(shown, nullptr) << "no equipment layout for tip style 3";
    // The copy did not exist before the first Data call and has no services yet. They are set now,
    // and Data runs a second time to fill in the set, jewel and signet parts.
    shown->services = &services;
    shown->Data(item);
    // An assertion that fails inside the loop ends the whole test, so the labels can be used below
    // without further checks.
    for (Engine::UILabel* label : {shown->battlePoint, shown->gradeText, shown->enhLevel, shown->basePropType,
                                   shown->redPropType2, shown->nameSetLabel})
        ASSERT_NE(label, nullptr);
    ASSERT_NE(shown->widgetSet, nullptr);
    EXPECT_GE(shown->itemSetLabel.size(), 5u) << "a label for each piece of the largest set";
    EXPECT_EQ(shown->signetLabel.size(), 5u);
    // Three attributes and two sockets: 200 + 2 * 22 + 2 * 26.
    EXPECT_EQ(shown->Height(), 296);
    EXPECT_EQ(shown->Width(), EquipmentTipsContent::kWideWidth);
    EXPECT_EQ(shown->nameSetLabel->text(), "Tiger");
    EXPECT_EQ(shown->itemSetLabel[3]->MColorId(), 2);
    EXPECT_EQ(shown->itemSetLabel[1]->MColorId(), 5);
    ASSERT_EQ(shown->Slots().size(), 2u);
    EXPECT_EQ(shown->Slots()[0]->labelName->text(), "Ruby");
    EXPECT_NE(shown->Slots()[0]->labelName, shown->slotTemplate->labelName) << "the row's own label";
    EXPECT_FALSE(shown->Slots()[1]->itemIcon->GetGameObject()->ActiveSelf()) << "an empty socket";
    Engine::Object::DestroyImmediate(window);
}

// An accessory whose property list mixes the battle value, under "BP", with an ordinary attribute;
// the tip has to tell them apart. The refines are keyed by slot number, and slots without an entry
// count as not refined.
class Ring : public Testing::FakeAccessory {
public:
    int sockets = 0;
    std::map<int, std::vector<Prop>> refines;
    std::vector<Prop> PropCache() const override { return {{"BP", "777"}, {"atk", "+5"}}; }
    int EquipSocket() const override { return sockets; }
    std::map<int, std::vector<Prop>> Refines() const override { return refines; }
};

// Stands in for a refine row and records what it was told last: the number of attributes, or -1
// when given null, and the colour the rule gives for the first of them. The colour stays -1 if
// there is no rule or no attribute.
struct RefineRow : IAccessoryTemperPropItem {
    int shown = -1; // attributes shown, -1 cleared
    int colour = -1;
    void UpdateView(const std::vector<Prop>* props, const ColorRule& rule, bool) override {
        shown = props ? int(props->size()) : -1;
        colour = (props && rule && !props->empty()) ? rule(props->front()) : -1;
    }
};

// One fixed colour for any attribute, so a 17 in a row proves that the rule passed to it asks this
// model.
struct RefineColours : IAccessoryModel {
    int FindTemperPropColor(const Prop&) const override { return 17; }
};

TEST_F(EquipmentTipsContentTest, AccessoryHeightRefinesAndBattleValue) {
    auto* root = GameObject::Create("ringTip");
    auto* tip = root->AddComponent<AccessoryTipsContent>();
    tip->services = &services;
    RefineColours colours;
    tip->accessoryModel = &colours;
    tip->battlePoint = GameObject::Create("bp", root)->AddComponent<Engine::UILabel>();
    tip->nullLabel = GameObject::Create("none", root)->AddComponent<Engine::UILabel>();
    tip->propObj = GameObject::Create("props", root);
    tip->slotTemplate = content->slotTemplate;
    std::vector<RefineRow> rows(5);
    // The tip stores plain pointers into the vector, which is created at its full size and must
    // not grow afterwards.
    for (auto& r : rows) tip->temperPropItems.push_back(&r);
    tip->Initialize();

    auto ring = std::make_shared<Ring>();
    ring->sockets = 2;
    tip->Data(ring);
    // An accessory has a base height of 248 and the same 26 for each socket, 300 in total here.
    EXPECT_EQ(tip->Height(), 26 * 2 + 248);
    EXPECT_EQ(tip->Width(), 268);
    EXPECT_EQ(tip->battlePoint->text(), "777");
    EXPECT_FLOAT_EQ(tip->Slots()[0]->GetGameObject()->LocalPosition().y, -234.f);
    // Without refines the tip shows the label that says so and hides the block of attributes; the
    // next item swaps the two.
    EXPECT_TRUE(tip->nullLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(tip->propObj->ActiveSelf());

    // The key is also the row's index: slot 1 with two attributes fills rows[1], while rows[0] is
    // still updated, with null.
    ring->refines = {{1, {{"crit", "2"}, {"dodge", "1"}}}};
    tip->Data(ring);
    EXPECT_FALSE(tip->nullLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rows[1].shown, 2);
    EXPECT_EQ(rows[1].colour, 17);
    EXPECT_EQ(rows[0].shown, -1) << "a slot without refining is cleared";
}

// The shipped tips window carries the accessory layout at tip style 8, whose copy finds its
// labels, attribute rows, refine block and socket rows by name.
TEST_F(EquipmentTipsContentTest, ShippedTemplateCarriesTheAccessoryLayout) {
    RegisterItemIconTemplates();
    UI::RegisterTemplateComponent<ItemTips>("Vek.Module.CommonUI.ItemTips");
    UI::RegisterTemplateComponent<AccessoryTipsContent>("Vek.Module.CommonUI.AccessoryTipsContent");
    UI::RegisterTemplateComponent<TipsEquipSlot>("Vek.Module.CommonUI.TipsEquipSlot");
    std::string error;
    GameObject* window =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("ItemTipsView"), &error);
    ASSERT_NE(window, nullptr) << error;
    auto* tips = window->GetComponent<ItemTips>();
    ASSERT_NE(tips, nullptr);
    // Adds the tip style that makes ItemTips choose the accessory layout.
    struct StyledRing : Ring {
        int TipStyle() const override { return 8; }
    };
    auto ring = std::make_shared<StyledRing>();
    ring->sockets = 2;
    // The copy is made inside ItemTips, out of the test's reach, so the services are installed
    // globally for the one call and removed straight after.
    IEquipTipsServices::installed = &services;
    tips->Data(ring);
    IEquipTipsServices::installed = nullptr;
    auto* shown = dynamic_cast<AccessoryTipsContent*>(tips->CurrentContent());
    ASSERT_NE(shown, nullptr) << "no accessory layout for tip style 8";
    ASSERT_TRUE(shown->battlePoint && shown->battlePointText && shown->nullLabel && shown->propObj);
    EXPECT_EQ(shown->battlePoint->text(), "777");
    EXPECT_EQ(shown->battlePointText->text(), "BP");
    ASSERT_GE(shown->propItems.size(), 1u);
    // The first attribute row holds atk and not the battle value, which went to its own two
    // labels. The plus sign comes from the value itself and is not doubled.
    EXPECT_EQ(shown->propItems[0]->text(), Utils::Text(EquipmentTipsContent::STR_ENHANCE) + "atk+5");
    EXPECT_EQ(shown->temperPropItems.size(), std::size_t(AccessoryTipsContent::kRefineSlots));
    ASSERT_EQ(shown->Slots().size(), 2u);
    EXPECT_EQ(shown->Slots()[0]->GetGameObject()->Name(), "Slot0");
    EXPECT_EQ(shown->Height(), 26 * 2 + 248);
    // The window was built by this test and is destroyed here, before the fixture and its scene go
    // away.
    Engine::Object::DestroyImmediate(window);
}

} // namespace
} // namespace Vek::Module::CommonUI
