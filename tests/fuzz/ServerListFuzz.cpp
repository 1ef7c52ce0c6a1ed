// The server list, as the account web API sends it and as it is cached on disk, and
// the list of servers where the account has roles.

#include "FuzzKit.h"
#include "platform/PlatformRecords.h"

using namespace Vek::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    const std::string text(Vek::Fuzz::Text(data, size));
    std::string error;
    ReadServerData(text, &error);
    ReadMyServerData(text, &error);
    return 0;
}
