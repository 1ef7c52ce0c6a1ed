#pragma once
// What every fuzz target shares: the decoders log each refusal, and the fuzzer feeds
// millions of inputs, so the log stays quiet; files go to one scratch folder per process.

#include "core/Debugger.h"
#include "engine/log/EngineLog.h"

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Vek::Fuzz {

inline void QuietLogs() {
    static const bool quiet = [] {
        Engine::EngineLog::SetConsoleEnabled(false);
        Core::Debugger::isLogEnable = false;
        return true;
    }();
    (void)quiet;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process, made on first use and removed at exit.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("vek_fuzz_" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace Vek::Fuzz
