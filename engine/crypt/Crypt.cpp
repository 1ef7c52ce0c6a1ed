#include "engine/crypt/Crypt.h"

#include "engine/crypt/AesCfbStream.h"

#include <openssl/evp.h>

#include <array>
#include <vector>

namespace Vek::Engine {
namespace {

// Mode choice: CFB-128. Like CTR it is a length-preserving stream mode that keeps
// its position across calls (EVP carries the partial-block offset), so one key and
// IV give one continuous stream per channel. CFB was preferred over CTR because a
// repeated key message (the server may re-send the same key and IV after a
// reconnect) then reveals only the relation of the first differing block instead of
// the whole reused keystream, and a flipped ciphertext bit garbles the following
// block, so tampering shows up as a decode failure rather than a silent bit flip.
const EVP_CIPHER* Cipher() { return EVP_aes_128_cfb128(); }

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// A keyed channel runs on the processor's AES instructions when it has them (the
// same stream, several times faster), else on the library's contexts.
struct Channel {
    bool keyed = false;
    AesCfbStream encryptStream;
    AesCfbStream decryptStream;
    CtxPtr encrypt;
    CtxPtr decrypt;
    std::vector<std::uint8_t> out;
};

CtxPtr MakeContext(const std::uint8_t* key, const std::uint8_t* iv, bool encrypt) {
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return nullptr;
    const int ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), Cipher(), nullptr, key, iv)
                           : EVP_DecryptInit_ex(ctx.get(), Cipher(), nullptr, key, iv);
    if (ok != 1) return nullptr;
    return ctx;
}

} // namespace

struct Crypt::Impl {
    bool onProcessor = false;
    std::vector<Channel> channels;

    Channel* Find(int channel) {
        if (channel < 0 || static_cast<std::size_t>(channel) >= channels.size()) return nullptr;
        return &channels[static_cast<std::size_t>(channel)];
    }

    int Run(int channel, bool encrypt, const std::uint8_t* input, const std::uint8_t** out, int offset,
            int length) {
        if (out) *out = nullptr;
        Channel* ch = Find(channel);
        if (!ch || !out || offset < 0 || length < 0 || static_cast<std::size_t>(length) > MaxBody) return 1;
        if (!ch->keyed) return 2;
        if (length == 0) {
            *out = ch->out.data();
            return 0;
        }
        if (!input) return 1;
        if (onProcessor) {
            AesCfbStream& stream = encrypt ? ch->encryptStream : ch->decryptStream;
            if (encrypt)
                stream.Encrypt(input + offset, ch->out.data(), static_cast<std::size_t>(length));
            else
                stream.Decrypt(input + offset, ch->out.data(), static_cast<std::size_t>(length));
            *out = ch->out.data();
            return 0;
        }
        EVP_CIPHER_CTX* ctx = encrypt ? ch->encrypt.get() : ch->decrypt.get();
        int written = 0;
        const int ok = encrypt ? EVP_EncryptUpdate(ctx, ch->out.data(), &written, input + offset, length)
                               : EVP_DecryptUpdate(ctx, ch->out.data(), &written, input + offset, length);
        if (ok != 1 || written != length) return 3;
        *out = ch->out.data();
        return 0;
    }
};

Crypt::Crypt(Path path) : impl_(std::make_unique<Impl>()) {
    impl_->onProcessor = path == Path::Fastest && AesCfbStream::Supported();
}
Crypt::~Crypt() = default;

void Crypt::init(int channels) {
    impl_->channels.clear();
    impl_->channels.resize(channels > 0 ? static_cast<std::size_t>(channels) : 0);
    for (Channel& ch : impl_->channels) ch.out.resize(MaxBody);
}

int Crypt::init_crypt(int channel, const std::uint8_t* key, const std::uint8_t* iv) {
    Channel* ch = impl_->Find(channel);
    if (!ch || !key || !iv) return 1;
    if (impl_->onProcessor) {
        ch->encryptStream.Start(key, iv);
        ch->decryptStream.Start(key, iv);
        ch->keyed = true;
        return 0;
    }
    CtxPtr enc = MakeContext(key, iv, true);
    CtxPtr dec = MakeContext(key, iv, false);
    if (!enc || !dec) return 2;
    ch->encrypt = std::move(enc);
    ch->decrypt = std::move(dec);
    ch->keyed = true;
    return 0;
}

int Crypt::buffer_encrypt(int channel, const std::uint8_t* input, const std::uint8_t** out, int offset,
                          int length) {
    return impl_->Run(channel, true, input, out, offset, length);
}

int Crypt::buffer_decrypt(int channel, const std::uint8_t* input, const std::uint8_t** out, int offset,
                          int length) {
    return impl_->Run(channel, false, input, out, offset, length);
}

bool Crypt::HasKey(int channel) const {
    const Channel* ch = impl_->Find(channel);
    return ch && ch->keyed;
}

} // namespace Vek::Engine
