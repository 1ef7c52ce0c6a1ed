#pragma once
// The floating line of an attribute a hero gains: its name and the separator text in
// the gains' gold, then its value text in green.
//
//   HeroGainLine(*hp);   // "[d7bd70]Hp:[-][11d311]120[-]"

#include <string>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Hero {

constexpr int kGainSeparatorText = 224;
constexpr const char* kGainNameColour = "d7bd70";
constexpr int kGainValueColourId = 2;

std::string HeroGainLine(const Props::Prop& prop);

} // namespace Vek::Module::Hero
