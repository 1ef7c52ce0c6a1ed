// The downloaded script bundle "LuaScripts" before any script runs: the first byte picks
// the edition (odd: nostalgic), the rest is the packed collection. The collection is
// read and installed as the interpreter's file reader, and every file in it is loaded
// (compiled, not run) through the loader that require uses. A collection that reads
// must encode to bytes that read back to the same collection.

#include "FuzzKit.h"
#include "engine/lua/LuaState.h"
#include "lua/LuaBridgeLoader.h"

#include <lua.hpp>

#include <cstdlib>

namespace Vek::Fuzz {
namespace {

bool SameCollection(const Module::LuaFileSources& a, const Module::LuaFileSources& b) {
    if (a.Sources.size() != b.Sources.size()) return false;
    for (const auto& [key, info] : a.Sources) {
        const auto it = b.Sources.find(key);
        if (it == b.Sources.end() || it->second.name != info.name || it->second.content != info.content)
            return false;
    }
    return true;
}

// require's second loader, the installed reader's: the compiled chunk, the not-found
// text or a syntax error; nothing of it runs.
void LoadThroughRequire(lua_State* L, const std::string& name) {
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_rawgeti(L, -1, 2);
    lua_pushlstring(L, name.data(), name.size());
    lua_pcall(L, 1, 1, 0);
    lua_settop(L, 0);
}

} // namespace
} // namespace Vek::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Vek::Module::LuaBridgeLoader;
    Vek::Fuzz::QuietLogs();
    if (size < 1) return 0;
    static Vek::Engine::LuaState* lua = [] {
        auto* state = new Vek::Engine::LuaState();
        state->Start();
        return state;
    }();
    const bool nostalgic = data[0] & 1;
    const auto loader = LuaBridgeLoader::InitFileSources(Vek::Fuzz::Text(data + 1, size - 1),
                                                         [nostalgic] { return nostalgic; });
    if (!loader) return 0;
    const auto again = Vek::Module::LuaFileSources::Decode(loader->fileSources->Encode());
    if (!again || !Vek::Fuzz::SameCollection(*loader->fileSources, *again)) std::abort();
    for (const auto& entry : loader->fileSources->Sources)
        Vek::Fuzz::LoadThroughRequire(lua->L(), entry.first);
    loader->Clean();
    Vek::Engine::LuaFileReader::Install(nullptr);
    return 0;
}
