#pragma once
// What the engine tells of the device it runs on, for reports: the operating system,
// the device model, how far textures whose sides are not powers of two are supported
// and the system memory. A piece the platform does not tell is empty (or 0).

#include <string>
#include <string_view>

namespace Vek::Engine {

enum class NPOTSupport { None = 0, Restricted = 1, Full = 2 };

std::string_view NPOTSupportName(NPOTSupport support);

struct SystemInfo {
    std::string operatingSystem;
    std::string deviceModel;
    NPOTSupport npotSupport = NPOTSupport::Full;
    int systemMemorySize = 0; // megabytes

    // This machine's values (read once).
    static const SystemInfo& Current();
};

} // namespace Vek::Engine
