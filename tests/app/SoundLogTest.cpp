// The sound log: one line per sound started or stopped, handed on to the sink that plays.

#include "SoundLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Vek::App {
namespace {

using SoundKind = Engine::PlayEvent::Kind;

// Time takes two decimals and volume three, so 3.5 and 0.45 become "3.50" and "0.450". An empty
// clip is written as "-", which keeps six words on the line for a reader that splits at blanks.
// The event's last field is left out: the 12 of the Stop case shows up nowhere.
TEST(SoundLogTest, ALineTellsWhenInWhichStateWhatPlaysWhereAndHowLoud) {
    struct Case {
        Engine::PlayEvent event;
        const char* line;
    };
    const Case cases[] = {
        {{SoundKind::Play, "music", "back_music", 0.45f, 0}, "3.50 5 Play music back_music 0.450"},
        {{SoundKind::PlayOneShot, "uiPlaySound", "audio_common_menubutton", 0.8f, 0},
         "3.50 5 PlayOneShot uiPlaySound audio_common_menubutton 0.800"},
        {{SoundKind::Stop, "music", "", 0.6f, 12}, "3.50 5 Stop music - 0.600"},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundLog::Line(3.5, 5, c.event), c.line);
}

TEST(SoundLogTest, EveryEventIsWrittenAtOnceAndPlayedOn) {
    const std::string path = ::testing::TempDir() + "/vek-sound-log.txt";
    Engine::NullAudioSink speakers;
    std::string error;
    auto log = SoundLog::Open(
        path, [] { return 17; }, &speakers, error);
    ASSERT_TRUE(log) << error;
    log->OnEvent({SoundKind::Play, "music", "battle_back_music", 0.6f, 0});
    // The log is still open here, so the line can only be read if OnEvent has already pushed it
    // out to the file; a line held in a buffer would fail the read below.
    std::ifstream in(path);
    std::string time, state, kind, source, clip;
    ASSERT_TRUE(in >> time >> state >> kind >> source >> clip);
    EXPECT_EQ(state + " " + kind + " " + source + " " + clip, "17 Play music battle_back_music");
    ASSERT_EQ(speakers.events.size(), 1u);
    // Closes the file first, since some platforms refuse to remove an open one.
    log.reset();
    std::filesystem::remove(path);
}

TEST(SoundLogTest, AnUnwritablePathIsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(SoundLog::Open("/nonexistent-folder/sounds.txt", {}, nullptr, error));
    EXPECT_NE(error.find("/nonexistent-folder/sounds.txt"), std::string::npos) << error;
}

} // namespace
} // namespace Vek::App
