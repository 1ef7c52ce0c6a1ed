/*
 * Builds folder names from an identity and checks file names, with no state and no file access.
 * Player 62 on server "S 1" with sub-id 2 gives "10_S~201_2".
 */
#include "data/persist/PlayerFolderName.h"

namespace Vek::Core {

std::string MarshalId(std::uint32_t id) {
    std::string digits;
    // The body runs once even for 0, which gives "0" and not an empty text. For 62 it puts '0'
    // first, then '1' in front of it.
    do {
        digits.insert(digits.begin(), codeTable[id % codeTable.size()]);
        id /= static_cast<std::uint32_t>(codeTable.size());
    } while (id != 0);
    return digits;
}

std::string SanitiseFolderPart(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that a byte of 128 or more shifts to an index from 8 to 15 in kHex and not
        // to a negative one.
        auto byte = static_cast<unsigned char>(c);
        bool kept = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                    (byte >= 'A' && byte <= 'Z') || byte == '-';
        if (kept) {
            out.push_back(c);
        } else {
            out.push_back('~');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    return out;
}

std::string PlayerFolderName(std::uint32_t playerId, std::string_view serverName, std::int32_t subId) {
    return MarshalId(playerId) + "_" + SanitiseFolderPart(serverName) + "_" + std::to_string(subId);
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 keeps the NUL in the searched set; a plain C string would end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace Vek::Core
