// Music and sound as a player hears them, written down by the client's sound log: the game
// music starts with the asset list, a HUD button clicks, a campaign battle plays the battle
// music and its result's sounds and hands back to the game music, and the settings' music
// and sound switches silence both. A new lord's first guide line speaks on the interrupting
// source.

#include "ClientRunKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Vek::DevServer {
namespace {

// One line of the sound log.
struct HeardSound {
    double time = 0;
    // A value that no check looks for, so an entry that was never filled in cannot pass for a
    // sound of state 5 or 17.
    int state = -1;
    std::string kind, source, clip;
    float volume = 0;
    // Compares what was done, on which source and with which clip. State and volume are left out,
    // so the tests can find an entry first and then report a wrong state or volume on its own.
    bool Is(std::string_view k, std::string_view s, std::string_view c) const {
        return kind == k && source == s && clip == c;
    }
};

// The log has one sound to a line, its fields parted by spaces in the order time, state, kind,
// source, clip, volume. A line that lacks a field or has an unreadable number is passed over. A
// log that cannot be opened gives an empty list, so callers must check for that.
std::vector<HeardSound> ReadSoundLog(const std::string& path) {
    std::vector<HeardSound> heard;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        HeardSound sound;
        if (fields >> sound.time >> sound.state >> sound.kind >> sound.source >> sound.clip >> sound.volume)
            heard.push_back(sound);
    }
    return heard;
}

// Turns the log into the message of a failed check, one sound to a line without its time, such as
// `5 Play music back_music 0.450000`.
std::string Listing(const std::vector<HeardSound>& heard) {
    std::string text;
    for (const HeardSound& s : heard)
        text += std::to_string(s.state) + " " + s.kind + " " + s.source + " " + s.clip + " " +
                std::to_string(s.volume) + "\n";
    return text;
}

class SoundRoadTest : public DemoRoadTest {};

// Both prefixes end with a slash, as the script adds the cell or switch name straight after them.
const std::string kLevelCells = "DungeonLevel/panelContainer/mapContainer/cellContainer/";
const std::string kSettings = "SystemSet/Panels/Settings/";

TEST_F(SoundRoadTest, TheMusicsAClickAndTheSettingsSwitchesAreHeardAsAPlayerPlays) {
    const std::string log = kHere + "/sound-road.txt";
    const std::string battleShot = FreshShot(kHere + "/sound-battle.png");
    const std::string settingsShot = FreshShot(kHere + "/sound-settings-muted.png");
    // The log is read as a whole after the run, so entries left from an earlier run must not be
    // there to be found.
    std::filesystem::remove(log);
    // The last argument is added to the client's options, which is why it begins with a space. The
    // script presses Menu5 twice, once with the sound on and once with it off, and the two presses
    // are told apart below by their place in the log.
    const ClientRun run =
        PlayScript("sound-road",
                   "wait-state 17\n"
                   "wait 1\n"
                   // A HUD button clicks as it is pressed.
                   "tap Menu5\n"
                   "expect-text DungeonChapter/mScrollView/chapterCellContainer/1/mLabel2 The Border Road\n"
                   "click DungeonChapter/mScrollView/chapterCellContainer/2\n"
                   "expect-shown " +
                       kLevelCells +
                       "2003/TouchArea\n"
                       "wait 1\n"
                       "click " +
                       kLevelCells +
                       "2003/TouchArea\n"
                       "expect-text DungeonInfo/bossNameLabel Gatehouse\n"
                       "wait 3\n"
                       "click DungeonInfo/attackButton\n"
                       "expect-shown BattleUI/Wave\n"
                       "wait 1\n"
                       "screenshot " +
                       battleShot +
                       "\n"
                       "expect-shown BattleResult/Close\n"
                       "click BattleResult/Close\n"
                       "expect-gone BattleUI/Wave\n"
                       "click DungeonInfo/CloseButton\n"
                       "click DungeonLevel/CloseButton\n"
                       "expect-gone DungeonLevel\n"
                       "click DungeonChapter/CloseButton\n"
                       "expect-gone DungeonChapter\n"
                       "wait 1\n"
                       // The settings: music off, then sound off.
                       "click MainUI/Container/UserBoard/Head\n"
                       "click LordInfo/Set\n"
                       "expect-shown " +
                       kSettings +
                       "MusicOn\n"
                       "tap " +
                       kSettings +
                       "MusicOn\n"
                       "expect-shown " +
                       kSettings +
                       "MusicOff\n"
                       "tap " +
                       kSettings +
                       "SoundOn\n"
                       "expect-shown " +
                       kSettings +
                       "SoundOff\n"
                       "wait 0.5\n"
                       "screenshot " +
                       settingsShot +
                       "\n"
                       "click SystemSet/Close\n"
                       "click LordInfo/Close\n"
                       "expect-gone LordInfo\n"
                       // The same HUD button, pressed with the sound off.
                       "tap Menu5\n"
                       "expect-shown DungeonChapter\n"
                       "wait 1\n",
                   " --sound-log " + log);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<HeardSound> heard = ReadSoundLog(log);
    // An ASSERT, because `front()` on an empty list is undefined.
    ASSERT_FALSE(heard.empty()) << run.output;
    const std::string listing = Listing(heard);

    // The game music starts as the asset list arrives (state 5).
    EXPECT_TRUE(heard.front().Is("Play", "music", "back_music")) << listing;
    EXPECT_EQ(heard.front().state, 5) << listing;
    EXPECT_FLOAT_EQ(heard.front().volume, 0.45f);

    // Gives the index of the first entry from `from` on that fits, or `heard.size()` if there is
    // none. Every result must therefore be compared with the size before it is used as an index.
    // Passing the size itself as `from` is allowed and finds nothing.
    const auto at = [&heard](auto holds, std::size_t from = 0) {
        const auto found = std::find_if(heard.begin() + std::ptrdiff_t(from), heard.end(), holds);
        return found == heard.end() ? heard.size() : std::size_t(found - heard.begin());
    };
    const std::size_t click =
        at([](const HeardSound& s) { return s.Is("PlayOneShot", "uiPlaySound", "audio_common_menubutton"); });
    const std::size_t battle =
        at([](const HeardSound& s) { return s.Is("Play", "music", "battle_back_music"); });
    ASSERT_LT(click, heard.size()) << listing;
    EXPECT_FLOAT_EQ(heard[click].volume, 0.8f) << "the HUD button's click, heard";
    ASSERT_LT(battle, heard.size()) << listing;
    // The button was pressed before the battle, so its click must also come first in the log.
    EXPECT_LT(click, battle) << listing;
    EXPECT_EQ(heard[battle].state, 17);
    EXPECT_FLOAT_EQ(heard[battle].volume, 0.6f);
    // The result's fanfare, then the game music again.
    const std::size_t fanfare = at(
        [](const HeardSound& s) {
            // Either clip will do, since the test is about a result being heard and not about who
            // wins the battle.
            return s.source == "uiPlaySound" &&
                   (s.clip == "audio_BattleResult_Win" || s.clip == "audio_BattleResult_fail");
        },
        battle);
    // The search has to start at the battle: `back_music` is also the very first entry, and a
    // search from 0 would find that one.
    const std::size_t back =
        at([](const HeardSound& s) { return s.Is("Play", "music", "back_music"); }, battle);
    EXPECT_LT(fanfare, heard.size()) << listing;
    ASSERT_LT(back, heard.size()) << listing;

    // The music switch stops the music and nothing starts it again.
    std::size_t muted = heard.size();
    // There is no break, so `muted` ends as the last stop of the game music after its return. An
    // earlier stop followed by a new start would otherwise fail the loop below.
    for (std::size_t i = back; i < heard.size(); ++i)
        if (heard[i].Is("Stop", "music", "back_music")) muted = i;
    ASSERT_LT(muted, heard.size()) << listing;
    for (std::size_t i = muted; i < heard.size(); ++i)
        EXPECT_FALSE(heard[i].kind == "Play" && heard[i].source == "music") << listing;
    // With the sound off, the button's click is handed on unheard.
    const std::size_t silent =
        at([](const HeardSound& s) { return s.Is("PlayOneShot", "uiPlaySound", "audio_common_menubutton"); },
           muted);
    ASSERT_LT(silent, heard.size()) << listing;
    // The sound is still played, at volume 0. A client that left out the call would fail the check
    // above, as no entry would be found.
    EXPECT_EQ(heard[silent].volume, 0.0f) << listing;

    // The music switch is the preference "Music" (1: off).
    std::ifstream prefs(kBuild + "/tests/e2e/road/save-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/prefs.json");
    // With `nullptr, false` the parser does not throw: a missing or broken file gives a discarded
    // value, which is no object and is caught by the next line. The save folder carries the
    // running test's name, so it follows when the test is renamed.
    const auto stored = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["values"]["Music"]["value"], 1) << stored.dump();
    // A missing picture makes `file_size` throw, which fails the test just as an empty one does.
    EXPECT_GT(std::filesystem::file_size(battleShot), 0u);
    EXPECT_GT(std::filesystem::file_size(settingsShot), 0u);
}

TEST_F(SoundRoadTest, ANewLordsFirstGuideLineSpeaksOnTheInterruptingSource) {
    const std::string log = kHere + "/sound-guide.txt";
    std::filesystem::remove(log);
    const std::string script = kHere + "/sound-guide-script.txt";
    // The stream is a temporary that closes at the end of this statement, so the script is fully
    // written before the client starts. Given a name, it could still hold the text unwritten when
    // the client reads the file.
    std::ofstream(script) << "wait-state 17\n"
                             "expect-text ScenarioDialogueView/NameL Advisor\n"
                             "wait 1\n";
    const ClientRun run = RunClient(
        peers,
        "--user newbie --role-name Hearing --script " + script + " --until-state 17 --sound-log " + log,
        "sound-guide");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<HeardSound> heard = ReadSoundLog(log);
    // The line may stand anywhere in the log, but clip, source, full volume and state 17 must all
    // meet in one entry. The guide's text is awaited in the script, so the run does not end before
    // the line is due.
    EXPECT_NE(std::find_if(heard.begin(), heard.end(),
                           [](const HeardSound& s) {
                               return s.Is("Play", "conflict", "audio_newguide_zhugong0") &&
                                      s.volume == 1.0f && s.state == 17;
                           }),
              heard.end())
        << Listing(heard);
}

} // namespace
} // namespace Vek::DevServer
