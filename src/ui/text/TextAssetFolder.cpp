/*
 * Reads built-in texts from one folder and passes bundle requests on to the installed loader.
 */
#include "ui/text/TextAssetFolder.h"

#include <fstream>
#include <sstream>

namespace Vek::Utils {

TextAssetFolder::TextAssetFolder(std::filesystem::path folder, BundleLoader bundles)
    : folder_(std::move(folder)), bundles_(std::move(bundles)) {}

std::optional<std::string> TextAssetFolder::LoadBuiltIn(std::string_view name) {
    // Asset names are fixed names of the client, never paths from outside.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return std::nullopt;
    // The ".txt" file wins when both exist. An existing but empty file returns an empty text,
    // which callers can tell apart from nullopt.
    for (const std::string& file : {std::string(name) + ".txt", std::string(name)}) {
        std::ifstream in(folder_ / file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

void TextAssetFolder::LoadFromBundles(std::string_view name, Answer answer) {
    // Without a loader the answer runs before this call returns.
    if (bundles_)
        bundles_(name, std::move(answer));
    else
        answer(std::nullopt);
}

} // namespace Vek::Utils
