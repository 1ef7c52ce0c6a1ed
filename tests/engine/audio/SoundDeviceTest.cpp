// The sound devices on SDL's file driver: what the output mixes is written to a file the
// test reads, and what the microphone hears is read from a file the test writes.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/CaptureDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SoundDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Vek::Engine {
namespace {

const std::string kHere = VEK_TEST_BINARY_DIR;

// The device mixes and records on SDL's own thread at the pace of its sound: real time.
bool WaitFor(double seconds, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<float> ReadFloats(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<float> samples;
    for (float sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        samples.push_back(sample);
    return samples;
}

// A clip of `frames` sample frames at `frequency`, each channel holding its own value.
std::shared_ptr<AudioClip> Flat(int frames, int frequency, std::vector<float> channelValues) {
    const int channels = static_cast<int>(channelValues.size());
    auto clip = AudioClip::Create("flat", frames, channels, frequency);
    std::vector<float> data;
    for (int i = 0; i < frames; ++i) data.insert(data.end(), channelValues.begin(), channelValues.end());
    clip->SetData(data, 0);
    return clip;
}

class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        std::filesystem::remove(output);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // The left and right samples the device wrote while `play` played out, silence left out.
    std::vector<std::pair<float, float>> Played(const std::function<void(SoundDevice&, AudioSystem&)>& play) {
        std::string error;
        std::unique_ptr<SoundDevice> device = SoundDevice::Open(error);
        EXPECT_TRUE(device) << error;
        if (!device) return {};
        EXPECT_EQ(device->frequency(), 44100);
        AudioSystem system(*device);
        play(*device, system);
        EXPECT_TRUE(WaitFor(5, [&] { return device->voices() == 0; })) << "the sounds end";
        device.reset();
        const std::vector<float> written = ReadFloats(output);
        std::vector<std::pair<float, float>> sounded;
        for (std::size_t i = 0; i + 1 < written.size(); i += 2)
            if (written[i] != 0.f || written[i + 1] != 0.f) sounded.emplace_back(written[i], written[i + 1]);
        return sounded;
    }

    // One file per test: ctest runs the tests of this file side by side.
    const std::string output =
        kHere + "/sound-out-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
};

TEST_F(SoundDeviceTest, AClipSoundsAtItsSourcesVolumeAndPitchForItsLength) {
    const struct {
        const char* name;
        int frequency;
        std::vector<float> values;
        float volume, pitch;
        std::size_t frames; // at the device's 44100 Hz
        float left, right;
    } cases[] = {
        {"a tenth of a second at 22050 Hz, half loud", 22050, {0.5f}, 0.5f, 1.f, 4410, 0.25f, 0.25f},
        {"twice the pitch, half the time", 22050, {0.5f}, 1.f, 2.f, 2205, 0.5f, 0.5f},
        {"a stereo clip keeps its sides", 44100, {0.5f, -0.25f}, 1.f, 1.f, 4410, 0.5f, -0.25f},
        {"too loud is cut at full scale", 44100, {0.9f}, 2.f, 1.f, 4410, 1.f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = Flat(c.frequency / 10, c.frequency, c.values);
        const auto sounded = Played([&](SoundDevice&, AudioSystem& system) {
            AudioSource& source = system.CreateSource("voice");
            source.clip = clip;
            source.volume = c.volume;
            source.pitch = c.pitch;
            source.Play();
        });
        ASSERT_EQ(sounded.size(), c.frames);
        EXPECT_FLOAT_EQ(sounded.front().first, c.left);
        EXPECT_FLOAT_EQ(sounded.back().second, c.right);
    }
}

TEST_F(SoundDeviceTest, StopEndsTheSourcesLoopAndItsOneShotPlaysOut) {
    const auto loop = Flat(4410, 44100, {0.25f});
    const auto shot = Flat(4410, 44100, {0.25f});
    int voicesAfterStop = -1;
    const auto sounded = Played([&](SoundDevice& device, AudioSystem& system) {
        AudioSource& music = system.CreateSource("music");
        music.clip = loop;
        music.loop = true;
        music.Play();
        music.PlayOneShot(shot);
        // Stop once both have been mixed together, however busy the machine is.
        WaitFor(2.0, [this] {
            const std::vector<float> samples = ReadFloats(output);
            return std::find(samples.begin(), samples.end(), 0.5f) != samples.end();
        });
        music.Stop();
        voicesAfterStop = device.voices();
    });
    EXPECT_EQ(voicesAfterStop, 1) << "the one-shot still plays";
    // Both at once sound twice as loud, for no longer than the one-shot lasts.
    std::size_t both = 0;
    for (const auto& [left, right] : sounded) both += left == 0.5f;
    EXPECT_GT(both, 0u);
    EXPECT_LE(both, 4410u);
}

TEST_F(SoundDeviceTest, ANewPlayOfASourceReplacesItsOldOne) {
    const auto first = Flat(44100, 44100, {0.25f});
    const auto second = Flat(441, 44100, {0.5f});
    const auto sounded = Played([&](SoundDevice&, AudioSystem& system) {
        AudioSource& music = system.CreateSource("music");
        music.clip = first;
        music.Play();
        music.clip = second;
        music.Play();
    });
    ASSERT_FALSE(sounded.empty());
    // The long first clip is cut: all there is afterwards is the short second one.
    EXPECT_LT(sounded.size(), 44100u);
    EXPECT_EQ(sounded.back().first, 0.5f);
}

TEST(CaptureDeviceTest, WhatTheMicrophoneHearsGoesIntoTheRunningRecording) {
    // The file driver records from this file: 8000 Hz, one channel, a rising ramp.
    const std::string input =
        kHere + "/microphone-in-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
    std::vector<float> ramp(4000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 4000.f;
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(ramp.data()),
               static_cast<std::streamsize>(ramp.size() * sizeof(float)));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    std::string error;
    auto capture = CaptureDevice::Open(8000, error);
    ASSERT_TRUE(capture) << error;
    EXPECT_NE(Microphone::devices(), std::vector<std::string>{Microphone::kHeadlessDevice});

    const auto clip = Microphone::Start("", false, 1, 8000);
    ASSERT_TRUE(clip);
    ASSERT_TRUE(WaitFor(5, [&] {
        capture->Deliver();
        return Microphone::GetPosition("") >= 2000;
    }));
    Microphone::End("");
    // The ramp as the file holds it, from its start: what the device heard before the
    // recording began waited for the first delivery.
    const std::vector<float> heard(clip->data().begin(), clip->data().begin() + 2000);
    EXPECT_EQ(heard, std::vector<float>(ramp.begin(), ramp.begin() + 2000));
    capture.reset();
    EXPECT_EQ(Microphone::devices(), std::vector<std::string>{Microphone::kHeadlessDevice});
    unsetenv("SDL_AUDIODRIVER");
}

TEST(CaptureDeviceTest, AMachineWithoutOneSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(CaptureDevice::Open(8000, error));
    EXPECT_NE(error.find("no microphone"), std::string::npos) << error;
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace Vek::Engine
