/*
 * Gathers the machine's description from uname, sysconf and the DMI product file on first use and
 * keeps it for the life of the process.
 */
#include "engine/log/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace Vek::Engine {
namespace {

// A file that is absent or unreadable gives an empty string, which lets Read keep the machine name
// from uname.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return line;
}

SystemInfo Read() {
    SystemInfo info;
    if (utsname name{}; uname(&name) == 0) {
        info.operatingSystem = std::string(name.sysname) + " " + name.release;
        info.deviceModel = name.machine;
    }
    if (std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name"); !product.empty())
        info.deviceModel = product;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // Dividing the pages by 1024 first keeps the product small: 4194304 pages of 4096 bytes give
    // 4096 * 4096 / 1024 = 16384 megabytes.
    if (pages > 0 && pageSize > 0) info.systemMemorySize = static_cast<int>((pages / 1024) * pageSize / 1024);
    // The off-screen renderer draws textures of any size.
    info.npotSupport = NPOTSupport::Full;
    return info;
}

} // namespace

std::string_view NPOTSupportName(NPOTSupport support) {
    switch (support) {
        case NPOTSupport::None:
            return "None";
        case NPOTSupport::Restricted:
            return "Restricted";
        case NPOTSupport::Full:
            return "Full";
    }
    return "";
}

const SystemInfo& SystemInfo::Current() {
    static const SystemInfo info = Read();
    return info;
}

} // namespace Vek::Engine
