#pragma once
// The battle types: a battle's `battleSys` in the server's battle request. Values not
// named here are valid types of the battle-type table too.

namespace Vek::Module::Battle {

enum class BattleType : int {
    None = 0,
    Dungeon = 1,
    Trial = 2,
    NobilityPvE = 3,
    NobilityPvP = 4,
    Snatch = 5,
    GemBoss = 6,
    CartPvE = 7,
    CartPvP = 8,
    EquipBoss = 9,
    ContestPvP = 10,
    HeroSoulDup = 11,
    SiegePvP = 12,
    NationWarPvE = 13,
    NationWarPvP = 14,
    Triones = 15,
    LegendEquipBoss = 16,
    BattlefieldPVE = 17,
    BattlefieldPVP = 18,
    GuildRaid = 20,
    GuildTrial = 21,
    GuildWar = 22,
    GuildClashPVE = 23,
    GuildClashPVP = 24,
    GlobalPVP = 25,
    Firework = 26,
    FireworkPvP = 27,
    DebugPVP = 28,
    TrialDup = 29,
    GlobalPVPEx = 30,
    Tower = 31,
    HeroFight = 42,
    ContestPvP2 = 48,
    GlobalPVP1 = 49,
    Chapter = 50,
    EVE = 51,
    STORY = 52,
    GuildOutpost = 54,
    TrialElite = 56,
    Replay = 100
};

} // namespace Vek::Module::Battle
