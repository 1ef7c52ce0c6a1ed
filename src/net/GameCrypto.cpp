/*
 * Keeps one flag per channel beside the cipher library and lets that flag decide whether Encrypto
 * enciphers or just copies. init_crypt sets the number of channels and must come before
 * init_channel, which refuses a channel outside that range; until then `channels_` is 0 and every
 * channel counts as having no key.
 */
#include "net/GameCrypto.h"

#include "engine/crypt/Crypt.h"

#include <cstring>

namespace Vek::Core {

GameCrypto::GameCrypto() : crypt_(std::make_unique<Engine::Crypt>()) {}
GameCrypto::~GameCrypto() = default;

CipherKey GameCrypto::MakeKey(std::uint64_t low, std::uint64_t high) {
    CipherKey key{};
    for (int i = 0; i < 8; ++i) {
        // Low byte first: a `low` of 0x0807060504030201 fills key[0] to key[7] with 1 to 8, and
        // `high` fills key[8] to key[15].
        key[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(low >> (8 * i));
        key[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(high >> (8 * i));
    }
    return key;
}

void GameCrypto::init_crypt(int channels) {
    channels_ = channels > 0 ? channels : 0;
    inited_ = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(channels_));
    for (int i = 0; i < channels_; ++i) inited_[static_cast<std::size_t>(i)] = false;
    crypt_->init(channels_);
}

bool GameCrypto::init_channel(int channel, const CipherKey& key, const CipherKey& iv) {
    if (channel < 0 || channel >= channels_) return false;
    const bool ok = crypt_->init_crypt(channel, key.data(), iv.data()) == 0;
    inited_[static_cast<std::size_t>(channel)] = ok;
    return ok;
}

void GameCrypto::free_channel(int channel) {
    // Only the flag is cleared; the library is not told.
    if (channel >= 0 && channel < channels_) inited_[static_cast<std::size_t>(channel)] = false;
}

bool GameCrypto::inited(int channel) const {
    return channel >= 0 && channel < channels_ && inited_[static_cast<std::size_t>(channel)];
}

bool GameCrypto::Encrypto(int channel, const std::uint8_t* input, std::uint8_t* output, int inputOffset,
                          int outputOffset, int length) {
    if (length <= 0) return true;
    if (!inited(channel)) {
        std::memcpy(output + outputOffset, input + inputOffset, static_cast<std::size_t>(length));
        return true;
    }
    const std::uint8_t* sealed = nullptr;
    // The library returns a pointer to its result, of which exactly `length` bytes are copied, so
    // the body keeps its size.
    if (crypt_->buffer_encrypt(channel, input, &sealed, inputOffset, length) != 0 || !sealed) return false;
    std::memcpy(output + outputOffset, sealed, static_cast<std::size_t>(length));
    return true;
}

} // namespace Vek::Core
