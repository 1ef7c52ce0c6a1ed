// Bytes as they come off the game connection: cut into chunks of the size the first
// byte picks, framed by the receive state machine, each frame decoded (big messages
// assembled), and the key of an encryption message installed and used.

#include "FuzzKit.h"
#include "net/Decode.h"
#include "net/GameCrypto.h"
#include "net/ReadData.h"
#include "proto/S_User_Encrypt_0x08.h"

#include <array>

using namespace Vek::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    if (size < 1) return 0;
    const std::size_t chunk = data[0] % 64 + 1;
    Decode decode;
    GameCrypto crypto;
    crypto.init_crypt(2);
    ReadData reader;
    const auto onFrame = [&](int opcode, std::span<const std::uint8_t> body) {
        for (const NetObject& object : decode.DecodeFrame(SocketId::Main, opcode, body)) {
            const auto* encrypt = dynamic_cast<const PB::S_User_Encrypt_0x08*>(object.message.get());
            if (!encrypt) continue;
            const CipherKey key = GameCrypto::MakeKey(encrypt->keyC1, encrypt->keyC2);
            const CipherKey iv = GameCrypto::MakeKey(encrypt->keyCIV1, encrypt->keyCIV2);
            if (!crypto.init_channel(0, key, iv)) continue;
            std::array<std::uint8_t, 16> plain{}, out{};
            crypto.Encrypto(0, plain.data(), out.data(), 0, 0, static_cast<int>(plain.size()));
            crypto.free_channel(0);
        }
    };
    for (std::size_t at = 1; at < size; at += chunk) {
        try {
            reader.Feed(data + at, std::min(chunk, size - at), onFrame);
        } catch (const DecodeFailure&) {
            reader.Reset(); // the connection would close; the next bytes start afresh
        }
    }
    return 0;
}
