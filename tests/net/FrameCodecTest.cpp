/*
 * Checks both ends of the wire format: how ReadData cuts a byte stream back into frames, and how
 * GameCrypto turns outgoing bodies into ciphertext channel by channel. Frames come mostly from
 * FrameOf, and a Collected gathers what the reader hands out. The cipher tests compare key bytes
 * one by one and let a separately keyed Crypt open what GameCrypto sealed.
 */
#include "net/GameCrypto.h"
#include "net/ReadData.h"

#include "engine/crypt/Crypt.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vek::Core;
using Vek::Core::Testing::FrameOf;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Collected {
    std::vector<std::pair<int, Bytes>> frames;
    // The lambda holds a pointer to this object, so the Collected must outlive each Feed call it
    // is passed to. The body is copied because the span only views bytes owned elsewhere.
    ReadData::FrameHandler Handler() {
        return [this](int opcode, std::span<const std::uint8_t> body) {
            frames.emplace_back(opcode, Bytes(body.begin(), body.end()));
        };
    }
};

} // namespace

TEST(ReadData, FramesSurviveAnyChunking) {
    const Bytes first = FrameOf(0x3A, {1, 2, 3});
    const Bytes empty = FrameOf(0x8010, {});
    Bytes big(65535);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i);
    const Bytes largest = FrameOf(0x210, big);
    Bytes stream = first;
    stream.insert(stream.end(), empty.begin(), empty.end());
    stream.insert(stream.end(), largest.begin(), largest.end());
    stream.insert(stream.end(), empty.begin(), empty.end());

    // Sizes 1 and 3 split the 4-byte header itself, 4 ends right behind the first header, 7 is
    // exactly the first frame (4 + 3 bytes), and the last size delivers all four frames in one
    // call.
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{7}, stream.size()}) {
        ReadData reader;
        Collected got;
        for (std::size_t at = 0; at < stream.size(); at += chunk)
            reader.Feed(stream.data() + at, std::min(chunk, stream.size() - at), got.Handler());
        ASSERT_EQ(got.frames.size(), 4u) << "chunk " << chunk;
        EXPECT_EQ(got.frames[0], (std::pair<int, Bytes>{0x3A, {1, 2, 3}}));
        EXPECT_EQ(got.frames[1], (std::pair<int, Bytes>{0x8010, {}}))
            << "an empty body is a frame of its own";
        EXPECT_EQ(got.frames[2].first, 0x210);
        EXPECT_EQ(got.frames[2].second, big) << "the largest body the length field allows";
        EXPECT_EQ(got.frames[3].second, Bytes{});
    }
}

TEST(ReadData, HeaderIsLittleEndian) {
    ReadData reader;
    Collected got;
    // Length 0x0002, then opcode 0x8010, low byte first. The opcode has its top bit set, so the
    // check also shows that it is not sign-extended.
    const Bytes raw = {0x02, 0x00, 0x10, 0x80, 0xAA, 0xBB};
    reader.Feed(raw.data(), raw.size(), got.Handler());
    ASSERT_EQ(got.frames.size(), 1u);
    EXPECT_EQ(got.frames[0].first, 0x8010);
    EXPECT_EQ(got.frames[0].second, (Bytes{0xAA, 0xBB}));
}

TEST(GameCrypto, KeyAndIvAreTheTwoHalvesLittleEndian) {
    // The lowest byte of the first number becomes key[0] = 1 and the highest byte of the second
    // becomes key[15] = 16.
    const CipherKey key = GameCrypto::MakeKey(0x0807060504030201ull, 0x100F0E0D0C0B0A09ull);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(key[i], i + 1) << "byte " << i;
}

TEST(GameCrypto, ChannelsArePlainUntilKeyedAndAfterBeingFreed) {
    GameCrypto crypto;
    crypto.init_crypt(2);
    const CipherKey key = GameCrypto::MakeKey(0x1122334455667788ull, 0x99AABBCCDDEEFF00ull);
    const CipherKey iv = GameCrypto::MakeKey(1, 2);
    const Bytes body = {10, 20, 30, 40, 50};
    // The output keeps four bytes free in front, and only what follows them is compared.
    auto run = [&](int channel) {
        Bytes out(4 + body.size(), 0);
        EXPECT_TRUE(crypto.Encrypto(channel, body.data(), out.data(), 0, 4, static_cast<int>(body.size())));
        return Bytes(out.begin() + 4, out.end());
    };
    EXPECT_EQ(run(0), body);
    ASSERT_TRUE(crypto.init_channel(0, key, iv));
    const Bytes sealed = run(0);
    EXPECT_NE(sealed, body);
    EXPECT_EQ(run(1), body) << "the other channel stays plain";

    // The server side deciphers the same stream with the same key material.
    Vek::Engine::Crypt server;
    server.init(1);
    ASSERT_EQ(server.init_crypt(0, key.data(), iv.data()), 0);
    const std::uint8_t* opened = nullptr;
    ASSERT_EQ(server.buffer_decrypt(0, sealed.data(), &opened, 0, static_cast<int>(sealed.size())), 0);
    EXPECT_EQ(Bytes(opened, opened + sealed.size()), body);

    crypto.free_channel(0);
    EXPECT_EQ(run(0), body);
    // init_crypt(2) made channels 0 and 1, so 2 is the first index out of range.
    EXPECT_FALSE(crypto.init_channel(2, key, iv)) << "no such channel";
}
