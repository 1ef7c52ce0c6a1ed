#pragma once
// The item kinds every horse-soul screen tells apart: by item type the experience souls
// (only ever fed to other souls) and the soul shards, and the common soul shard item.

namespace Vek::Module::Horse {

enum class horseTypeId : int { HorseSoulExperience = 70, HorseSoulShard = 71 };
enum class HorseSpecialType : int { HorseSoulShard = 298 };

} // namespace Vek::Module::Horse
