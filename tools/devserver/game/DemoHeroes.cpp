#include "tools/devserver/game/DemoHeroes.h"

namespace Vek::DevServer {

namespace {
constexpr std::uint32_t kIdle = 0, kFight = 1, kExitTeam = 2;
// Rin's twin: treasures 1 and 2, the first at level 2 with rune 3; in the last
// training module with five of its six stars lit.
constexpr std::uint32_t kTwinTreasureLevel = 2u << 16 | 3u, kTwinTraining = 0x1Fu << 4 | 3u;
// Kai is red (past the last training module) and holds no treasure yet.
constexpr std::uint32_t kRedTraining = 4u;
// Yun, red too, has forged treasure 1 to level 2 and activated five of its first six runes:
// the sixth, which completes the group, waits for its materials.
constexpr std::uint32_t kForgedTreasureLevel = 2u << 16 | 5u;
// Tor: forge level 3, both steps, unsealed (refine step 1, quench 0), Metal at 10 and the
// other four elements at 4.
constexpr DemoLegend kTorLegend{0xFFu, 3u, 2u, 1u << 6, 10u | 4u << 4 | 4u << 8 | 4u << 12 | 4u << 16};
// The idle Tor has walked his first two legend quests: the last step, the activation, waits.
constexpr DemoLegend kTorWaitsLegend{2u};
} // namespace

const std::vector<DemoHero>& DemoHeroList() {
    static const std::vector<DemoHero> heroes{
        {101, 7001, kFight, 3, 1},
        {102, 7002, kFight, 2, 0},
        {103, 7003, kFight, 4, 0, {}, 0, 0, kTorLegend},
        {105, 7004, kFight, 1, 0},
        {201, 7005, kFight, 12, 0, {1}, kForgedTreasureLevel, kRedTraining},
        {104, 7006, kIdle, 0, 0},
        {106, 7007, kIdle, 1, 0},
        {101, 7008, kIdle, 0, 0},
        {202, 7009, kExitTeam, 0, 0},
        {103, 7010, kIdle, 0, 0, {}, 0, 0, kTorWaitsLegend},
        {105, 7011, kIdle, 2, 0, {1, 2}, kTwinTreasureLevel, kTwinTraining},
        {107, 7012, kIdle, 0, 0, {}, 0, kRedTraining},
    };
    return heroes;
}

DemoLegend DemoLegendOf(std::uint32_t uid) {
    for (const DemoHero& hero : DemoHeroList())
        if (hero.uid == uid) return hero.legend;
    return {};
}

} // namespace Vek::DevServer
