#pragma once
// The client's own revision ("1.0.0"), shipped with its content as the built-in
// resource Resources/revision.txt. The content server's asset list and the server
// list's revision are built from the same file, so a fresh client starts on the
// revision the servers expect.

#include <filesystem>
#include <optional>
#include <string>

namespace Vek::App {

inline constexpr const char* kRevisionResource = "Resources/revision.txt";

// The revision of the content in `dataFolder`; none with `error` set when the file
// is missing or does not hold a dotted revision of decimal numbers.
std::optional<std::string> ReadClientRevision(const std::filesystem::path& dataFolder, std::string& error);

} // namespace Vek::App
