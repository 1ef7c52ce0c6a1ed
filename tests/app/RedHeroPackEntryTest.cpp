// The pack pieces a red hero's training star consumes, as the training order weighs them:
// seals by their stars, horse souls by level and experience, equipment by enhancement,
// each marked raised when spending it would lose the work put into it.

#include "RedHeroWiring.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/redheroview/RedHeroTrainOrder.h"
#include "heroes/redheroview/RedHeroViewPorts.h"
#include "items/equipment/EquipmentItem.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/seals/SealItem.h"
#include "proto/ItemConfig.h"
#include "proto/RedHeroGrowupConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace Vek::App {
namespace {

namespace Hero = Module::Hero;
using Order = Hero::RedHeroTrainOrder;
using HorseSoulExps = Core::ConfigSet<std::int32_t, Core::PB::HorseSoulExpConfig>;

// Turns hand-built seals, horse souls and equipment into pack entries with RedHeroPackEntry and
// checks the rank, experience and raised mark each one gets. The fixture supplies the config rows
// the items point to and the experience table the souls are measured against. The second test
// passes such entries to the training order's Prepare, to see that the marks lead to the right
// confirmation message.
constexpr int kPurple = 4;

// One row of the table: an item and the entry expected for it. The name serves only to tell a
// failing row apart.
struct Weighed {
    const char* what;
    std::shared_ptr<Module::Inventory::Item> item;
    int rough, rank, exp;
    bool raised;
};

class RedHeroPackEntryTest : public ::testing::Test {
protected:
    RedHeroPackEntryTest() {
        Core::PB::HorseSoulExpConfig purple;
        purple.color(kPurple);
        // The threshold for a level stands at that level's index: for level 1 it is 100, and only
        // more than that marks a soul raised. 100 is still fresh, 101 is not.
        purple.exps = {0, 100, 300};
        // The soul's config row below carries the same color as this entry's key, which ties a
        // soul to its thresholds.
        exps.Add(kPurple, std::move(purple));
        soulRow.color(kPurple);
    }
    // Items keep the bare pointer returned here. A std::map never moves its entries when others
    // are added, so earlier items stay valid as new kinds come in.
    const Core::PB::SingleItemType* Kind(int rough) {
        auto& row = kinds[rough];
        row.rough(rough);
        return &row;
    }
    std::shared_ptr<Module::Seal::SealItem> Seal(int stars, int slotLevel) {
        auto seal = std::make_shared<Module::Seal::SealItem>();
        seal->itemTypeConfig = Kind(Order::kSeal);
        seal->Stars(stars);
        // Only the first slot is filled, so the slot level given is the one thing besides the
        // stars that can raise a seal.
        seal->sealProps[0] = std::make_shared<Module::Seal::SealPropVO>();
        seal->sealProps[0]->level(slotLevel);
        return seal;
    }
    std::shared_ptr<Module::Horse::HorseSoulItem> Soul(int level, int experience) {
        auto soul = std::make_shared<Module::Horse::HorseSoulItem>();
        soul->itemTypeConfig = Kind(Order::kHorseSoul);
        soul->itemConfig = &soulRow;
        soul->level(level);
        soul->experiments = experience;
        return soul;
    }
    std::shared_ptr<Module::Inventory::EquipmentItem> Equipment(int enhance) {
        auto equipment = std::make_shared<Module::Inventory::EquipmentItem>();
        equipment->itemTypeConfig = Kind(Order::kEquipment);
        equipment->data.enhance = enhance;
        return equipment;
    }

    HorseSoulExps exps;
    Core::PB::ItemConfig soulRow;
    std::map<int, Core::PB::SingleItemType> kinds;
};

TEST_F(RedHeroPackEntryTest, EachKindIsRankedAndMarkedRaisedByTheWorkPutIntoIt) {
    // The rows come in pairs around each limit: one star against two, slot level 1 against 2,
    // experience 100 against 101, enhancement 1 against 2. A limit moved by one fails a row.
    const Weighed cases[] = {
        {"a one-star seal", Seal(1, 1), Order::kSeal, 1, 0, false},
        {"a two-star seal", Seal(2, 1), Order::kSeal, 2, 0, true},
        {"a one-star seal with a refined slot", Seal(1, 2), Order::kSeal, 1, 0, true},
        {"a fresh soul", Soul(1, 100), Order::kHorseSoul, 1, 100, false},
        {"a soul fed past its level's threshold", Soul(1, 101), Order::kHorseSoul, 1, 101, true},
        {"a soul of level 2", Soul(2, 0), Order::kHorseSoul, 2, 0, true},
        {"equipment enhanced once", Equipment(1), Order::kEquipment, 1, 0, false},
        {"equipment enhanced twice", Equipment(2), Order::kEquipment, 2, 0, true},
    };
    for (const Weighed& c : cases) {
        SCOPED_TRACE(c.what);
        const Hero::RedHeroPackItem entry = RedHeroPackEntry(*c.item, &exps);
        EXPECT_EQ(entry.rough, c.rough);
        EXPECT_EQ(entry.rank, c.rank);
        EXPECT_EQ(entry.exp, c.exp);
        EXPECT_EQ(entry.raised, c.raised);
    }
}

TEST_F(RedHeroPackEntryTest, TheWeighedPiecesChooseTheStarsConfirmation) {
    Hero::HeroInfo hero;
    // Builds a star that costs one piece of each id given.
    const auto star = [](std::vector<int> items) {
        Core::PB::RedHeroGrowupConfig row;
        for (const int id : items) {
            Core::PB::ItemNum cost;
            cost.id(id);
            cost.num(1);
            row.items.push_back(std::move(cost));
        }
        return row;
    };
    constexpr int kBlade = 601, kSealId = 701, kSoulId = 801;
    // Each piece is beyond the limits tested above, so any of them alone is enough to call for a
    // confirmation.
    const std::map<int, std::shared_ptr<Module::Inventory::Item>> pack{
        {kBlade, Equipment(3)}, {kSealId, Seal(2, 1)}, {kSoulId, Soul(2, 0)}};
    const auto packItems = [&](int id) {
        // at throws for an id outside the pack, so a star built here may name only these three.
        return std::vector<Hero::RedHeroPackItem>{RedHeroPackEntry(*pack.at(id), &exps)};
    };
    EXPECT_EQ(Order::Prepare(hero, 2, star({kBlade}), packItems).confirmMessage, Order::kItemMessage);
    // Two raised pieces still give one message, and the seal's wins over the equipment's although
    // the blade is listed first.
    EXPECT_EQ(Order::Prepare(hero, 2, star({kBlade, kSealId}), packItems).confirmMessage,
              Order::kSealMessage);
    EXPECT_EQ(Order::Prepare(hero, 2, star({kSoulId}), packItems).confirmMessage, Order::kHorseSoulMessage);
}

} // namespace
} // namespace Vek::App
