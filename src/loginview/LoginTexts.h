#pragma once
// Texts of the text table by number, and the palette colours the login screens use.

#include "engine/ui/Color.h"

#include <string>

namespace Vek::Core {

std::string LoginText(int id);
Engine::Color PaletteColour(int colourId);

} // namespace Vek::Core
