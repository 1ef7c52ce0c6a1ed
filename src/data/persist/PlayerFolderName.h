#pragma once
// The name of a player's folder: "<id>_<server>_<sub-id>", built so that no two
// (player, server, sub-id) triples share a folder and no server-supplied text can
// name anything outside the data folder.
//
// The id is a real base-62 number (most significant digit first). The server
// name keeps letters, digits and '-' and writes every other byte as '~' and two
// hex digits, so it contains neither the separator '_' nor '/', '\\' or '.', and
// the encoding can be read back.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vek::Core {

// The digits of the id part; their count is the base.
inline constexpr std::string_view codeTable =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string MarshalId(std::uint32_t id);
std::string SanitiseFolderPart(std::string_view text);
std::string PlayerFolderName(std::uint32_t playerId, std::string_view serverName, std::int32_t subId);

// A caller-chosen file name is one plain path component: not empty, not "." or
// "..", no separator and no NUL.
bool IsPlainFileName(std::string_view name);

} // namespace Vek::Core
