#pragma once
// The start-up service of the hero constants: the growth table of the hero formula
// (constants 25 to 27), the least gauge speed (1607), the colour thresholds of
// potential (9), the card attribute ids (11) and the range-type names (13).

#include "core/IModel.h"

#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroConfigManager;

class HeroModel : public Core::IModel {
public:
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    HeroConfigManager* configManager = nullptr;
    std::vector<std::string> rangeTypeNames;
    // Hp, Atk, AtkSpeedAdd, Gauge, PhyDef, MagDef, Accuracy, Dodge, Critical,
    // Tenacity, Parry, Pierce until the constants say otherwise.
    std::vector<int> propsFroCard{5, 8, 62, 61, 11, 14, 17, 20, 23, 26, 29, 32};

private:
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::Hero
