// Pieces of big messages (opcode 0x18) one after another, each preceded by its length
// byte, through the decoder that assembles them and decodes the carried frame.

#include "FuzzKit.h"
#include "net/Decode.h"

using namespace Vek::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    Decode decode;
    for (std::size_t at = 0; at < size;) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        try {
            decode.DecodeFrame(SocketId::Main, 0x18, {data + at + 1, length});
        } catch (const DecodeFailure&) {}
        at += 1 + length;
    }
    return 0;
}
