/*
 * Looks up table texts by id and turns a palette entry's hex text into a colour, white when it
 * does not parse.
 */
#include "loginview/LoginTexts.h"

#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"

namespace Vek::Core {

std::string LoginText(int id) { return Utils::Localized::Instance().Replace(id); }

Engine::Color PaletteColour(int colourId) {
    return Engine::Color::ParseHex(Utils::ColorPalette::ColorTextById(colourId))
        .value_or(Engine::Color::White());
}

} // namespace Vek::Core
