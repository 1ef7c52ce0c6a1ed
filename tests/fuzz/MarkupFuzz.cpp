// Label text with its colour and style markup.

#include "FuzzKit.h"
#include "engine/ui/TextMarkup.h"

using namespace Vek::Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    const std::string_view text = Vek::Fuzz::Text(data, size);
    ParseMarkup(text, true);
    ParseMarkup(text, false);
    StripMarkup(text);
    return 0;
}
