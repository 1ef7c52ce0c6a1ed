#pragma once
// The demo content's sounds, drawn at build time: a short tone for every sound the sound
// table names and every hero voice the hero table implies, each a WAVE file, as a content
// bundle would carry recorded ones.

#include <filesystem>

namespace Vek::Tools::Content {

// Writes into `folder` one WAVE file per sound of `sounds` (the sound table) and per voice
// of each hero of `heroes` (the hero table: two voices audio_Hero_<asset>1 and 2), skipping
// the names the hand-made `manifest` lists, and soundart.json, the manifest part naming
// them as "soundart/<file>".
void DrawSoundArt(const std::filesystem::path& folder, const std::filesystem::path& manifest,
                  const std::filesystem::path& sounds, const std::filesystem::path& heroes);

// A tone sweeping from `fromHz` to `toHz` over `seconds`, with a short rise and a fall so
// that it starts and ends without a click, as a mono 16-bit WAVE file at `frequency`.
std::string ToneWave(double seconds, double fromHz, double toHz, int frequency);

} // namespace Vek::Tools::Content
