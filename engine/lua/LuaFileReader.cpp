/*
 * Serves script text by name through one program-wide reader held in a function-local static.
 * LuaFileReader::Current() hands out that reader and Install() swaps it, with null putting a fresh
 * base reader back. Lookups go along the search paths in the order they were added, and the first
 * file that opens wins.
 */
#include "engine/lua/LuaFileReader.h"

#include <fstream>
#include <iterator>

namespace Vek::Engine {
namespace {

std::shared_ptr<LuaFileReader>& Slot() {
    static std::shared_ptr<LuaFileReader> reader = std::make_shared<LuaFileReader>();
    return reader;
}

std::optional<std::string> ReadDiskFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Searching resumes after the inserted text, so a "?" inside the name is not expanded again:
// "/a/?.lua" with "x?y" gives "/a/x?y.lua". `from` must not be empty.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

LuaFileReader& LuaFileReader::Current() { return *Slot(); }

void LuaFileReader::Install(std::shared_ptr<LuaFileReader> reader) {
    Slot() = reader ? std::move(reader) : std::make_shared<LuaFileReader>();
}

std::optional<std::string> LuaFileReader::ReadFile(const std::string& name) {
    return ReadFromSearchPaths(name);
}

std::optional<std::string> LuaFileReader::ReadFromSearchPaths(const std::string& name) const {
    if (name.starts_with('/')) return ReadDiskFile(name);
    for (const std::string& pattern : searchPaths_) {
        if (auto bytes = ReadDiskFile(Replace(pattern, "?", name))) return bytes;
    }
    return std::nullopt;
}

// The ".lua" ending is cut first because the patterns may add their own: "ui/main.lua" under
// "/s/?.lua" is reported as '/s/ui/main.lua'.
std::string LuaFileReader::FindFileError(const std::string& name) {
    if (name.starts_with('/')) return name;
    std::string stem = name.ends_with(".lua") ? name.substr(0, name.size() - 4) : name;
    std::string text;
    for (const std::string& pattern : searchPaths_) text += "\n\tno file '" + pattern + "'";
    text += "\n\tno file ./Resources/?.lua";
    return Replace(std::move(text), "?", stem);
}

} // namespace Vek::Engine
