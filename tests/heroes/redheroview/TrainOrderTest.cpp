// The training request of a star: a missing or short cost stops it with message 5, the
// kinds of the raised items consumed choose the confirmation, a raised spare copy of a
// hero asks with 141 first, and the position names the module and the star.

#include "heroes/redheroview/RedHeroTrainOrder.h"
#include "proto/RedHeroGrowupConfig.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"

#include <map>

namespace Vek::Module::Hero::Testing {
namespace {

// Each test describes a star's costs and a pack of items by id, has the order prepared from them,
// and reads the result without sending anything.
class TrainOrderTest : public RedHeroViewFixture {
protected:
    using Pack = std::map<int, std::vector<RedHeroPackItem>>;

    static PB::RedHeroGrowupConfig StarCosting(std::vector<std::pair<int, int>> costs, int uuid = 10024) {
        PB::RedHeroGrowupConfig star;
        star.uuid(uuid);
        for (const auto& [id, num] : costs) {
            PB::ItemNum cost;
            cost.id(id);
            cost.num(num);
            star.items.push_back(std::move(cost));
        }
        return star;
    }
    // The lookup borrows the pack, and tests pass packs that end with the calling statement. It
    // may therefore be called only while Prepare runs, and the returned order has to hold its own
    // results.
    RedHeroTrainOrder Order(const PB::RedHeroGrowupConfig& star, const Pack& pack, int trainState = 2) {
        return RedHeroTrainOrder::Prepare(*hero, trainState, star, [&pack](int id) {
            const auto found = pack.find(id);
            // An id the pack lacks gives an empty list, which is how a cost that is absent
            // altogether reaches Prepare.
            return found == pack.end() ? std::vector<RedHeroPackItem>{} : found->second;
        });
    }
};

constexpr int kStone = 501, kGem = 502, kBlade = 601, kSeal = 701, kSoul = 801;
// A stack is one entry with a count of 10, while blades, seals and souls are single pieces with a
// count of 1. The last value marks a piece as raised.
const RedHeroPackItem kStones{1, 10, 0, 0, 0, false};
const RedHeroPackItem kRaisedBlade{11, 1, RedHeroTrainOrder::kEquipment, 3, 0, true};
const RedHeroPackItem kPlainBlade{12, 1, RedHeroTrainOrder::kEquipment, 0, 0, false};
const RedHeroPackItem kTwoStarSeal{21, 1, RedHeroTrainOrder::kSeal, 2, 0, true};
const RedHeroPackItem kFedSoul{31, 1, RedHeroTrainOrder::kHorseSoul, 2, 5, true};

TEST_F(TrainOrderTest, AMissingOrShortCostStopsTheRequest) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> costs;
        Pack pack;
    };
    // In the first case the stones suffice, 2 out of 10, so the request has to be stopped by the
    // later cost. The second asks for 11 of a stack of 10, the third for two blades where one
    // exists.
    const Case cases[] = {
        {"the second cost is absent", {{kStone, 2}, {kGem, 1}}, {{kStone, {kStones}}}},
        {"a stack below the count", {{kStone, 11}}, {{kStone, {kStones}}}},
        {"fewer single pieces than the count", {{kBlade, 2}}, {{kBlade, {kPlainBlade}}}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Order(StarCosting(c.costs), c.pack).missing) << c.what;
    // Two separate blades cover a count of 2, although one is raised and the other is not.
    EXPECT_FALSE(Order(StarCosting({{kBlade, 2}}), {{kBlade, {kPlainBlade, kRaisedBlade}}}).missing);
}

TEST_F(TrainOrderTest, TheRaisedItemsKindsChooseTheConfirmation) {
    // The pack holds one piece of each kind and all are raised, so a cost of 1 cannot avoid
    // consuming a raised piece.
    const Pack pack{{kBlade, {kRaisedBlade}}, {kSeal, {kTwoStarSeal}}, {kSoul, {kFedSoul}}};
    struct Case {
        std::vector<std::pair<int, int>> costs;
        int message;
    };
    // A seal outranks a blade whichever cost is listed first, and a horse soul listed after a seal
    // outranks the seal.
    const Case cases[] = {
        {{{kBlade, 1}}, RedHeroTrainOrder::kItemMessage},
        {{{kSeal, 1}}, RedHeroTrainOrder::kSealMessage},
        {{{kBlade, 1}, {kSeal, 1}}, RedHeroTrainOrder::kSealMessage},
        {{{kSeal, 1}, {kBlade, 1}}, RedHeroTrainOrder::kSealMessage},
        {{{kSeal, 1}, {kSoul, 1}}, RedHeroTrainOrder::kHorseSoulMessage},
    };
    for (const Case& c : cases) EXPECT_EQ(Order(StarCosting(c.costs), pack).confirmMessage, c.message);
    EXPECT_EQ(Order(StarCosting({{kBlade, 1}}), {{kBlade, {kPlainBlade}}}).confirmMessage, 0)
        << "nothing raised is consumed: sent at once";
}

TEST_F(TrainOrderTest, TheLeastRaisedPiecesGoAndThePositionNamesModuleAndStar) {
    // The raised blade is listed first, so taking the first piece found would consume it and ask
    // for a confirmation. The order has to pick the plain one.
    const RedHeroTrainOrder order =
        Order(StarCosting({{kBlade, 1}}), {{kBlade, {kRaisedBlade, kPlainBlade}}}, 2);
    EXPECT_EQ(order.itemIds, (std::vector<std::uint32_t>{kPlainBlade.uid}));
    EXPECT_EQ(order.confirmMessage, 0);
    // Train state 2 and the default uuid 10024 give 2 + 4 × 16 = 66: the state sits in the low
    // four bits and the star above them.
    EXPECT_EQ(order.pos, 2u + 4u * 16u);
}

TEST_F(TrainOrderTest, ARaisedSpareCopyOfTheHeroAsksWith141) {
    auto copy = HeroInfo::CreateOwned(3, 8, false);
    // The step-up level of 2 is what makes the copy with uid 8 count as raised.
    copy->heroVO->SetUpstepLevel(2);
    roster.AddHero(copy);
    // The star costs no items, only one hero card, so the message cannot come from a consumed
    // item.
    PB::RedHeroGrowupConfig star = StarCosting({});
    star.heroCard(1);
    const RedHeroTrainOrder order = Order(star, {});
    // The assertion ends the test on an empty list, before front() would read from it.
    ASSERT_EQ(order.heroIds.size(), 1u);
    EXPECT_EQ(order.heroIds.front()->uid(), 8u);
    EXPECT_EQ(order.confirmMessage, RedHeroTrainOrder::kRaisedHeroMessage);
}

} // namespace
} // namespace Vek::Module::Hero::Testing
