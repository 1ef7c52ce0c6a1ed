#pragma once
// The client's front to the cipher library: one channel per connection (the
// channel number is the SocketId). Bodies of a channel go out plain until its key
// is installed and plain again after the channel is freed.
//
// Not locked itself: each connection installs its key and enciphers its frames
// under its own lock, so one channel is only ever used by one thread at a time.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Crypt;
}

namespace Vek::Core {

using CipherKey = std::array<std::uint8_t, 16>;

class GameCrypto {
public:
    GameCrypto();
    ~GameCrypto();

    // Key or IV bytes from the two 64-bit halves of an encryption message: each
    // half little-endian, the first half first.
    static CipherKey MakeKey(std::uint64_t low, std::uint64_t high);

    void init_crypt(int channels);
    // True when the key is installed and the channel enciphers from now on.
    bool init_channel(int channel, const CipherKey& key, const CipherKey& iv);
    void free_channel(int channel);
    bool inited(int channel) const;

    // Copies `length` bytes from input+inputOffset to output+outputOffset,
    // enciphered when the channel has a key. False when enciphering failed (output
    // is then untouched: nothing may go out in clear by mistake).
    bool Encrypto(int channel, const std::uint8_t* input, std::uint8_t* output, int inputOffset,
                  int outputOffset, int length);

private:
    std::unique_ptr<Engine::Crypt> crypt_;
    std::unique_ptr<std::atomic<bool>[]> inited_;
    int channels_ = 0;
};

} // namespace Vek::Core
