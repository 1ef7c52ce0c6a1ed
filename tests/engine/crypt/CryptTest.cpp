/*
 * Runs a cipher with numbered channels over both of its code paths and checks how its streams
 * continue, restart and refuse bad calls. The tests first give init a number of channels and then
 * install a key with init_crypt, because a channel without one refuses to encrypt. A result of 0
 * means success and any other value a refusal. The Encrypt helper copies the bytes behind the
 * pointer that the cipher hands back, so pieces can be joined and compared with the known vector.
 */
#include "engine/crypt/Crypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Vek::Engine::Crypt;

namespace {

// Reads two digits at a time, so "2b7e" becomes 0x2b and 0x7e. The bound is i + 1 < size() because
// size() - 1 would wrap around for empty text; as written, empty text gives no bytes.
std::vector<std::uint8_t> Hex(const std::string& text) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

// Published AES-128 CFB-128 test vector (two blocks).
const auto kKey = Hex("2b7e151628aed2a6abf7158809cf4f3c");
const auto kIv = Hex("000102030405060708090a0b0c0d0e0f");
const auto kPlain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const auto kCipher = Hex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b");

// The offset applies to the input alone: the result is read from out[0] for length bytes. A
// refused call fails the EXPECT but does not end the test, so a null out gives an empty vector
// instead of being read.
std::vector<std::uint8_t> Encrypt(Crypt& crypt, int channel, const std::vector<std::uint8_t>& in, int offset,
                                  int length) {
    const std::uint8_t* out = nullptr;
    EXPECT_EQ(crypt.buffer_encrypt(channel, in.data(), &out, offset, length), 0);
    return out ? std::vector<std::uint8_t>(out, out + length) : std::vector<std::uint8_t>{};
}

// Every test runs on both paths of the stream: the processor's AES instructions (where
// it has them; elsewhere Fastest is the library too) and the cipher library.
class CryptPaths : public testing::TestWithParam<Crypt::Path> {};

Crypt::Path OtherPath(Crypt::Path path) {
    return path == Crypt::Path::Fastest ? Crypt::Path::Library : Crypt::Path::Fastest;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Crypt, CryptPaths, testing::Values(Crypt::Path::Fastest, Crypt::Path::Library),
                         [](const testing::TestParamInfo<Crypt::Path>& named) {
                             return named.param == Crypt::Path::Fastest ? "Fastest" : "Library";
                         });

TEST_P(CryptPaths, MatchesThePublishedVectorWhenOneStreamIsSplitAcrossBodies) {
    // Bodies of odd sizes must continue one stream, not restart it per call.
    for (const std::vector<int>& split :
         {std::vector<int>{32}, {1, 31}, {5, 11, 16}, {17, 15}, {3, 3, 3, 23}}) {
        // A new cipher per split puts each one at the start of the stream.
        Crypt crypt(GetParam());
        crypt.init(2);
        ASSERT_EQ(crypt.init_crypt(1, kKey.data(), kIv.data()), 0);
        std::vector<std::uint8_t> joined;
        int offset = 0;
        // For {5, 11, 16} the offsets are 0, 5 and 16, so the second piece ends exactly on the
        // 16-byte block edge, while {17, 15} stops one byte past it.
        for (int len : split) {
            const auto part = Encrypt(crypt, 1, kPlain, offset, len);
            joined.insert(joined.end(), part.begin(), part.end());
            offset += len;
        }
        EXPECT_EQ(joined, kCipher) << "first piece " << split.front();
    }
}

TEST_P(CryptPaths, DecipheringFollowsTheSameStreamAndChannelsAreIndependent) {
    // The server deciphers on the other path, so each path reads the other's stream.
    Crypt client(GetParam()), server(OtherPath(GetParam()));
    client.init(2);
    server.init(2);
    const auto otherKey = Hex("000102030405060708090a0b0c0d0e0f");
    ASSERT_EQ(client.init_crypt(0, kKey.data(), kIv.data()), 0);
    ASSERT_EQ(client.init_crypt(1, otherKey.data(), kIv.data()), 0);
    ASSERT_EQ(server.init_crypt(0, kKey.data(), kIv.data()), 0);

    std::vector<std::uint8_t> body(1000);
    // The cast keeps the low eight bits, so index 37 gives 259 - 256 = 3.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(i * 7);
    for (int round = 0; round < 3; ++round) {
        // Enciphering on channel 1 in between must not move channel 0's stream.
        Encrypt(client, 1, body, 0, 100);
        // 333 is 20 blocks and 13 bytes, so the second round starts at byte 13 of a block and the
        // third at byte 10. The 10 here is a place in body, not in the stream, which is why the
        // server reads sealed from 0.
        const auto sealed = Encrypt(client, 0, body, 10, 333);
        const std::uint8_t* out = nullptr;
        ASSERT_EQ(server.buffer_decrypt(0, sealed.data(), &out, 0, static_cast<int>(sealed.size())), 0);
        EXPECT_EQ(std::vector<std::uint8_t>(out, out + sealed.size()),
                  std::vector<std::uint8_t>(body.begin() + 10, body.begin() + 343));
    }
}

TEST_P(CryptPaths, InstallingAKeyAgainRestartsTheStream) {
    Crypt crypt(GetParam());
    crypt.init(1);
    ASSERT_EQ(crypt.init_crypt(0, kKey.data(), kIv.data()), 0);
    // Moves the stream seven bytes on; the full match below then needs a real restart.
    Encrypt(crypt, 0, kPlain, 0, 7);
    ASSERT_EQ(crypt.init_crypt(0, kKey.data(), kIv.data()), 0);
    EXPECT_EQ(Encrypt(crypt, 0, kPlain, 0, 32), kCipher);
}

TEST_P(CryptPaths, RefusesChannelsWithoutKeyAndBadArguments) {
    Crypt crypt(GetParam());
    crypt.init(2);
    // Starting from a non-null pointer lets the null check below show that the refused call
    // cleared it.
    const std::uint8_t* out = reinterpret_cast<const std::uint8_t*>(&crypt);
    EXPECT_NE(crypt.buffer_encrypt(0, kPlain.data(), &out, 0, 4), 0) << "no key installed";
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(crypt.HasKey(0));
    // init(2) makes channels 0 and 1, so 2 is the first number past the end.
    EXPECT_NE(crypt.init_crypt(2, kKey.data(), kIv.data()), 0) << "channel out of range";
    EXPECT_NE(crypt.init_crypt(-1, kKey.data(), kIv.data()), 0);
    ASSERT_EQ(crypt.init_crypt(0, kKey.data(), kIv.data()), 0);
    EXPECT_TRUE(crypt.HasKey(0));
    EXPECT_NE(crypt.buffer_encrypt(0, kPlain.data(), &out, 0, 70000), 0) << "longer than a frame body";
    EXPECT_NE(crypt.buffer_encrypt(0, kPlain.data(), &out, -1, 4), 0);
    EXPECT_EQ(crypt.buffer_encrypt(0, kPlain.data(), &out, 0, 0), 0) << "an empty body is fine";
}
