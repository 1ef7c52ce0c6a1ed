// The development server's accessories outlive a login: the hero list of the next
// login carries what enhancement and tempering made of them, for its own user only;
// a closed hero lists none until he is activated.

#include "tools/devserver/game/AccessoryDesk.h"
#include "tools/devserver/game/DemoHeroes.h"
#include "tools/devserver/game/HeroGrowthDesk.h"

#include "proto/C_Accessory_Activate_0x138.h"
#include "proto/C_Accessory_Enhance_0x139.h"
#include "proto/C_Accessory_RefineConfirm_0x13B.h"
#include "proto/C_Accessory_Refine_0x13A.h"
#include "proto/Codec.h"
#include "proto/S_Accessory_Activate_0x138.h"
#include "proto/S_Accessory_Change_0x13C.h"
#include "proto/S_Hero_Info_0x120.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;
// Drives the accessory desk directly with encoded requests, with no client or network, and reads
// the outcome back through the login replies of the hero growth desk. The two desks are joined by
// a pointer, so what one request handler changes has to show in the next login's hero list. Each
// test also lists the heroes of a second user, which shows that the changes are kept per user. The
// slot constant serves both as the request index and as the position in the listed records.
constexpr std::uint32_t kBraceletSlot = 2;

struct Listed {
    std::uint32_t enhance;
    std::vector<std::uint32_t> refine;
};

// Takes the hero list from the first login reply, so that reply must stay in front. EXPECT is used
// because ASSERT needs a function returning void; the early return then keeps a failed decode from
// being dereferenced. An empty result means either that the hero is not listed or that he has no
// accessories.
std::vector<Listed> ListedAccessories(HeroGrowthDesk& growth, const std::string& user,
                                      std::uint32_t heroUid) {
    const std::vector<Reply> replies = growth.LoginReplies(user);
    EXPECT_FALSE(replies.empty());
    const auto info = replies.empty() ? nullptr : PB::DecodeAs<PB::S_Hero_Info_0x120>(replies.front().body);
    EXPECT_TRUE(info);
    std::vector<Listed> listed;
    if (!info) return listed;
    for (const PB::HeroData& hero : info->heros)
        if (hero.uid == heroUid)
            for (const PB::CommonAccessoryData& record : hero.accessories)
                listed.push_back({record.enhance, record.refine});
    return listed;
}

TEST(AccessoryDeskTest, TheNextLoginsHeroListCarriesTheEnhancedAndTemperedAccessories) {
    AccessoryDesk accessories;
    HeroGrowthDesk growth;
    // The growth desk only borrows the accessory desk, which is declared first and so is destroyed
    // last.
    growth.accessories = &accessories;
    const std::uint32_t hero = DemoHeroList().front().uid;
    const std::uint32_t before = AccessoryDesk::DemoRecords(hero)[kBraceletSlot].enhance;

    PB::C_Accessory_Enhance_0x139 enhance;
    enhance.heroUid = hero;
    enhance.index = kBraceletSlot;
    enhance.count = 1;
    accessories.Enhance("demo", PB::Encode(enhance));
    PB::C_Accessory_Refine_0x13A refine;
    refine.heroUid = hero;
    refine.index = kBraceletSlot;
    accessories.Refine("demo", PB::Encode(refine));
    // The roll has to come before its confirmation, and accept = true is what keeps it in the
    // record.
    PB::C_Accessory_RefineConfirm_0x13B confirm;
    confirm.heroUid = hero;
    confirm.index = kBraceletSlot;
    confirm.accept = true;
    accessories.RefineConfirm("demo", PB::Encode(confirm));

    const auto listed = ListedAccessories(growth, "demo", hero);
    // Stops here on a short list, since the slot is used as an index just below.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[kBraceletSlot].enhance, before + 1);
    ASSERT_EQ(listed[kBraceletSlot].refine.size(), 1u);
    EXPECT_NE(listed[kBraceletSlot].refine[0], 0u);
    // Another user's heroes keep the demo records.
    const auto other = ListedAccessories(growth, "other", hero);
    ASSERT_EQ(other.size(), 3u);
    EXPECT_EQ(other[kBraceletSlot].enhance, before);
}

TEST(AccessoryDeskTest, AClosedHeroListsNoAccessoriesUntilHeIsActivated) {
    AccessoryDesk accessories;
    HeroGrowthDesk growth;
    growth.accessories = &accessories;
    constexpr std::uint32_t kClosed = AccessoryDesk::kClosedDemoHero;
    EXPECT_TRUE(ListedAccessories(growth, "demo", kClosed).empty());

    PB::C_Accessory_Activate_0x138 activate;
    activate.heroUid = kClosed;
    const std::vector<Reply> replies = accessories.Activate("demo", PB::Encode(activate));
    // A successful activation gives two replies in a fixed order: the result, then the change that
    // carries the three new records.
    ASSERT_EQ(replies.size(), 2u);
    const auto reply = PB::DecodeAs<PB::S_Accessory_Activate_0x138>(replies[0].body);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, 0u);
    const auto change = PB::DecodeAs<PB::S_Accessory_Change_0x13C>(replies[1].body);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->data.size(), 3u);
    EXPECT_EQ(ListedAccessories(growth, "demo", kClosed).size(), 3u);
    EXPECT_TRUE(ListedAccessories(growth, "other", kClosed).empty());

    // No hero has this uid, so the desk answers with result 1 alone and sends no change.
    activate.heroUid = 99;
    const std::vector<Reply> refused = accessories.Activate("demo", PB::Encode(activate));
    ASSERT_EQ(refused.size(), 1u);
    const auto unknown = PB::DecodeAs<PB::S_Accessory_Activate_0x138>(refused[0].body);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->result, 1u);
}

} // namespace
} // namespace Vek::DevServer
