#pragma once
// What the window manager asks of the player's progress before it opens a menu. The
// player, guild and campaign services implement it; tests feed fixed answers.

#include <cstdint>
#include <optional>

namespace Vek::Module::UI {

struct ImperialStructureRow {
    std::int32_t showLevel = 0;
    std::int32_t typeId = 0;
};

class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;
    virtual std::int32_t LordLevel() const = 0;
    virtual std::int32_t GuildLevel() const = 0; // -1 without a guild
    virtual bool CheckDungeonLevelPass(std::int32_t campaignLevelId) const = 0;
    // Bit n mod 32 set: home-city structure n is masked.
    virtual std::uint32_t ImperialCityMask() const = 0;
    // Absent: no such structure row (or no structure table yet).
    virtual std::optional<ImperialStructureRow> ImperialStructure(std::int32_t structureId) const = 0;
    virtual bool HasImperialStructureTable() const = 0;
    virtual bool IsGameServerLogined() const = 0;
};

} // namespace Vek::Module::UI
