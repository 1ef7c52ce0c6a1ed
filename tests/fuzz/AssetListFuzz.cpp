// The asset list as downloaded or cached; a list that decodes encodes to one that
// decodes to the same entries.

#include "FuzzKit.h"
#include "data/AssetInfo.h"

#include <cstdlib>

using namespace Vek::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    std::string error;
    const auto entries = AssetListCodec::Decode(Vek::Fuzz::Text(data, size), &error);
    if (!entries) return 0;
    const std::string again = AssetListCodec::Encode(*entries);
    const auto reread = AssetListCodec::Decode(again);
    if (!reread || AssetListCodec::Encode(*reread) != again) std::abort();
    return 0;
}
