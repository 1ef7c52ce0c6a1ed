#pragma once
// The native voice codec "codec": AMR narrow band at 8000 Hz, 160 samples per frame.
// A whole buffer is encoded (or decoded) at once and the result is fetched piece by
// piece until the fetch answers -1. Mode 0, the only one, is 12.2 kbit/s, whose frames
// take 32 bytes with their header byte: the size the callers plan their buffers by.
//
//   amr_init(0);
//   amr_enc(samples, count);
//   const std::uint8_t* piece = nullptr;
//   for (int n; (n = next_enc(&piece)) != -1;) out.insert(out.end(), piece, piece + n);
//
// Main thread only: the pieces live in one shared state until the next call.

#include <cstdint>

namespace Vek::Engine::Codec {

constexpr int kSampleRate = 8000;
constexpr int kFrameSamples = 160;
constexpr int kFrameBytes = 32;

// Prepares encoder and decoder; 0 for mode 0, -1 for any other mode (which is then
// served as mode 0). The first encode or decode prepares them when nobody did.
int amr_init(int mode);
// Encodes `count` samples, the last frame filled up with silence; a null buffer or
// a count of 0 or less leaves no pieces.
void amr_enc(const std::int16_t* samples, int count);
// Byte count of the next encoded frame, whose bytes are at *piece until the next
// call; -1 when no frame is left.
int next_enc(const std::uint8_t** piece);
// Decodes the frames of `count` bytes; decoding stops at a frame whose header names
// no speech frame type or whose bytes are cut short, so foreign bytes yield fewer
// samples, never a read past the buffer.
void amr_dec(const std::uint8_t* bytes, int count);
// Sample count of the next decoded frame at *piece; -1 when none is left.
int next_dec(const std::int16_t** piece);
// Releases encoder and decoder.
void amr_exit();

} // namespace Vek::Engine::Codec
