#pragma once
// The one way the client replaces a file it reads again on the next start (preferences,
// player files, downloaded bundles). The bytes go to a temporary file beside it; every
// write, the flush to the device and the close are checked, and only then is the
// temporary file renamed over the old one. So a crash or a full disk leaves the old or
// the new file, never a part of either, and a failed write removes its temporary file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Vek::Engine::AtomicFile {

// Errors are returned, not thrown; the file's folder must exist. A new file is the
// user's alone (mode 0600): the preferences hold the account's settings.
std::error_code Write(const std::filesystem::path& path, std::string_view bytes);
std::error_code Append(const std::filesystem::path& path, std::string_view bytes);
// Nothing, without an error, when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& error);

} // namespace Vek::Engine::AtomicFile
