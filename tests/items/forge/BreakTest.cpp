// The break window: the quality dialog's masks, the pick by quality with the hero tab's
// colour limits, the merge with hand picks, the confirmation above colour 3, the hero
// soul preview and the window's picks, badge and break request; the melt view's request.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagServices.h"
#include "items/forge/AssembleView.h"
#include "items/forge/BreakBatchView.h"
#include "items/forge/BreakRules.h"
#include "items/forge/BreakView.h"
#include "items/forge/MeltView.h"
#include "proto/C_Item_Break_0x3A.h"
#include "proto/S_Item_Break_0x3A.h"
#include "widgets/controls/TemplateHelpers.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Forge {
namespace {

using Inventory::HeroInfo;
using Inventory::ItemPtr;
namespace Kit = Inventory::Testing;

// Idle heroes of hero id 5, uid from 1, of the given colours, as the break list shows them.
class BreakHeroes : public Kit::ItemFixture {
protected:
    // Uids go on from the roster's size, so a second call in one test adds heroes and does not
    // overwrite the earlier ones. Each hero goes into the roster under his uid as well as into the
    // returned list.
    std::vector<ItemPtr> Heroes(std::initializer_list<int> colours) {
        std::vector<ItemPtr> items;
        std::uint32_t uid = static_cast<std::uint32_t>(roster.heroes.size());
        for (const int colour : colours) {
            auto hero = std::make_shared<HeroInfo>();
            hero->uid = ++uid;
            hero->id = 5;
            hero->color = colour;
            roster.heroes[uid] = hero;
            items.push_back(adapter.Adapt(hero));
        }
        return items;
    }
};

// Bit n of a mask means colour n. 12 is colours 2 and 3, 4 is colour 2 alone and 8 is colour 3
// alone. The seal tab's mask moves up one colour on its way out, from 4 to 8, while the other
// three tabs report what they opened with.
TEST(BreakRulesTest, TheSealTabOpensOnItsFirstButtonAndReportsTheColourAbove) {
    struct Case {
        int tab, opening, reported;
    };
    for (const Case c : {Case{BreakRules::kHeroTab, 12, 12}, Case{BreakRules::kEquipTab, 12, 12},
                         Case{BreakRules::kHorseTab, 12, 12}, Case{BreakRules::kSealTab, 4, 8}}) {
        EXPECT_EQ(BreakRules::OpeningMask(c.tab), c.opening) << c.tab;
        EXPECT_EQ(BreakRules::ReportedMask(c.tab, BreakRules::OpeningMask(c.tab)), c.reported) << c.tab;
    }
}

using BreakPickTest = BreakHeroes;

TEST_F(BreakPickTest, AColourLimitTakesTheFirstHeroesAndASecondPassAddsNothing) {
    const std::vector<ItemPtr> list = Heroes({4, 3, 4, 4, 4, 4});
    // The limit is asked with a colour and the number of that colour already taken in this pass: 0
    // and 1 let a hero in, 2 turns him away.
    const BreakRules::ColourLimit twoOfColour4 = [](int colour, int count) {
        return colour != 4 || count < 2;
    };
    const int colour4 = 1 << 4;
    const std::vector<ItemPtr> first = BreakRules::PickByQuality(list, colour4, twoOfColour4);
    EXPECT_EQ(first, (std::vector<ItemPtr>{list[0], list[2]}));
    // Each pass counts from nothing and knows nothing of earlier picks, so it finds the same two
    // heroes and the merge drops the repeats. A pass that skipped heroes already picked would
    // bring in two more and break the limit.
    const std::vector<ItemPtr> again =
        BreakRules::MergePicks(first, BreakRules::PickByQuality(list, colour4, twoOfColour4));
    EXPECT_EQ(again, first) << "the same two, once each";
    EXPECT_EQ(BreakRules::PickByQuality(list, colour4, nullptr).size(), 5u) << "no limit without a row";
    EXPECT_TRUE(BreakRules::PickByQuality(list, 1 << 5, twoOfColour4).empty());
}

TEST_F(BreakPickTest, AHandPickStaysOnceAndThePicksGoInKeyOrder) {
    const std::vector<ItemPtr> list = Heroes({3, 2, 3});
    // The hand pick has uid 3 and the pass finds uids 1 and 3. The result is sorted by key, so the
    // hero picked by hand comes last although he was picked first.
    const std::vector<ItemPtr> merged =
        BreakRules::MergePicks({list[2]}, BreakRules::PickByQuality(list, 1 << 3, nullptr));
    EXPECT_EQ(merged, (std::vector<ItemPtr>{list[0], list[2]}));
}

// The boundary is strict: colour 3 still goes without asking, one colour 4 item is enough to ask,
// and an empty pick does not ask.
TEST_F(BreakPickTest, OnlyAPickAboveColour3NeedsTheOk) {
    const std::vector<ItemPtr> list = Heroes({2, 3, 4});
    EXPECT_FALSE(BreakRules::NeedsConfirm({list[0], list[1]}));
    EXPECT_TRUE(BreakRules::NeedsConfirm(list));
    EXPECT_FALSE(BreakRules::NeedsConfirm({}));
}

TEST_F(BreakPickTest, EachHeroGivesTheFirstTargetCountOfItsRecipe) {
    Kit::PB::ItemAssembleSet rows;
    // The heroes have id 5 and find their recipe under item id 17005. The key entry leads from
    // that id to position 0 in the list of rows.
    rows.assembles.emplace_back().itemId(17005);
    rows.assembles.back().targetItem.push_back(Kit::Pair(21002, 30));
    rows.assembles.back().targetItem.push_back(Kit::Pair(501, 9));
    rows.itemKey.emplace_back().key(17005);
    rows.itemKey.back().value(0);
    Inventory::ItemAssembleSet recipes;
    ASSERT_TRUE(recipes.ParseBytes(Kit::PB::Encode(rows)));
    const std::vector<ItemPtr> heroes = Heroes({2, 3});
    // Two heroes at 30 each make 60. The second target, 9 of item 501, is not added, and the
    // heroes' colours make no difference.
    EXPECT_EQ(BreakRules::HeroSoulOf(heroes, &recipes), 60);
    EXPECT_EQ(BreakRules::HeroSoulOf({factory.MakeItem(Kit::kBread, 1)}, &recipes), 0) << "no recipe row";
    EXPECT_EQ(BreakRules::HeroSoulOf(heroes, nullptr), 0);
}

// The quality dialog as its layout holds it: four buttons with a tick each, their event
// parameters naming their colours (2 to 5 unless given; none for a negative one), and a
// description.
Engine::GameObject* BatchLayout(Engine::GameObject* parent,
                                std::array<int, BreakBatchView::kButtons> colours = {2, 3, 4, 5}) {
    Engine::GameObject* batch = Engine::GameObject::Create("Batch", parent);
    for (int i = 0; i < BreakBatchView::kButtons; ++i) {
        Engine::GameObject* button = Engine::GameObject::Create("Button" + std::to_string(i), batch);
        Engine::GameObject::Create("Select", button);
        const int colour = colours[static_cast<std::size_t>(i)];
        if (colour >= 0) button->AddComponent<Widgets::EventParam>()->iparam0 = colour;
    }
    Engine::GameObject::Create("Desc", batch)->AddComponent<Engine::UILabel>();
    batch->AddComponent<BreakBatchView>();
    return batch;
}

// Replaces the confirmation and message dialogs with recorders and builds the smallest layout the
// tests use. A confirmation is not answered by itself: its callback waits in confirm until a test
// calls it, which lets the test look at the sent requests before and after the OK.
class BreakWindowTest : public BreakHeroes {
protected:
    BreakWindowTest() {
        bag.packets = &pm;
        bag.confirm = [this](int id, std::vector<std::string>, std::function<void()> onConfirm) {
            asked.push_back(id);
            confirm = std::move(onConfirm);
        };
        bag.showMessage = [this](int id) { messages.push_back(id); };
        Inventory::BagServices::current = &bag;
        forge.items = &model;
        // Reads the member when called, not now, so a test can fill heroes after construction as
        // long as it does so before it opens the tab.
        forge.breakHeroes = [this] { return heroes; };
        ForgeServices::current = &forge;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* window = Engine::GameObject::Create("BreakView");
        Engine::GameObject* left = Engine::GameObject::Create("Left", window);
        Engine::GameObject::Create("ItemIcon", left)->AddComponent<CommonUI::ItemIcon>();
        Engine::GameObject* badge = Engine::GameObject::Create("CountBg", left);
        Engine::GameObject::Create("Label", badge)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Hint", left)->AddComponent<Engine::UILabel>();
        BatchLayout(window);
        view = window->AddComponent<BreakView>();
        clicked = Engine::GameObject::Create("Clicked")->AddComponent<CommonUI::ItemIcon>();
    }
    ~BreakWindowTest() override {
        // The scene goes first, while both service pointers are still set, so components torn down
        // with it do not meet a null service.
        scene.reset();
        ForgeServices::current = nullptr;
        Inventory::BagServices::current = nullptr;
    }
    // One icon is refilled for each click, so picks are told apart by the item it carries.
    // Clicking an item that is already picked takes it out again.
    void Click(const ItemPtr& item) {
        clicked->MItem(item);
        view->OnClickItem(clicked);
    }
    bool BadgeShown() const { return view->GetGameObject()->FindChild("Left/CountBg")->ActiveSelf(); }
    std::string Badge() const {
        return view->GetGameObject()->GetComponentAt<Engine::UILabel>("Left/CountBg/Label")->text();
    }

    Inventory::BagServices bag;
    ForgeServices forge;
    std::vector<ItemPtr> heroes;
    // Ids in the order they came: asked holds the confirmations, messages the plain notices.
    std::vector<int> asked, messages;
    std::function<void()> confirm;
    // Held by pointer so that the destructor can end the scene ahead of the service pointers.
    std::unique_ptr<Engine::Scene> scene;
    // Not owned here; both pointers dangle once the scene is reset.
    BreakView* view = nullptr;
    CommonUI::ItemIcon* clicked = nullptr;
};

// The displayed item follows the order of picking: after 0, 1, 2 it is the third hero, and taking
// him out falls back to the second. The badge needs at least two picks.
TEST_F(BreakWindowTest, TheBadgeCountsThePicksAndTheIconShowsTheLastOneStillPicked) {
    heroes = Heroes({2, 3, 3});
    view->OnToggle(BreakRules::kHeroTab);
    for (const ItemPtr& hero : heroes) Click(hero);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(Badge(), "3");
    EXPECT_EQ(view->JudgeDisplayedItem(), heroes[2]);
    Click(heroes[2]);
    EXPECT_EQ(view->JudgeDisplayedItem(), heroes[1]) << "the one picked before";
    Click(heroes[1]);
    EXPECT_FALSE(BadgeShown()) << "one pick shows no badge";
}

TEST_F(BreakWindowTest, ABreakUpToColour3GoesAtOnceAndAColour4PickAsksFirst) {
    heroes = Heroes({2, 3, 4});
    view->OnToggle(BreakRules::kHeroTab);
    view->OnClickBreak();
    EXPECT_EQ(messages, std::vector<int>{303}) << "nothing picked on the hero tab";
    Click(heroes[0]);
    Click(heroes[1]);
    view->OnClickBreak();
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(Sent<Kit::PB::C_Item_Break_0x3A>().size(), 1u);
    EXPECT_EQ(Sent<Kit::PB::C_Item_Break_0x3A>()[0]->itemlist.size(), 2u);
    // The first request is acknowledged and answered before the next break, so the second one
    // starts with nothing outstanding.
    AckAll();
    Deliver(Kit::PB::S_Item_Break_0x3A{});
    Click(heroes[2]);
    view->OnClickBreak();
    EXPECT_EQ(asked, std::vector<int>{309});
    EXPECT_EQ(Sent<Kit::PB::C_Item_Break_0x3A>().size(), 1u) << "not before the OK";
    // Runs the callback kept from the confirmation; only this sends the second request.
    confirm();
    ASSERT_EQ(Sent<Kit::PB::C_Item_Break_0x3A>().size(), 2u);
    const std::uint64_t word = Sent<Kit::PB::C_Item_Break_0x3A>()[1]->itemlist.back();
    // The item's key fills 32 bits from bit 8, and the branch starts at bit 48. The shift binds
    // tighter than the mask, so the word is moved down first and cut to 32 bits after.
    EXPECT_EQ(word >> 8 & 0xFFFFFFFFu, heroes[2]->Key());
    EXPECT_EQ(word >> 48, 0u) << "branch 0, the break";
}

// A button picks the colour its event parameter names, whatever its place; a button without
// one picks nothing.
TEST_F(BreakWindowTest, AQualityButtonPicksTheColourOfItsEventParameter) {
    // A dialog of its own, apart from the window's, with the colours out of their usual order so
    // that place and colour cannot be confused.
    Engine::GameObject* dialog = BatchLayout(nullptr, {5, 3, -1, 2});
    BreakBatchView* batch = dialog->GetComponent<BreakBatchView>();
    std::vector<int> reported;
    batch->ShowWindow(BreakRules::kEquipTab, [&reported](int mask) { reported.push_back(mask); });
    // The mask opens at 12, becomes 44 when Button0 adds colour 5 and 40 when Button3 removes
    // colour 2. Button2 has no parameter and leaves it at 40.
    for (const char* button : {"Button0", "Button3", "Button2"})
        dialog->FindChild(button)->SendMessage("OnClick");
    EXPECT_TRUE(dialog->FindChild("Button0/Select")->ActiveSelf());
    EXPECT_FALSE(dialog->FindChild("Button2/Select")->ActiveSelf());
    batch->ClickConfirm();
    // Colours 2 and 3 open ticked: the taps add 5 and take 2 away.
    EXPECT_EQ(reported, std::vector<int>{1 << 3 | 1 << 5});
}

TEST_F(BreakWindowTest, TheSealDialogReportsColour3AndCancellingReportsNothing) {
    BreakBatchView* batch = view->Batch();
    ASSERT_NE(batch, nullptr);
    std::vector<int> reported;
    batch->ShowWindow(BreakRules::kSealTab, [&reported](int mask) { reported.push_back(mask); });
    Engine::GameObject* dialog = batch->GetGameObject();
    EXPECT_TRUE(dialog->FindChild("Button0/Select")->ActiveSelf()) << "its first button, colour 2";
    EXPECT_FALSE(dialog->FindChild("Button1/Select")->ActiveSelf());
    // The tick stands on colour 2, mask 4, yet 8 is reported. Confirming also closes the dialog
    // and lets go of the callback, so a second confirmation has nobody to tell.
    batch->ClickConfirm();
    EXPECT_EQ(reported, std::vector<int>{8});
    EXPECT_FALSE(dialog->ActiveSelf());
    batch->ClickConfirm();
    EXPECT_EQ(reported.size(), 1u) << "the callback went with the first confirmation";
    batch->ShowWindow(BreakRules::kEquipTab, [&reported](int mask) { reported.push_back(mask); });
    // The argument is a colour, not a button's place: 2 unticks the first button and 5 ticks the
    // fourth.
    batch->ClickIcon(2);
    batch->ClickIcon(5);
    EXPECT_TRUE(dialog->FindChild("Button3/Select")->ActiveSelf());
    // Cancelling drops the callback too, so the confirmation after it stays silent although the
    // ticks had changed.
    batch->ClickBlank();
    batch->ClickConfirm();
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(BreakWindowTest, APickByQualityAfterAHandPickKeepsItOnceAndShowsTheLastOfThePass) {
    heroes = Heroes({3, 2, 3});
    view->OnToggle(BreakRules::kHeroTab);
    Click(heroes[2]);
    // The pass finds the first and third hero; the third is there by hand already, so the merge
    // holds two and not three.
    view->OnSelectBatch(1 << 3);
    EXPECT_EQ(view->Picked(), (std::vector<ItemPtr>{heroes[0], heroes[2]}));
    EXPECT_EQ(Badge(), "2");
    // With no colour chosen the existing picks stay; an empty mask does not clear them.
    view->OnSelectBatch(0);
    EXPECT_EQ(view->Picked().size(), 2u) << "an empty mask changes nothing";
}

TEST_F(BreakWindowTest, MeltingNeverAsksAndSendsTheMeltBranch) {
    // The panel has no children: MeltView collects its picks and sends its request without any
    // layout.
    Engine::GameObject* panel = Engine::GameObject::Create("MeltPanel");
    auto* melt = panel->AddComponent<MeltView>();
    // With nothing picked there is a notice and no request, and the notice has its own id, 311,
    // where the break window's hero tab gives 303.
    melt->OnClickBreak();
    EXPECT_EQ(messages, std::vector<int>{311});
    heroes = Heroes({5, 2});
    for (const ItemPtr& item : heroes) {
        clicked->MItem(item);
        melt->OnClickItem(clicked);
    }
    melt->OnClickBreak();
    EXPECT_TRUE(asked.empty()) << "colour 5 and no confirmation";
    const auto sent = Sent<Kit::PB::C_Item_Break_0x3A>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->itemlist.size(), 2u);
    // Both words carry the melt branch in their top 16 bits, the place where a break has 0.
    for (const std::uint64_t word : sent[0]->itemlist) EXPECT_EQ(word >> 48, MeltView::kMeltBranch);
}

} // namespace
} // namespace Vek::Module::Forge
