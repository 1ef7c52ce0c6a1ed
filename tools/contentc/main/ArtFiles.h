#pragma once
// What the build-time art (the icon art, the sounds) shares: reading its sources,
// writing its files, the rows of a table source and the names the hand-made manifest
// already gives. Each failure is a ContentError naming the file.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace Vek::Tools::Content {

std::string ReadArtSource(const std::filesystem::path& path);
void WriteArtFile(const std::filesystem::path& path, std::string_view bytes);
// The "rows" of a table source.
nlohmann::json RowsOf(const std::filesystem::path& table);
// Every asset name of the manifest's resources and bundles.
std::set<std::string> ListedAssets(const std::filesystem::path& manifest);

} // namespace Vek::Tools::Content
