/*
 * Serves script files from the decoded collection first and from the search paths second.
 * InitFileSources builds a complete loader and only then makes it the binding layer's reader. Each
 * read first turns the requested name into the collection's form, which depends on the edition at
 * that moment.
 */
#include "lua/LuaBridgeLoader.h"

#include "core/Debugger.h"

namespace Vek::Module {

LuaBridgeLoader::LuaBridgeLoader(std::function<bool()> isNostalgic) : isNostalgic_(std::move(isNostalgic)) {}

std::shared_ptr<LuaBridgeLoader> LuaBridgeLoader::InitFileSources(std::string_view bytes,
                                                                  std::function<bool()> isNostalgic) {
    std::string error;
    std::optional<LuaFileSources> sources = LuaFileSources::Decode(bytes, &error);
    // Returning here leaves the previous reader in place.
    if (!sources) {
        Core::Debugger::LogError("LuaScripts: " + error);
        return nullptr;
    }
    auto loader = std::make_shared<LuaBridgeLoader>(std::move(isNostalgic));
    loader->fileSources = std::make_shared<LuaFileSources>(std::move(*sources));
    // The binding layer's own search paths stay with the new reader.
    for (const std::string& pattern : Engine::LuaFileReader::Current().SearchPaths())
        loader->AddSearchPath(pattern);
    // Installed last: the loop above must still see the old reader as the current one to copy its
    // paths.
    Engine::LuaFileReader::Install(loader);
    const bool nostalgic = loader->isNostalgic_ && loader->isNostalgic_();
    Core::Debugger::Log(std::string("加载") + (nostalgic ? "怀旧服" : "经典服") + "Lua配置");
    return loader;
}

std::string LuaBridgeLoader::LookupName(const std::string& name) const {
    std::string lookup = name;
    // Only names that begin with "config/" change, but then at every occurrence:
    // "config/a/config/b.lua" becomes "config_nostalgic/a/config_nostalgic/b". The search goes on
    // behind each replacement.
    if (lookup.starts_with("config/") && isNostalgic_ && isNostalgic_()) {
        static constexpr std::string_view kFrom = "config/", kTo = "config_nostalgic/";
        for (std::size_t at = lookup.find(kFrom); at != std::string::npos;
             at = lookup.find(kFrom, at + kTo.size()))
            lookup.replace(at, kFrom.size(), kTo);
    }
    if (lookup.ends_with(".lua")) lookup.resize(lookup.size() - 4);
    return lookup;
}

std::optional<std::string> LuaBridgeLoader::ReadFile(const std::string& name) {
    const std::string lookup = LookupName(name);
    if (fileSources) {
        const auto it = fileSources->Sources.find(lookup);
        if (it != fileSources->Sources.end()) return it->second.content;
    }
    // The fallback gets the converted name too, without ".lua" and with the edition's folder.
    return ReadFromSearchPaths(lookup);
}

void LuaBridgeLoader::Clean() {
    if (fileSources) fileSources->Clean();
    // From here on, reads go straight to the search paths; the loader itself may stay installed.
    fileSources = nullptr;
}

} // namespace Vek::Module
