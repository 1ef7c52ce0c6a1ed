/*
 * Plays the part of the device by calling Feed, then reads the position and the clip. The
 * recording and the device list are static and shared between tests, so each test ends its
 * recording and restores a changed list.
 */
#include "engine/audio/Microphone.h"

#include <gtest/gtest.h>

using namespace Vek::Engine;

TEST(MicrophoneTest, FedSamplesAreWrittenAtThePositionUpToTheClipsEnd) {
    // One second at 4 Hz has room for 4 samples, so the second feed keeps 0.4 and drops 0.5.
    auto clip = Microphone::Start("", false, 1, 4);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(Microphone::IsRecording(""));
    Microphone::Feed({0.1f, 0.2f, 0.3f});
    EXPECT_EQ(Microphone::GetPosition(""), 3);
    Microphone::Feed({0.4f, 0.5f});
    EXPECT_EQ(Microphone::GetPosition(""), 4) << "a recording that does not loop keeps what fits";
    EXPECT_EQ(clip->data(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    // The clip outlives the recording, but later samples no longer reach it.
    Microphone::Feed({0.9f});
    EXPECT_EQ(clip->data().front(), 0.1f);
}

TEST(MicrophoneTest, WithoutDevicesOrWithBadSettingsNothingRecords) {
    EXPECT_FALSE(Microphone::Start("no such device", false, 1, 8000));
    EXPECT_FALSE(Microphone::Start("", false, 0, 8000));
    Microphone::SetDevices({});
    EXPECT_FALSE(Microphone::Start("", false, 1, 8000));
    Microphone::SetDevices({Microphone::kHeadlessDevice});
    // The clip holds 2 samples; the third wraps to the start, leaving the position at 3 - 2 = 1.
    EXPECT_TRUE(Microphone::Start(Microphone::kHeadlessDevice, true, 1, 2));
    Microphone::Feed({1, 2, 3});
    EXPECT_EQ(Microphone::GetPosition(""), 1) << "a looping recording goes round";
    Microphone::End("");
}
