/*
 * Turns the bytes of an entry into an asset by looking up its extension in a process-wide decoder
 * table guarded by a mutex.
 */
#include "engine/bundle/Asset.h"

#include "engine/log/EngineLog.h"

#include <map>
#include <mutex>

namespace Vek::Engine {
namespace {

struct DecoderTable {
    std::mutex mutex;
    std::map<std::string, AssetDecoder, std::less<>> decoders;
};

DecoderTable& Table() {
    static DecoderTable table;
    return table;
}

} // namespace

void AssetDecoders::Register(std::string extension, AssetDecoder decoder) {
    std::lock_guard lock(Table().mutex);
    Table().decoders[std::move(extension)] = std::move(decoder);
}

AssetPtr AssetDecoders::Decode(const std::string& entryName, const std::string& bytes) {
    std::string_view base = entryName;
    // Folders go first, so a dot in a folder name never counts as an extension. "audio/hit.clip"
    // gives ".clip" and the name "hit"; only the last dot splits, so "a.b.txt" is named "a.b".
    if (auto slash = base.find_last_of('/'); slash != std::string_view::npos) base.remove_prefix(slash + 1);
    std::string_view extension;
    if (auto dot = base.find_last_of('.'); dot != std::string_view::npos) {
        extension = base.substr(dot);
        base = base.substr(0, dot);
    }
    // Copied out so that the decoder runs with the mutex free; one that registers or decodes in
    // turn would otherwise block on it.
    AssetDecoder decoder;
    {
        std::lock_guard lock(Table().mutex);
        if (auto it = Table().decoders.find(extension); it != Table().decoders.end()) decoder = it->second;
    }
    if (decoder) {
        // A damaged entry gives nothing; it never takes the client down.
        try {
            return decoder(std::string(base), bytes);
        } catch (const std::exception& error) {
            EngineLog::Write(LogType::Warning, "cannot decode " + entryName + ": " + error.what());
            return nullptr;
        }
    }
    return std::make_shared<TextAsset>(std::string(base), bytes);
}

} // namespace Vek::Engine
