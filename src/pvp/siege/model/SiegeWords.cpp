/*
 * Decodes the siege's packed words and texts into plain fields. Number is the shared strict parser
 * behind both the offline invitation and the chat link. Malformed input comes back as an empty
 * optional, so callers must test the result before using it.
 */
#include "pvp/siege/model/SiegeWords.h"

#include "core/Debugger.h"

#include <charconv>

namespace Vek::Module::NationWar {

namespace {

// The whole text must be the number: empty text, "12a", a leading space or a value too large for T
// all give nothing.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

constexpr int kCountryInvite = 904, kGuildInvite = 905;
constexpr std::size_t kLinkArgs = 3, kInvitePieces = 4;

} // namespace

// Each shift drops the fields below and the mask cuts those above. With the time bits clear, 30766
// gives faction 2, sex 1, lord 5 and level 30.
InviteWord InviteWord::Of(std::uint64_t word) {
    InviteWord bits;
    bits.faction = static_cast<std::uint32_t>(word & 0x3u);
    bits.sex = static_cast<std::uint32_t>(word >> 2 & 0x1u);
    bits.lord = static_cast<std::uint32_t>(word >> 3 & 0x7Fu);
    bits.level = static_cast<std::uint32_t>(word >> 10 & 0x3FFu);
    bits.time = word >> 20;
    return bits;
}

std::optional<OfflineInvite> OfflineInvite::Parse(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        // Skipping empty pieces makes "7,,99,s%n,0" four pieces, while "7,99,,0" has three and is
        // rejected. Pieces after the fourth are ignored.
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.size() < kInvitePieces) {
        Core::Debugger::LogWarning("SiegeManager: offline invitation \"" + std::string(text) +
                                   "\" has fewer than four pieces");
        return std::nullopt;
    }
    const auto siegeId = Number<std::uint32_t>(pieces[0]);
    const auto info = Number<std::uint64_t>(pieces[1]);
    const auto type = Number<std::uint32_t>(pieces[3]);
    if (!siegeId || !info || !type) {
        Core::Debugger::LogWarning("SiegeManager: offline invitation \"" + std::string(text) +
                                   "\" has a piece that is no number");
        return std::nullopt;
    }
    // The pieces only view the caller's text, so the name is copied to outlive it.
    return OfflineInvite{*siegeId, *info, std::string(pieces[2]), *type};
}

std::optional<std::uint32_t> SiegeIdOfChatLink(const ChatLinkArgs& args) {
    if (args.size() < kLinkArgs) return std::nullopt;
    const auto* message = std::get_if<std::int32_t>(&args[0]);
    // Other chat links are normal input and leave without a log line; only a siege link with a bad
    // id reaches the warning below. The message id must be held as a signed integer to match.
    if (!message || (*message != kCountryInvite && *message != kGuildInvite)) return std::nullopt;
    const auto& id = args[2];
    if (const auto* value = std::get_if<std::uint32_t>(&id)) return *value;
    if (const auto* value = std::get_if<std::int32_t>(&id); value && *value >= 0)
        return static_cast<std::uint32_t>(*value);
    if (const auto* text = std::get_if<std::string>(&id))
        if (auto parsed = Number<std::uint32_t>(*text)) return parsed;
    Core::Debugger::LogWarning("SiegeManager: a siege chat link without a usable siege id");
    return std::nullopt;
}

} // namespace Vek::Module::NationWar
