/*
 * Reads a run of text-table ids into a static array at the first request and hands out references
 * into it.
 */
#include "widgets/effects/Text.h"

#include "ui/text/Localized.h"

#include <array>

namespace Vek::Module::Effects {

const std::string& Text::Of(Word word) {
    constexpr int kFirst = Increase;
    static const std::array<std::string, CombatPower - Increase + 1> words = [] {
        std::array<std::string, CombatPower - Increase + 1> read;
        for (std::size_t i = 0; i < read.size(); ++i) read[i] = Utils::Text(kFirst + static_cast<int>(i));
        return read;
    }();
    // The id less the first one is the index: Crit gives 51 - 49 = 2.
    return words[static_cast<std::size_t>(word - kFirst)];
}

} // namespace Vek::Module::Effects
