#pragma once
// A demo lord ready for a seal's first awakening: lord level 50, at which a full amber seal
// (colour 5) may awaken, the second hero's demo seal reworked into a full amber seal, the
// copper seals and ink stones the awakening and the inscriptions take, and the amber
// awakening's announcement not shown yet.

#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"
#include "tools/devserver/game/SealDesk.h"

#include <gtest/gtest.h>

#include <utility>

namespace Vek::DevServer {

// The hero who wears the amber seal, and the third hero, who wears the awakened jade seal.
inline constexpr std::uint32_t kWakeHero = 7002, kStripeHero = ItemBook::kStripeBearer;
// The guide bit that records the amber awakening's announcement: the animation steps
// start at bit 50, and the amber row announces as step 5.
inline constexpr std::uint32_t kAmberAnnouncementStep = 55;
inline constexpr std::uint32_t kWakeLordLevel = 50;

// The uids of the amber seal and of the third hero's awakened jade seal.
inline std::pair<std::uint32_t, std::uint32_t> PrepareSealWake(GameServer& game) {
    auto role = game.Roles().Find(RoleBook::kDemoUser);
    EXPECT_TRUE(role);
    if (!role) return {};
    role->level = kWakeLordLevel;
    role->guideSteps &= ~(1ull << kAmberAnnouncementStep);
    game.Roles().Put(RoleBook::kDemoUser, *role);
    game.Items().FullList(RoleBook::kDemoUser, *role);
    std::uint32_t amber = 0, jade = 0;
    for (const auto& [uid, item] : game.Items().Of(RoleBook::kDemoUser).separate) {
        if (item.position == kWakeHero && item.id == ItemBook::kJadeSeal) amber = uid;
        if (item.position == kStripeHero && item.id == ItemBook::kAwakenedJadeSeal) jade = uid;
    }
    EXPECT_TRUE(game.Items().ReworkItem(RoleBook::kDemoUser, amber, [](SeparateItem& seal) {
        seal.id = SealDesk::kWakeFrom;
        seal.attr = {5, 0x0A0A0A0A, 0};
        return std::optional<std::map<std::uint32_t, std::int64_t>>(std::map<std::uint32_t, std::int64_t>{});
    }));
    game.Items().AddStacks(RoleBook::kDemoUser, {{SealDesk::kCopperSeal, 20}, {SealDesk::kStripeStone, 12}});
    EXPECT_NE(jade, 0u);
    return amber != 0 && jade != 0 ? std::pair{amber, jade} : std::pair{0u, 0u};
}

} // namespace Vek::DevServer
