/*
 * Checks clips and sources without a sound card: WAVE files are assembled in memory, clips are
 * built from samples, WAVE bytes or JSON descriptions, and sources play into a sink that records
 * events instead of sounding. Playing time is moved on by AudioSystem::Update with a number of
 * seconds, so the expected positions do not depend on the clock. Tests that load a clip through a
 * bundle call AudioClip::RegisterDecoder first, and a clip that cannot be made comes back as an
 * empty pointer.
 */
#include "engine/audio/AudioSource.h"
#include "engine/bundle/Bundle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Vek::Engine;

namespace {

// Appends the lowest `size` bytes of the value, least significant first: 16 in four bytes becomes
// 10 00 00 00 in hex. Higher bytes are dropped silently, and `size` must not exceed 4, the width
// of the value.
void PutLittleEndian(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(char(value >> (8 * i) & 0xFF));
}

// The defaults describe a mono file of 16-bit PCM at 8000 Hz, so a test names only the fields it
// changes. Designated initializers must follow the order of declaration, so moving a field breaks
// the tests that set it.
struct WaveSpec {
    std::uint32_t format = 1, channels = 1, frequency = 8000, bits = 16;
    std::vector<std::int16_t> samples;
    bool dataFirst = false;
    int cutData = 0; // bytes of the data chunk left out of the file
};

// A RIFF WAVE file as a sound editor writes it.
std::string Wave(const WaveSpec& spec) {
    std::string format = "fmt ";
    PutLittleEndian(format, 16, 4);
    PutLittleEndian(format, spec.format, 2);
    PutLittleEndian(format, spec.channels, 2);
    PutLittleEndian(format, spec.frequency, 4);
    // Bytes per second, then bytes per frame: the defaults give 8000 * 1 * 16 / 8 = 16000 and 2.
    PutLittleEndian(format, spec.frequency * spec.channels * spec.bits / 8, 4);
    PutLittleEndian(format, spec.channels * spec.bits / 8, 2);
    PutLittleEndian(format, spec.bits, 2);
    std::string data = "data";
    PutLittleEndian(data, std::uint32_t(spec.samples.size() * 2), 4);
    for (std::int16_t sample : spec.samples) PutLittleEndian(data, std::uint16_t(sample), 2);
    // The size field is already written, so a cut chunk promises more than it holds: three samples
    // promise 6 bytes, and a cut of 3 leaves 3.
    data.resize(data.size() - std::size_t(spec.cutData));
    const std::string body = spec.dataFirst ? data + format : format + data;
    std::string out = "RIFF";
    // The RIFF size counts the WAVE tag and the chunks but not the 8 bytes before them: one sample
    // gives 4 + 24 + 10 = 38.
    PutLittleEndian(out, std::uint32_t(4 + body.size()), 4);
    return out + "WAVE" + body;
}

} // namespace

TEST(AudioClip, MadeFromSamplesAndDecodedFromBundles) {
    // 16000 frames at 8000 per second last 2 seconds.
    auto clip = AudioClip::Create("chatSound", 16000, 1, 8000);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_TRUE(clip->SetData(std::vector<float>(16000, 0.5f), 0));
    // Frame 15999 is the last, so two samples from there would run one past the end and are
    // refused.
    EXPECT_FALSE(clip->SetData(std::vector<float>(2, 0.5f), 15999));
    EXPECT_FALSE(AudioClip::Create("bad", 10, 0, 8000));

    AudioClip::RegisterDecoder();
    auto bundle = Bundle::FromBytes(
        WriteBundle({{"music/back_music.clip", R"({"frequency":100,"channels":2,"seconds":3})"}},
                    "music/back_music.clip"));
    auto decoded = std::dynamic_pointer_cast<AudioClip>(bundle->MainAsset());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Name(), "back_music");
    EXPECT_EQ(decoded->channels(), 2);
    EXPECT_FLOAT_EQ(decoded->length(), 3.0f);
    // The archive itself is sound, so the bundle opens; only decoding its entry fails.
    auto broken = Bundle::FromBytes(WriteBundle({{"x.clip", "not json"}}, "x.clip"));
    EXPECT_FALSE(broken->MainAsset());
}

TEST(AudioSource, AdvancesWhilePlayingAndRecordsIntoTheNullSink) {
    NullAudioSink sink;
    AudioSystem system(sink);
    AudioSource& music = system.CreateSource("music");
    music.clip = AudioClip::Create("song", 100 * 60, 1, 100);
    music.volume = 0.45f;
    music.Play();
    system.Update(30.0f);
    EXPECT_FLOAT_EQ(music.time(), 30.0f);
    music.Stop();
    system.Update(5.0f);
    EXPECT_FLOAT_EQ(music.time(), 30.0f) << "a stopped source keeps its position";
    music.PlayOneShot(AudioClip::Create("click", 10, 1, 100), 0.5f);

    // Update adds no event of its own, so there are just the play, the stop and the one-shot.
    ASSERT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[0].kind, PlayEvent::Kind::Play);
    EXPECT_FLOAT_EQ(sink.events[0].volume, 0.45f);
    EXPECT_EQ(sink.events[1].kind, PlayEvent::Kind::Stop);
    EXPECT_FLOAT_EQ(sink.events[1].time, 30.0f);
    EXPECT_EQ(sink.events[2].clip, "click");
    // A one-shot's volume is multiplied by its source's: 0.45 * 0.5 = 0.225.
    EXPECT_FLOAT_EQ(sink.events[2].volume, 0.225f);

    // The clip lasts 60 seconds and the source stands at 30. Going on from there, 40 more seconds
    // pass the end; a restart from zero would still be playing.
    music.Play();
    system.Update(40.0f);
    EXPECT_FALSE(music.isPlaying()) << "a clip that is not looped ends";
}

TEST(AudioClip, AWaveFileGivesItsSamples) {
    auto mono = AudioClip::FromWave("click", Wave({.samples = {0, 16384, -32768, 32767}}));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->frequency(), 8000);
    EXPECT_EQ(mono->samples(), 4);
    // Samples are divided by 32768, so the lowest value is exactly -1 and the highest falls just
    // short of 1. These quotients are exact in a float, so plain equality holds.
    EXPECT_EQ(mono->data(), (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}));
    auto stereo =
        AudioClip::FromWave("song", Wave({.channels = 2, .frequency = 22050, .samples = {1, 2, 3, 4}}));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels(), 2);
    // samples() counts frames, not values: four values over two channels make 2.
    EXPECT_EQ(stereo->samples(), 2);

    AudioClip::RegisterDecoder();
    auto bundle = Bundle::FromBytes(WriteBundle({{"ui/tick.wav", Wave({.samples = {7, 7}})}}, "ui/tick.wav"));
    auto decoded = std::dynamic_pointer_cast<AudioClip>(bundle->MainAsset());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Name(), "tick");
    EXPECT_EQ(decoded->samples(), 2);
}

TEST(AudioClip, AWaveFileOfAnotherKindOrCutShortGivesNothing) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string notWave = Wave({.samples = {1}});
    // The tag at offset 8 is swapped for one of equal length, so sizes and chunks still fit and
    // only the kind is wrong.
    notWave.replace(8, 4, "AVI ");
    // The rows made by Wave state a matching RIFF size even for the cut chunk, so the fault lies
    // in the field named by the row. HeaderOnly keeps the 12 bytes up to the WAVE tag and thus has
    // no chunk at all.
    const Case cases[] = {
        {"Empty", ""},
        {"NotRiff", "RIFX" + Wave({.samples = {1}}).substr(4)},
        {"NotWave", notWave},
        {"FloatSamples", Wave({.format = 3, .samples = {1}})},
        {"EightBits", Wave({.bits = 8, .samples = {1}})},
        {"SixChannels", Wave({.channels = 6, .samples = {1, 2, 3, 4, 5, 6}})},
        {"DataBeforeFormat", Wave({.samples = {1, 2}, .dataFirst = true})},
        {"DataCutShort", Wave({.samples = {1, 2, 3}, .cutData = 3})},
        {"HeaderOnly", Wave({.samples = {1}}).substr(0, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(AudioClip::FromWave("x", c.bytes));
    }
}

TEST(AudioSource, AMutedSourcePlaysOnUnheard) {
    NullAudioSink sink;
    AudioSystem system(sink);
    AudioSource& ui = system.CreateSource("ui");
    ui.clip = AudioClip::Create("click", 100, 1, 100);
    ui.volume = 0.8f;
    ui.mute = true;
    // Muting changes the volume that is sent, not the playing: the sink still gets both events, at
    // zero, and the source's own 0.8 returns once the mute is off.
    ui.Play();
    ui.PlayOneShot(AudioClip::Create("tick", 10, 1, 100));
    EXPECT_TRUE(ui.isPlaying());
    ui.mute = false;
    ui.Play();
    ASSERT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[0].volume, 0.0f);
    EXPECT_EQ(sink.events[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(sink.events[2].volume, 0.8f);
}

TEST(AudioClip, DamagedDescriptionsGiveNothing) {
    AudioClip::RegisterDecoder();
    // In turn: a wrong type, 3,000,000,000,000 frames, too many channels, a negative length, and
    // an array in place of an object.
    for (std::string text : {R"({"frequency":"x"})", R"({"frequency":1000000000,"seconds":3000})",
                             R"({"channels":99})", R"({"seconds":-1})", "[]"}) {
        auto bundle = Bundle::FromBytes(WriteBundle({{"x.clip", text}}, "x.clip"));
        ASSERT_TRUE(bundle);
        EXPECT_FALSE(bundle->MainAsset()) << text;
    }
}
