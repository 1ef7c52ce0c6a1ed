#pragma once
// File operations of the local stores. A write replaces its file atomically: the
// bytes go to a temporary file beside it, are flushed to the device, and the
// temporary file is renamed over the old one, so a crash leaves the old or the new
// file, never a part of either.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Vek::Core::AtomicFile {

// Errors are returned, not thrown.
std::error_code Write(const std::filesystem::path& path, std::string_view bytes);
std::error_code Append(const std::filesystem::path& path, std::string_view bytes);
// Nothing, without an error, when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& error);

} // namespace Vek::Core::AtomicFile
