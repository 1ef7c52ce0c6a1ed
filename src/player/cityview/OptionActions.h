#pragma once
// What a home-city option button does instead of opening its own menu: the features the
// scripts open get their argument-less entry signal through the context, the features of
// other subsystems are started through their ports, the tournaments check their state first.

#include <cstdint>

namespace Vek::Module::ImperialCity {

struct CityViewServices;

// Runs the option's own action; false for a menu without one (it opens its menu).
bool RunOptionAction(const CityViewServices& services, std::int32_t menuId);

} // namespace Vek::Module::ImperialCity
