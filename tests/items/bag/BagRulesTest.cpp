// The bag's decisions: the fold codes, the selection kept after a pack change, the
// button places of the panels, what use, sell and opening send, and the hero pick of
// a magic box.

#include "tests/items/core/ItemTestKit.h"

#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/bag/SummonBuyView.h"
#include "proto/C_Item_Collapse_0x55.h"
#include "proto/C_Item_Exchange_0x3B.h"
#include "proto/C_Item_Sell_0x36.h"

namespace Vek::Module::Inventory::Testing {
namespace {

using namespace BagRules;

// The code describes the change and not the state: selected before and after gives the same answer
// as selected at neither time.
TEST(BagRulesTest, TheFoldCodesFollowTheSelectionBeforeAndAfter) {
    struct Case {
        bool before, after;
        Fold fold;
    };
    for (const Case& c : {Case{false, true, kFoldExpand}, Case{true, false, kFoldCollapse},
                          Case{true, true, kFoldStay}, Case{false, false, kFoldStay}})
        EXPECT_EQ(CheckFold(c.before, c.after), c.fold) << c.before << " to " << c.after;
}

// KeptIndex takes the old place and the new number of items and gives the smaller of the place and
// the last index. Place 4 with 4 items left gives 3. Place 0 with no items gives -1, the same
// value as no selection.
TEST(BagRulesTest, SellingTheLastPieceOfAKindSelectsTheItemNowAtItsPlaceOrTheLastOne) {
    EXPECT_EQ(KeptIndex(2, 5), 2) << "the next item moved up into the place";
    EXPECT_EQ(KeptIndex(4, 4), 3) << "the last item was sold: the new last one";
    EXPECT_EQ(KeptIndex(0, 0), -1) << "the list became empty";
    EXPECT_EQ(KeptIndex(-1, 3), -1) << "nothing was selected";
}

// The sell button appears only with a price above 0, and a button shown alone takes the middle.
// With both shown the two panels are mirrored: the common one puts sell on the right, the recruit
// one on the left.
TEST(BagRulesTest, ThePanelsPlaceTheirButtonsByPriceAndSources) {
    struct Case {
        PanelButtons shown;
        bool sell, other;
        float sellX, otherX;
    };
    const Case cases[] = {
        {CommonButtons(0, true), false, true, kMiddleButtonX, kMiddleButtonX},
        {CommonButtons(25, true), true, true, kRightButtonX, kLeftButtonX},
        {CommonButtons(25, false), true, false, kMiddleButtonX, kMiddleButtonX},
        {RecruitButtons(25), true, true, kLeftButtonX, kRightButtonX},
        {RecruitButtons(0), false, true, kMiddleButtonX, kMiddleButtonX},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(c.shown.sellShown, c.sell) << i;
        EXPECT_EQ(c.shown.otherShown, c.other) << i;
        // The place of a hidden button is left unchecked, so the table's value for it carries no
        // meaning.
        if (c.sell) {
            EXPECT_EQ(c.shown.sellX, c.sellX) << i;
        }
        if (c.other) {
            EXPECT_EQ(c.shown.otherX, c.otherX) << i;
        }
    }
    EXPECT_EQ(CommonButtons(0, true).otherX, 175.f);
}

TEST(BagRulesTest, TheUseAndSellCountsGoAboveTheKeyOnlyWhenTheHeldCountCoversThem) {
    // The count starts at bit 32, above the key. It has to be 64 bits wide before the shift, since
    // shifting a 32-bit value by 32 is undefined. The shift binds tighter than the bitwise or.
    EXPECT_EQ(UseWord(kChest, 3, 7), kChest | std::uint64_t{3} << 32) << "3 of 7 chests";
    EXPECT_EQ(UseWord(kChest, 0, 7), kChest);
    EXPECT_EQ(UseWord(kChest, 1, 1), kChest) << "a single chest goes without a count";
    EXPECT_EQ(UseWord(kChest, 8, 7), kChest) << "more than held";
    EXPECT_EQ(SellCount(4, 10), 4u) << "4 of 10 pieces";
    // No value means that the request goes out without a count. That covers the single piece as
    // well as numbers out of range, here 11 of 10 and 0.
    EXPECT_EQ(SellCount(1, 1), std::nullopt);
    EXPECT_EQ(SellCount(11, 10), std::nullopt);
    EXPECT_EQ(SellCount(0, 10), std::nullopt);
    EXPECT_FALSE(SellNeedsConfirm(3));
    // Confirmation starts at quality colour 4, the colour of the shield used in the selling test
    // further down.
    EXPECT_TRUE(SellNeedsConfirm(4));
}

// Expiry wins over the type, as the last row shows: two boxes of info 3 would otherwise open one.
// A missing row or a count of 0 gives Nothing. For info 1 the count decides, with four boxes
// leading to the use panel and one straight to the hero pick.
TEST(BagRulesTest, MagicBoxesOpenPickOrAskHowManyByCountAndTypeInfo) {
    struct Case {
        std::int64_t count;
        bool row, expired;
        int info;
        MagicBoxUse use;
    };
    const Case cases[] = {
        {4, true, false, 3, MagicBoxUse::OpenOne},  {4, true, false, 1, MagicBoxUse::UsePanel},
        {1, true, false, 1, MagicBoxUse::PickHero}, {1, true, false, 0, MagicBoxUse::PickCandidate},
        {1, true, false, 2, MagicBoxUse::OpenOne},  {0, true, false, 0, MagicBoxUse::Nothing},
        {1, false, false, 0, MagicBoxUse::Nothing}, {2, true, true, 3, MagicBoxUse::Expired},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseMagicBoxUse(c.count, c.row, c.expired, c.info), c.use)
            << c.count << " boxes of info " << c.info;
    // With several boxes held the word names one of them by a count of 1 from bit 32 up. With one
    // box held the plain id is enough.
    EXPECT_EQ(OneBoxWord(701, 4), 701u | std::uint64_t{1} << 32);
    EXPECT_EQ(OneBoxWord(701, 1), 701u);
}

TEST(SummonBuyTest, ASilverSummonNeedsSummonsLeftANumberAndTheSilver) {
    using Buy = SummonBuyView::Buy;
    // The arguments are the summons left, the number wanted, the cost and the silver held. The
    // lack of summons is reported even though 2 are wanted and the silver would do.
    EXPECT_EQ(SummonBuyView::Check(0, 2, 10, 100), Buy::NoneLeft);
    EXPECT_EQ(SummonBuyView::Check(5, 0, 0, 100), Buy::Nothing);
    EXPECT_EQ(SummonBuyView::Check(5, 4, 190, 189), Buy::TooLittleSilver);
    // Silver equal to the cost is enough; one less, 189 against 190, is refused.
    EXPECT_EQ(SummonBuyView::Check(5, 4, 190, 190), Buy::Send);
    // The number is shifted up by four bits and the low bits hold 3, so 4 summons give 67.
    EXPECT_EQ(SummonBuyView::SummonType(4), 4u * 16 + 3) << "the number above the silver mark";
}

class BagServicesTest : public ItemFixture {
protected:
    BagServicesTest() {
        services.items = &model;
        services.pack = &pack;
        services.packets = &pm;
        services.confirm = [this](int id, std::vector<std::string>, std::function<void()> onConfirm) {
            asked.push_back(id);
            pendingConfirm = std::move(onConfirm);
        };
    }
    static std::uint64_t Word(std::uint32_t id, std::int64_t count) {
        // Pack entries carry the count from bit 16 up, unlike the use word with its count at bit
        // 32. The id therefore has to fit into the low 16 bits.
        return id | static_cast<std::uint64_t>(count) << 16;
    }
    // The server's answer that lets the next request go.
    void Answer(std::uint32_t id, std::int64_t count) {
        AckAll();
        PB::S_Item_Change_0x31 change = Change({Word(id, count)});
        // The version is raised before use, so the first change after a list of version 1 carries
        // 2 and later ones keep rising.
        change.ver = ++ver;
        Deliver(std::move(change));
    }
    std::uint32_t ver = 1;

    BagServices services;
    std::vector<int> asked;
    std::function<void()> pendingConfirm;
};

// One opening takes three chests, so 5 chests allow 5 / 3 = 1 opening and 7 allow 2, with one left
// over. The panel is only worth showing when there is a number to choose.
TEST_F(BagServicesTest, AChestOpensAtOnceUnlessItsRecipeAllowsMoreThanOneOpening) {
    EXPECT_EQ(ChooseChestUse(*factory.MakeItem(kChest, 5)), ChestUse::OpenOnce) << "one opening of three";
    EXPECT_EQ(ChooseChestUse(*factory.MakeItem(kChest, 7)), ChestUse::UsePanel) << "two openings";
    EXPECT_EQ(UseMaximum(*factory.MakeItem(kChest, 7)), 2);
    EXPECT_EQ(UseMaximum(*factory.MakeItem(kBread, 7)), 7) << "other items by their count";
    const ItemPtr chest = factory.MakeItem(kChest, 7);
    chest->SetExpire(true);
    EXPECT_EQ(ChooseChestUse(*chest), ChestUse::Expired);
}

TEST_F(BagServicesTest, SellingAPreciousItemWaitsForTheConfirmationAndSendsTheChosenCount) {
    model.OnItemList(List(1, {Word(kBread, 10), Word(kShield, 10)}));
    const ItemPtr bread = model.Item(kBread);
    const ItemPtr shield = model.Item(kShield); // quality colour 4
    ASSERT_TRUE(bread && shield);
    // Bread goes out at once, so the only dialog recorded below is the shield's.
    services.SellChecked(*bread, SellCount(4, bread->Count()), {});
    bool closed = false;
    services.SellChecked(*shield, std::nullopt, [&closed] { closed = true; });
    EXPECT_EQ(asked, std::vector<int>{902});
    EXPECT_FALSE(closed);
    auto sales = Sent<PB::C_Item_Sell_0x36>();
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]->item, kBread);
    EXPECT_EQ(sales[0]->count(), 4u);
    // The shield's sale can go only once the bread's request is answered, so the answer comes
    // before the confirmation. It reports 10 - 4 = 6 pieces.
    Answer(kBread, 6);
    EXPECT_EQ(bread->Count(), 6);
    // Confirming both sends the sale and runs the callback that closes the panel; neither had
    // happened before.
    pendingConfirm();
    EXPECT_TRUE(closed);
    sales = Sent<PB::C_Item_Sell_0x36>();
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[1]->item, kShield);
    EXPECT_FALSE(sales[1]->countSpecified()) << "the whole item once";
}

TEST_F(BagServicesTest, AHeroBoxOffersEverySecondInfoAndCollapsesForTheChosenHero) {
    PB::ItemConfig row = Row(701, 23, "Hero box", 5);
    // Infos come in pairs and the first of each pair names the hero, so 18505 and 18507 are
    // offered as heroes 5 and 7. The request carries the full info number again.
    row.infos = {18505, 1, 18507, 1};
    const ItemPtr box = factory.MakeItem(kBread, 3);
    // The item holds only the address of the row, so the row must stay alive as long as the box is
    // used.
    box->itemConfig = &row;
    // HeroesOf is called on the class, so it works from its arguments and not from the fixture's
    // services object.
    const HeroSelection selection = BagServices::HeroesOf(*box, 3, &model);
    EXPECT_EQ(selection.heroIds, (std::vector<int>{5, 7}));
    selection.onChosen(7);
    const auto collapses = Sent<PB::C_Item_Collapse_0x55>();
    ASSERT_EQ(collapses.size(), 1u);
    // The id comes from the item, which is still bread, and not from the 701 of the row put on it.
    // The count of 3 starts at bit 16.
    EXPECT_EQ(collapses[0]->item, kBread | 3u << 16) << "the box's id and the number of boxes";
    EXPECT_EQ(collapses[0]->target, 18507u);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
