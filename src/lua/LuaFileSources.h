#pragma once
// The packed script files of the asset "LuaScripts": one Protocol Buffers message
// mapping each file's lookup name (its path below the script root, "/" between
// folders, without ".lua") to the file's name and contents.
//
//   LuaFileSources { map<string, FileSourcesInfo> Sources = 1; }
//   FileSourcesInfo { string name = 1; bytes content = 2; }

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vek::Module {

struct FileSourcesInfo {
    std::string name;
    std::string content;
};

class LuaFileSources {
public:
    std::map<std::string, FileSourcesInfo> Sources;

    void Clean() { Sources.clear(); }

    // Nothing, with the reason in `error`, when the bytes are not such a message.
    static std::optional<LuaFileSources> Decode(std::string_view bytes, std::string* error = nullptr);
    std::string Encode() const;
};

} // namespace Vek::Module
