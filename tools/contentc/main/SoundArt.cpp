/*
 * Computes short tones and writes them as WAVE files together with a manifest part. DrawSoundArt
 * first gathers every sound, from the sound table and then two per hero, and checks the table's
 * entries through SoundOf before any file is written. Then it skips listed and repeated names and
 * lets ToneWave turn each remaining sound into the bytes of a file.
 */
#include "SoundArt.h"

#include "ArtFiles.h"
#include "tools/contentc/JsonToWire.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace Vek::Tools::Content {
namespace {

namespace fs = std::filesystem;

constexpr int kSoundFrequency = 22050;
constexpr double kLoudness = 0.4;        // of the full 16-bit range
constexpr double kRiseSeconds = 0.005;   // no click at the start
constexpr double kLongestSeconds = 10.0; // a sound, not a music
constexpr int kVoicesPerHero = 2;
constexpr const char* kVoicePrefix = "audio_Hero_";

// Lowest byte first, as WAVE wants its numbers on any machine: 0x1234 with size 2 is written as 34
// 12.
void PutLittleEndian(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The pitch glides from tone to to, both in hertz.
struct Sound {
    std::string name;
    double seconds = 0, tone = 0, to = 0;
};

Sound SoundOf(const nlohmann::json& row, const fs::path& table) {
    Sound sound{row.value("name", std::string()), row.value("seconds", 0.0), row.value("tone", 0.0), 0};
    // Without a "to" the pitch stays level.
    sound.to = row.value("to", sound.tone);
    // Missing numbers read as 0 and so are refused here along with negative ones.
    if (sound.name.empty() || !(sound.seconds > 0 && sound.seconds <= kLongestSeconds) || !(sound.tone > 0) ||
        !(sound.to > 0))
        throw ContentError(table.string() + ": the sound \"" + sound.name +
                           "\" needs a name, seconds up to 10 and positive tones");
    return sound;
}

} // namespace

// Half a second at 22050 Hz gives 11025 frames and 22050 bytes of samples, after a header of 44
// bytes.
std::string ToneWave(double seconds, double fromHz, double toHz, int frequency) {
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * frequency));
    std::string samples;
    samples.reserve(std::size_t(frames) * 2);
    double phase = 0;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = double(i) / frequency;
        const double hz = fromHz + (toHz - fromHz) * (t / seconds);
        // The phase is summed up step by step because the pitch changes. Taking the sine of hz
        // times t instead would glide twice as far: from 400 to 600 Hz it would end at 800.
        phase += 2 * std::numbers::pi * hz / frequency;
        const double rise = std::min(1.0, t / kRiseSeconds);
        const double fall = 1.0 - t / seconds;
        // Stays within 0.4 of the full range, so the largest sample is 13107 and fits 16 bits.
        const double value = kLoudness * rise * fall * std::sin(phase);
        PutLittleEndian(samples,
                        static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))), 2);
    }
    std::string wave = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's head, 36 in all, plus the samples.
    PutLittleEndian(wave, std::uint32_t(36 + samples.size()), 4);
    wave += "WAVEfmt ";
    PutLittleEndian(wave, 16, 4);
    PutLittleEndian(wave, 1, 2); // PCM
    PutLittleEndian(wave, 1, 2); // mono
    PutLittleEndian(wave, std::uint32_t(frequency), 4);
    // Bytes per second, then bytes per frame and bits per sample: one channel of 2 bytes.
    PutLittleEndian(wave, std::uint32_t(frequency) * 2, 4);
    PutLittleEndian(wave, 2, 2);
    PutLittleEndian(wave, 16, 2);
    wave += "data";
    PutLittleEndian(wave, std::uint32_t(samples.size()), 4);
    return wave + samples;
}

void DrawSoundArt(const fs::path& folder, const fs::path& manifest, const fs::path& sounds,
                  const fs::path& heroes) {
    const std::set<std::string> listed = ListedAssets(manifest);
    // Parsing without exceptions gives a discarded value for broken text, which is no object and
    // so is reported below with the file's name.
    const auto table = nlohmann::json::parse(ReadArtSource(sounds), nullptr, false);
    if (!table.is_object() || !table.contains("sounds") || !table["sounds"].is_array())
        throw ContentError(sounds.string() + ": no sounds");

    std::vector<Sound> all;
    for (const auto& row : table["sounds"]) all.push_back(SoundOf(row, sounds));
    // Every hero speaks in two voices of its own pitch, one rising and one falling.
    nlohmann::json voice = table.value("heroVoice", nlohmann::json::object());
    if (!voice.is_object()) throw ContentError(sounds.string() + ": heroVoice is not an object");
    // The name serves SoundOf's check and its error text; no sound of this name is written. A
    // table without heroVoice fails in SoundOf, as the seconds and tone are then 0.
    voice["name"] = "heroVoice";
    const Sound base = SoundOf(voice, sounds);
    const double step = voice.value("step", 0.0);
    int heroIndex = 0;
    for (const auto& row : RowsOf(heroes)) {
        const std::string asset = row.value("asset", std::string());
        if (asset.empty()) continue;
        // Only heroes with an asset count, so the others leave no gap in the pitches. With tone
        // 200 and step 10 the third hero gets 220, rising to 330 and falling to about 147.
        const double tone = base.tone + step * heroIndex++;
        for (int n = 1; n <= kVoicesPerHero; ++n)
            all.push_back({kVoicePrefix + asset + std::to_string(n), base.seconds, tone,
                           n == 1 ? tone * 1.5 : tone / 1.5});
    }

    nlohmann::json resources = nlohmann::json::array();
    std::set<std::string> made;
    for (const Sound& sound : all) {
        // The first of equal names wins, and the table's sounds come first, so the table can
        // replace a hero's voice by naming it.
        if (listed.count(sound.name) != 0 || !made.insert(sound.name).second) continue;
        std::string file;
        for (char ch : sound.name)
            file += std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' ? ch : '_';
        file += ".wav";
        WriteArtFile(folder / file, ToneWave(sound.seconds, sound.tone, sound.to, kSoundFrequency));
        resources.push_back(
            {{"name", sound.name}, {"url", "soundart/" + file}, {"file", "soundart/" + file}});
    }
    WriteArtFile(folder / "soundart.json", nlohmann::json{{"resources", resources}}.dump(1));
}

} // namespace Vek::Tools::Content
