/*
 * Treats paths as plain text. Relate and TrimBegin first pass their input through Normalise, which
 * converts separators with Organize and strips the slashes at both ends, so their index arithmetic
 * can assume clean edges.
 */
#include "data/PathUtil.h"

#include <filesystem>
#include <vector>

namespace {

std::string Normalise(const std::string& path) {
    std::string out = PathUtil::Organize(path);
    std::size_t first = out.find_first_not_of('/');
    // Empty text, or text made only of slashes, becomes empty.
    if (first == std::string::npos) return {};
    std::size_t last = out.find_last_not_of('/');
    return out.substr(first, last - first + 1);
}

} // namespace

std::string PathUtil::Combine(const std::string& path1, const std::string& path2) {
    // An absolute path2 replaces path1, as the operator / of std::filesystem defines.
    return Organize((std::filesystem::path(path1) / path2).string());
}

std::string PathUtil::Relate(const std::string& path1, const std::string& path2) {
    std::string base = Normalise(path1);
    std::string full = Normalise(path2);
    // The extra 1 skips the slash after the base: "a/b" and "a/b/c" give 4 and the result "c".
    // Only the length of the base is used, so path2 must lie under a non-empty path1. Equal paths
    // give an empty result.
    std::size_t skip = base.size() + 1;
    return skip >= full.size() ? std::string() : full.substr(skip);
}

std::string PathUtil::TrimBegin(const std::string& path, int n) {
    std::string normal = Normalise(path);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = normal.find('/', start);
        segments.push_back(
            normal.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::string out;
    // A negative n removes nothing, and an n of at least the segment count gives an empty result;
    // "a/b/c" with 1 gives "b/c".
    for (std::size_t i = n < 0 ? 0 : std::size_t(n); i < segments.size(); ++i) {
        if (!out.empty()) out += '/';
        out += segments[i];
    }
    return out;
}

std::string PathUtil::TrimExt(const std::string& path) {
    // Only the last extension goes: "a/b.tar.gz" becomes "a/b.tar".
    auto dot = path.find_last_of('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string PathUtil::Organize(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}
