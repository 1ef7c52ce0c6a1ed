/*
 * Compares AesCfbStream with OpenSSL's AES-128 in CFB-128 mode on random keys, vectors and texts.
 * Start takes the key and the vector once, and each Encrypt or Decrypt call then carries on where
 * the previous one stopped. Each text is cut into random pieces, so state lost between calls would
 * show as a difference from the library's single call.
 */
#include "engine/crypt/AesCfbStream.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using Vek::Engine::AesCfbStream;

namespace {

using StreamBytes = std::vector<std::uint8_t>;

// The whole text through the library's CFB-128 in one call.
StreamBytes LibraryStream(const StreamBytes& key, const StreamBytes& iv, const StreamBytes& text,
                          bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    EXPECT_EQ(
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cfb128(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0),
        1);
    // CFB works as a stream: the output is as long as the input, with no padding and no final
    // block to collect.
    StreamBytes out(text.size());
    int written = 0;
    if (!text.empty()) {
        EXPECT_EQ(
            EVP_CipherUpdate(ctx.get(), out.data(), &written, text.data(), static_cast<int>(text.size())), 1);
    }
    return out;
}

// Random cut points, from empty pieces to pieces of several eight-block lanes.
std::vector<std::size_t> Pieces(std::mt19937& random, std::size_t total) {
    std::vector<std::size_t> pieces;
    while (total > 0) {
        // The minimum trims the last piece, so the pieces add up to the total: 350 with draws of
        // 300, 0 and 120 gives 300, 0 and 50. An empty piece is kept, as a call with no bytes must
        // change nothing.
        const std::size_t piece = std::min(total, std::uniform_int_distribution<std::size_t>(0, 300)(random));
        pieces.push_back(piece);
        total -= piece;
    }
    return pieces;
}

// With `inPlace`, the output starts as a copy of the text and each call reads and writes the same
// address; otherwise the buffers are separate.
StreamBytes Through(AesCfbStream& stream, const StreamBytes& text, const std::vector<std::size_t>& pieces,
                    bool encrypt, bool inPlace) {
    StreamBytes out = inPlace ? text : StreamBytes(text.size());
    std::size_t at = 0;
    for (std::size_t piece : pieces) {
        const std::uint8_t* from = inPlace ? out.data() + at : text.data() + at;
        if (encrypt)
            stream.Encrypt(from, out.data() + at, piece);
        else
            stream.Decrypt(from, out.data() + at, piece);
        at += piece;
    }
    return out;
}

} // namespace

TEST(AesCfbStream, GivesTheLibrarysStreamInBothDirectionsHoweverTheBodiesAreCut) {
    // This comes before any stream is started, since the class needs the processor's AES
    // instructions.
    if (!AesCfbStream::Supported()) GTEST_SKIP() << "no AES instructions on this processor";
    // The fixed seed repeats the same rounds on each run of a build, so a failing round number can
    // be tried again.
    std::mt19937 random(20261231);
    auto bytes = [&](std::size_t n) {
        StreamBytes out(n);
        for (auto& b : out) b = static_cast<std::uint8_t>(random());
        return out;
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const StreamBytes key = bytes(16), iv = bytes(16);
        const StreamBytes plain = bytes(std::uniform_int_distribution<std::size_t>(0, 2500)(random));
        const StreamBytes sealed = LibraryStream(key, iv, plain, true);
        // The reference must first undo its own work, or comparing with it would prove nothing.
        ASSERT_EQ(LibraryStream(key, iv, sealed, false), plain);
        // Odd rounds work in place, even rounds between two buffers.
        const bool inPlace = round % 2 == 1;

        AesCfbStream encrypt;
        encrypt.Start(key.data(), iv.data());
        EXPECT_EQ(Through(encrypt, plain, Pieces(random, plain.size()), true, inPlace), sealed);
        AesCfbStream decrypt;
        decrypt.Start(key.data(), iv.data());
        // Decryption draws its own cuts, so its pieces need not line up with those used to
        // encrypt.
        EXPECT_EQ(Through(decrypt, sealed, Pieces(random, sealed.size()), false, inPlace), plain);
    }
}
