// The preferences file, read at start and every key of it read back.

#include "FuzzKit.h"
#include "engine/prefs/PrefStore.h"

using namespace Vek::Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    const std::filesystem::path path = Vek::Fuzz::ScratchFolder() / "prefs";
    Vek::Fuzz::WriteFile(path, Vek::Fuzz::Text(data, size));
    PrefStore store(path.string());
    for (const std::string& key : store.Keys()) {
        store.GetInt(key);
        store.GetFloat(key);
        store.GetString(key);
    }
    // A damaged file is kept beside the store under a new name: one per input here.
    std::error_code ec;
    if (!store.SetAsidePath().empty()) std::filesystem::remove(store.SetAsidePath(), ec);
    return 0;
}
