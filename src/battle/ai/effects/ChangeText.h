#pragma once
// The pop-up over a hero that names a lasting change laid on it (an attribute, heals or
// shields received) followed by the increase or decrease marker. Shown battles only: a
// headless battle has no screen, and the battle reads nothing of it.

#include <string>

namespace Vek::Module::Battle {

class HeroAI;

void PopUpChange(const HeroAI& hero, const std::string& what, bool increase, bool isBonus);

} // namespace Vek::Module::Battle
