/*
 * Sends a tone through the AMR encoder and decoder and checks sizes, loudness, repeatability and
 * the handling of bad input. Both directions work alike: amr_enc or amr_dec takes the whole input,
 * then next_enc or next_dec hands out pieces until it returns -1. The functions take no handle, so
 * the codec carries the state from one call to the next, and a message is drained before another
 * is begun.
 */
#include "engine/codec/Amr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace Vek::Engine::Codec;

namespace {

// A sine of amplitude 8000, well inside 16 bits, with a period of about 31 samples.
std::vector<std::int16_t> Tone(int count) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        samples[static_cast<std::size_t>(i)] = std::int16_t(8000 * std::sin(i * 0.2));
    return samples;
}

std::vector<std::uint8_t> EncodeAll(const std::vector<std::int16_t>& samples) {
    amr_enc(samples.data(), static_cast<int>(samples.size()));
    std::vector<std::uint8_t> out;
    const std::uint8_t* piece = nullptr;
    // Each piece is copied before the next call, so nothing depends on how long the codec keeps
    // its buffer.
    for (int n; (n = next_enc(&piece)) != -1;) out.insert(out.end(), piece, piece + n);
    return out;
}

std::vector<std::int16_t> DecodeAll(const std::vector<std::uint8_t>& bytes) {
    amr_dec(bytes.data(), static_cast<int>(bytes.size()));
    std::vector<std::int16_t> out;
    const std::int16_t* piece = nullptr;
    for (int n; (n = next_dec(&piece)) != -1;) out.insert(out.end(), piece, piece + n);
    return out;
}

} // namespace

TEST(AmrTest, EachFrameOf160SamplesBecomes32BytesAndDecodesBackTo160) {
    EXPECT_EQ(amr_init(0), 0);
    struct Case {
        int samples, frames;
    };
    // A started frame counts as a whole one: 161 samples give 2 frames, so 64 bytes, which decode
    // to 320 samples.
    for (const Case c : {Case{160, 1}, Case{161, 2}, Case{8000, 50}, Case{1, 1}}) {
        SCOPED_TRACE(c.samples);
        const auto encoded = EncodeAll(Tone(c.samples));
        EXPECT_EQ(encoded.size(), std::size_t(c.frames * kFrameBytes));
        EXPECT_EQ(DecodeAll(encoded).size(), std::size_t(c.frames * kFrameSamples));
    }
}

TEST(AmrTest, SpeechSurvivesTheRoundTrip) {
    const auto tone = Tone(1600);
    const auto decoded = DecodeAll(EncodeAll(tone));
    ASSERT_EQ(decoded.size(), tone.size());
    double energy = 0;
    for (std::int16_t s : decoded) energy += double(s) * s;
    // The codec is lossy, so only the mean square is checked. The tone's own is near 32,000,000,
    // far above this bound.
    EXPECT_GT(energy / double(decoded.size()), 1e5) << "the decoded tone is not silence";
}

TEST(AmrTest, TheSameBytesDecodeToTheSameSamplesWhateverCameBefore) {
    const auto message = EncodeAll(Tone(800));
    const auto first = DecodeAll(message);
    // A longer message in between would change the result if the codec carried its history from
    // one message into the next.
    DecodeAll(EncodeAll(Tone(3200)));
    EXPECT_EQ(DecodeAll(message), first);
    EXPECT_EQ(EncodeAll(Tone(800)), message);
}

TEST(AmrTest, NothingToEncodeAndForeignBytesGiveNoPieceAndNoOverread) {
    // First no samples with a positive count, then valid samples with a count of zero.
    amr_enc(nullptr, 10);
    EXPECT_EQ(next_enc(nullptr), -1);
    amr_enc(Tone(10).data(), 0);
    EXPECT_EQ(next_enc(nullptr), -1);
    // A header of an unused frame type, and a speech frame cut short.
    EXPECT_TRUE(DecodeAll({0x48, 1, 2, 3}).empty());
    auto frame = EncodeAll(Tone(160));
    // A whole frame has 32 bytes; with 10 left, decoding must stop rather than read on.
    frame.resize(10);
    EXPECT_TRUE(DecodeAll(frame).empty());
    EXPECT_EQ(amr_init(3), -1) << "only mode 0 is known";
}
