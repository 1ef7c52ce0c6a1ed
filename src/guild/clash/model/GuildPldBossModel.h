#pragma once
// The boss phase's numbers: attacks left, the player's and the guild's damage shares in
// percent, and whether no attack is under way.

namespace Vek::Module::GuildPlunder {

struct GuildPldBossModel {
    float laveBossCount = 0;
    float selfPercent = 0;
    float guildPercent = 0;
    bool isCanAttack = true;
};

} // namespace Vek::Module::GuildPlunder
