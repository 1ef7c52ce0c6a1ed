#pragma once
// A demo lord ready for a horse's gold awakening: above lord level 229, the demo rider's horse
// turned into the six-hole red horse at five stars, and four more like it in the pack, so
// that the five gold candidates the horse window asks for are held. The second hero's red
// horse stays as it was, so that its plain awakening is still offered.

#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Vek::DevServer {

inline constexpr std::uint32_t kGoldAwakeLordLevel = 230, kSixHoleRedHare = 4004, kSixHolePackHorses = 4;

inline void PrepareGoldAwake(GameServer& game) {
    auto lord = game.Roles().Find(RoleBook::kDemoUser);
    ASSERT_TRUE(lord);
    lord->level = kGoldAwakeLordLevel;
    game.Roles().Put(RoleBook::kDemoUser, *lord);
    game.Items().PrepareBook(RoleBook::kDemoUser, [](Book& book) {
        const std::vector<std::uint32_t> fiveStars{ItemBook::kFiveStarHorse[0], ItemBook::kFiveStarHorse[1]};
        for (auto& [uid, item] : book.separate)
            if (item.id == ItemBook::kRedHare && item.position == ItemBook::kDemoRider) {
                item.id = kSixHoleRedHare;
                item.attr = fiveStars;
            }
        for (std::uint32_t i = 0; i < kSixHolePackHorses; ++i)
            book.separate[book.nextUid++] = {.id = kSixHoleRedHare, .attr = fiveStars};
    });
}

} // namespace Vek::DevServer
