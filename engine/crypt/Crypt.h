#pragma once
// The "crypt" cipher library: per-channel stream ciphering of message bodies.
//
// Each channel holds one continuous AES-128 stream started from its 16-byte key
// and 16-byte IV; every body enciphered on the channel continues that stream, so
// client and server stay in step as long as both see the same bodies in the same
// order. Ciphering keeps the length. The call shapes follow the native library the
// client was written against: `init`, `init_crypt`, `buffer_encrypt`, `buffer_decrypt`.
//
// Thread use: different channels may be used from different threads at once; one
// channel must be used by one thread at a time (callers serialise per connection).

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vek::Engine {

class Crypt {
public:
    static constexpr std::size_t KeySize = 16;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t MaxBody = 65535;

    // Where the stream is computed: on the processor's AES instructions when it has them
    // (AesCfbStream), else by the cipher library; `Library` takes the library on every
    // processor (the tests run both). The stream is the same either way.
    enum class Path { Fastest, Library };

    explicit Crypt(Path path = Path::Fastest);
    ~Crypt();
    Crypt(const Crypt&) = delete;
    Crypt& operator=(const Crypt&) = delete;

    // Makes `channels` channels, all without key. Drops every previous channel.
    void init(int channels);

    // Installs key and IV on a channel and starts its stream afresh.
    // 0 on success; non-zero for a bad channel number or a cipher failure.
    int init_crypt(int channel, const std::uint8_t* key, const std::uint8_t* iv);

    // Enciphers `length` bytes of `input` from `offset`. On success (0) *out points
    // at the channel's own buffer holding the result; it stays valid until the next
    // call on that channel. Non-zero: channel without key, bad arguments or a cipher
    // failure; *out is then null.
    int buffer_encrypt(int channel, const std::uint8_t* input, const std::uint8_t** out, int offset,
                       int length);
    int buffer_decrypt(int channel, const std::uint8_t* input, const std::uint8_t** out, int offset,
                       int length);

    // Whether a channel has a key installed.
    bool HasKey(int channel) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Vek::Engine
