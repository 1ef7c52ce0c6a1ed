#pragma once
// What the player record needs of the hero and nobility models and of the own
// account. The owning subsystems implement these; the record only reads them.

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Module::CommonUI {

// One hero as a player record holds it.
class IHeroInfo {
public:
    virtual ~IHeroInfo() = default;
    virtual std::shared_ptr<IHeroInfo> Clone() const = 0;
    virtual std::uint64_t BattlePoints() const = 0;
};

// A nobility rank row.
struct NobilityConfig {
    std::uint32_t id = 0;
    std::string lordName[4]; // by faction
    std::int32_t step = 0;
    std::string stepName;   // the grade name
    std::int32_t color = 3; // colour-by-id index of the rank's texts
    // The iron the rank's salary brings every ten minutes.
    std::int32_t salaryPer10Mins = 0;
};

class INobilityModel {
public:
    virtual ~INobilityModel() = default;
    virtual std::shared_ptr<const NobilityConfig> GetNobilityConfig(std::uint32_t lord) const = 0;
    virtual std::string StepToString(std::int32_t step) const = 0;
};

// The own account as other players' records compare against it.
class IOwnAccount {
public:
    virtual ~IOwnAccount() = default;
    virtual std::string ServerName() const = 0;
};

} // namespace Vek::Module::CommonUI
