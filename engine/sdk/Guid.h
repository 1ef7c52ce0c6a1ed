#pragma once
// Random GUID texts for call ids and event ids: 32 lower-case hexadecimal digits in
// groups of 8, 4, 4, 4 and 12 joined by hyphens.

#include <string>

namespace Vek::Engine {

std::string NewGuid();

} // namespace Vek::Engine
