// A bundle file: the archive, its manifest and every entry taken out of it.

#include "FuzzKit.h"
#include "engine/bundle/Bundle.h"

using namespace Vek::Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    std::string error;
    auto bundle = Bundle::FromBytes(std::string(Vek::Fuzz::Text(data, size)), &error);
    if (!bundle) return 0;
    bundle->MainAsset();
    for (const std::string& name : bundle->AssetNames()) bundle->LoadAsset(name);
    bundle->Close(true);
    return 0;
}
