/*
 * Serves the battle words from one array that the first request for any word fills completely.
 */
#include "widgets/effects/BattleText.h"

#include "ui/text/Localized.h"

#include <array>

namespace Vek::Module::Effects {

namespace {
// The values index both arrays, so a new word goes before kWordCount and its text id at the same
// place in kTextIds; kCrit is 2 and reads id 51.
enum Word { kIncrease, kDecrease, kCrit, kDodge, kAbsorb, kBlock, kKillReward, kCombatPower, kWordCount };

// Text ids of the words, in the order of Word.
constexpr std::array<long long, kWordCount> kTextIds{49, 50, 51, 52, 53, 54, 55, 56};

const std::string& WordText(Word word) {
    // The static array is filled once, even with several threads asking, and the returned
    // references stay valid until static objects are destroyed at exit.
    static const std::array<std::string, kWordCount> words = [] {
        std::array<std::string, kWordCount> read;
        for (std::size_t i = 0; i < read.size(); ++i)
            read[i] = Utils::Localized::Instance().Replace(kTextIds[i]);
        return read;
    }();
    return words[word];
}
} // namespace

const std::string& Text::Increase() { return WordText(kIncrease); }
const std::string& Text::Decrease() { return WordText(kDecrease); }
const std::string& Text::Crit() { return WordText(kCrit); }
const std::string& Text::Dodge() { return WordText(kDodge); }
const std::string& Text::Absorb() { return WordText(kAbsorb); }
const std::string& Text::Block() { return WordText(kBlock); }
const std::string& Text::KillReward() { return WordText(kKillReward); }
const std::string& Text::CombatPower() { return WordText(kCombatPower); }

} // namespace Vek::Module::Effects
