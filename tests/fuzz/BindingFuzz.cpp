// The binding description read at start-up.

#include "FuzzKit.h"
#include "core/BindInfo.h"

using namespace Vek::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    std::string error;
    BindInfo::Parse(Vek::Fuzz::Text(data, size), error);
    return 0;
}
