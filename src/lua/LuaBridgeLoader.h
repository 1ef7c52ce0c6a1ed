#pragma once
// The script file reader over the packed scripts: the binding layer asks it for every
// script file it runs and every module it loads. The nostalgic edition reads the
// configuration scripts from their own folder; a name the collection lacks goes to
// the binding layer's own reader.

#include "engine/lua/LuaFileReader.h"
#include "lua/LuaFileSources.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Vek::Module {

class LuaBridgeLoader : public Engine::LuaFileReader {
public:
    // Whether the nostalgic edition runs; asked at every read.
    explicit LuaBridgeLoader(std::function<bool()> isNostalgic);

    // Null when the bytes are not a packed collection.
    std::shared_ptr<LuaFileSources> fileSources;

    // A new loader holding the collection parsed from the bytes, installed as the
    // binding layer's reader (replacing the previous one). Null, with nothing
    // installed, when the bytes cannot be parsed.
    static std::shared_ptr<LuaBridgeLoader> InitFileSources(std::string_view bytes,
                                                            std::function<bool()> isNostalgic);

    std::optional<std::string> ReadFile(const std::string& name) override;
    void Clean();

    // The lookup name of a requested file: the edition's configuration folder, no ".lua".
    std::string LookupName(const std::string& name) const;

private:
    std::function<bool()> isNostalgic_;
};

} // namespace Vek::Module
