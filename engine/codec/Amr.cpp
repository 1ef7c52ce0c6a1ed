#include "engine/codec/Amr.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <vector>

namespace Vek::Engine::Codec {
namespace {

// Speech bytes after the header byte, by the frame type in bits 3 to 6 of the header
// (types 0 to 7 speech, 8 comfort noise, 15 no data, the others unused).
constexpr std::array<int, 16> kPayloadBytes{12, 13, 15, 17, 19, 20, 26, 31, 5, -1, -1, -1, -1, -1, -1, 0};

struct CodecState {
    void* encoder = nullptr;
    void* decoder = nullptr;
    std::vector<std::vector<std::uint8_t>> encoded;
    std::size_t nextEncoded = 0;
    std::vector<std::array<std::int16_t, kFrameSamples>> decoded;
    std::size_t nextDecoded = 0;

    void Prepare() {
        if (!encoder) encoder = Encoder_Interface_init(0);
        if (!decoder) decoder = Decoder_Interface_init();
    }
    // Every buffer is one whole voice message: it starts from a fresh codec state, so
    // the same bytes give the same samples whatever was decoded before.
    void FreshEncoder() {
        if (encoder) Encoder_Interface_exit(encoder);
        encoder = Encoder_Interface_init(0);
    }
    void FreshDecoder() {
        if (decoder) Decoder_Interface_exit(decoder);
        decoder = Decoder_Interface_init();
    }
};

CodecState& State() {
    static CodecState state;
    return state;
}

} // namespace

int amr_init(int mode) {
    State().Prepare();
    return mode == 0 ? 0 : -1;
}

void amr_enc(const std::int16_t* samples, int count) {
    CodecState& s = State();
    s.FreshEncoder();
    s.encoded.clear();
    s.nextEncoded = 0;
    if (samples == nullptr || count <= 0) return;
    std::array<short, kFrameSamples> frame{};
    std::array<unsigned char, kFrameBytes + 8> out{};
    for (int first = 0; first < count; first += kFrameSamples) {
        const int n = std::min(kFrameSamples, count - first);
        frame.fill(0);
        std::copy(samples + first, samples + first + n, frame.begin());
        const int written = Encoder_Interface_Encode(s.encoder, MR122, frame.data(), out.data(), 0);
        if (written > 0) s.encoded.emplace_back(out.begin(), out.begin() + written);
    }
}

int next_enc(const std::uint8_t** piece) {
    CodecState& s = State();
    if (s.nextEncoded >= s.encoded.size()) return -1;
    const std::vector<std::uint8_t>& frame = s.encoded[s.nextEncoded++];
    if (piece) *piece = frame.data();
    return static_cast<int>(frame.size());
}

void amr_dec(const std::uint8_t* bytes, int count) {
    CodecState& s = State();
    s.FreshDecoder();
    s.decoded.clear();
    s.nextDecoded = 0;
    if (bytes == nullptr || count <= 0) return;
    // The decoder reads a whole frame behind the header, so each frame is copied into a
    // buffer large enough for the largest one.
    std::array<unsigned char, kFrameBytes + 8> frame{};
    int at = 0;
    while (at < count) {
        const int payload = kPayloadBytes[(bytes[at] >> 3) & 0x0F];
        if (payload < 0 || at + 1 + payload > count) break;
        frame.fill(0);
        std::copy(bytes + at, bytes + at + 1 + payload, frame.begin());
        std::array<std::int16_t, kFrameSamples> samples{};
        Decoder_Interface_Decode(s.decoder, frame.data(), samples.data(), 0);
        s.decoded.push_back(samples);
        at += 1 + payload;
    }
}

int next_dec(const std::int16_t** piece) {
    CodecState& s = State();
    if (s.nextDecoded >= s.decoded.size()) return -1;
    const auto& frame = s.decoded[s.nextDecoded++];
    if (piece) *piece = frame.data();
    return kFrameSamples;
}

void amr_exit() {
    CodecState& s = State();
    if (s.encoder) Encoder_Interface_exit(s.encoder);
    if (s.decoder) Decoder_Interface_exit(s.decoder);
    s = CodecState{};
}

} // namespace Vek::Engine::Codec
