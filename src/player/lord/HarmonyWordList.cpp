/*
 * Lowers a copy of the text and searches it for each listed word; the first check also logs one
 * warning that the full table is absent.
 */
#include "player/lord/HarmonyWordList.h"

#include "core/Debugger.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace Vek::Module::LordInfo {
namespace {

// Entries must be lower case, since only the text is lowered before the search.
constexpr std::array<std::string_view, 4> kListed{"admin", "gamemaster", "official", "system"};

} // namespace

bool HarmonyWordList::HarmonyCheck(const std::string& text) const {
    static const bool told = [] {
        Core::Debugger::LogWarning(
            "HarmonyWordList: the sensitive-word table is not connected; a small list filters");
        return true;
    }();
    (void)told;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Matches inside longer words too: "Administrators" contains "admin" and returns true, while
    // an empty text returns false.
    return std::any_of(kListed.begin(), kListed.end(),
                       [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

} // namespace Vek::Module::LordInfo
