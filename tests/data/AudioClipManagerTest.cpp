#include "data/AudioClipManager.h"
#include "data/Preferences.h"
#include "data/ToolkitUiSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIAudio.h"

#include <gtest/gtest.h>

#include <map>

using namespace Vek;
using Core::AudioClipManager;
using Engine::AudioClip;

namespace {

// Keeps the interface volume as a plain number and does not apply it to the source, so tests can
// read the volume the manager set apart from the one on the source.
struct HeadlessUi final : Core::IUiSound {
    explicit HeadlessUi(Engine::AudioSource& s) : source(s) {}
    float volume = 1;
    Engine::AudioSource& source;
    float soundVolume() const override { return volume; }
    void set_soundVolume(float v) override { volume = v; }
    Engine::AudioSource& playSoundSource() override { return source; }
};

struct Voice final : Core::IVoiceMessage {
    // Makes 8000 samples for each second, so Voice(2.0f) holds 16000. The manager plays messages
    // at 8000 Hz, so the seconds given here are also the playing time.
    explicit Voice(float seconds) : samples(std::size_t(seconds * 8000), 0.1f) {}
    std::vector<float> samples;
    std::vector<float> DecodedSamples() const override { return samples; }
};

class AudioClipManagerTest : public ::testing::Test {
protected:
    // The sources are references obtained from system_, and members are initialised in the order
    // they are declared, so sink_, system_ and the sources must keep that order below.
    AudioClipManagerTest()
        : system_(sink_),
          music_(system_.CreateSource("music")),
          chat_(system_.CreateSource("chat")),
          uiSource_(system_.CreateSource("ui")),
          ui_(uiSource_) {
        // Both musics last 100 seconds, longer than any test lets them run, so a position such as
        // 30 is never disturbed by reaching the end.
        clips_["back_music"] = AudioClip::Create("back_music", 22050 * 100, 1, 22050);
        clips_["battle_back_music"] = AudioClip::Create("battle_back_music", 22050 * 100, 1, 22050);
        clips_["click"] = AudioClip::Create("click", 100, 1, 22050);
        AudioClipManager::Setup setup;
        setup.system = &system_;
        setup.audioSource = &music_;
        setup.chatSource = &chat_;
        setup.ui = &ui_;
        setup.prefs = &prefs_;
        setup.now = [this] { return now_; };
        setup.load = [this](const std::string& name, bool, Core::LoadCallback cb) {
            loads.push_back(name);
            auto it = clips_.find(name);
            // Calls back at once, with a null clip for an unknown name. The name is recorded
            // first, so loads also shows requests that find nothing.
            cb(name, it == clips_.end() ? nullptr : it->second);
        };
        manager_ = std::make_unique<AudioClipManager>(setup);
    }
    // The clock and the sources move before the manager's update, so the manager sees the new time
    // and the new playing positions in the same step.
    void Advance(double seconds) {
        now_ += seconds;
        system_.Update(float(seconds));
        manager_->Update();
    }

    Engine::NullAudioSink sink_;
    Engine::AudioSystem system_;
    Engine::AudioSource& music_;
    Engine::AudioSource& chat_;
    Engine::AudioSource& uiSource_;
    HeadlessUi ui_;
    Core::MemoryPreferences prefs_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<std::string> loads;
    // Declared after the sources, preferences and clips it uses, so it is destroyed before them.
    std::unique_ptr<AudioClipManager> manager_;
    double now_ = 0;
};

// Positions are kept per music: the game music is left at 30 and the battle music at 12, and each
// return picks up its own number. The first battle start is at 0, so the game position does not
// carry over.
TEST_F(AudioClipManagerTest, EachMusicResumesWhereItWasLeft) {
    manager_->Start();
    ASSERT_TRUE(music_.isPlaying());
    EXPECT_EQ(music_.clip->Name(), "back_music");
    EXPECT_FLOAT_EQ(music_.volume, 0.45f);
    Advance(30);
    manager_->PlayBattleMusic();
    EXPECT_EQ(music_.clip->Name(), "battle_back_music");
    EXPECT_FLOAT_EQ(music_.volume, 0.6f);
    EXPECT_FLOAT_EQ(music_.time(), 0.0f);
    Advance(12);
    manager_->PlayGameMusic();
    EXPECT_EQ(music_.clip->Name(), "back_music");
    EXPECT_FLOAT_EQ(music_.time(), 30.0f);
    manager_->PlayBattleMusic();
    EXPECT_FLOAT_EQ(music_.time(), 12.0f);
}

TEST_F(AudioClipManagerTest, GameMusicAlreadyPlayingIsNotReloaded) {
    manager_->Start();
    Advance(5);
    // Forgets the load made by Start, so that whatever is in the list afterwards comes from the
    // call under test.
    loads.clear();
    manager_->PlayGameMusic();
    EXPECT_TRUE(loads.empty());
    EXPECT_FLOAT_EQ(music_.time(), 5.0f);
}

TEST_F(AudioClipManagerTest, MutedMusicPlaysNothingAndIsAPreference) {
    prefs_.SetInt("Music", 1);
    manager_->Start();
    EXPECT_FALSE(music_.isPlaying());
    manager_->PlayGameMusic();
    manager_->PlayBattleMusic();
    EXPECT_TRUE(loads.empty());
    manager_->set_musicMute(false);
    EXPECT_TRUE(music_.isPlaying());
    // The default of -1 differs from both stored values, so reading 0 proves that the setting was
    // really written.
    EXPECT_EQ(prefs_.GetInt("Music", -1), 0);
    manager_->set_musicMute(true);
    EXPECT_FALSE(music_.isPlaying());
    // Muting also lets go of the clip instead of only stopping it.
    EXPECT_FALSE(music_.clip);
    EXPECT_EQ(prefs_.GetInt("Music", -1), 1);
    EXPECT_GE(prefs_.saves, 2);
}

// The two kinds of sound are muted differently. An interrupting sound is not started and its
// source is not even created, while an interface sound is still handed over at its usual 0.8 and
// is kept quiet by the interface volume of 0.001.
TEST_F(AudioClipManagerTest, SoundMuteSilencesInterruptingSoundsOnly) {
    manager_->set_soundMute(true);
    EXPECT_FLOAT_EQ(ui_.volume, 0.001f);
    EXPECT_TRUE(manager_->soundMute());
    manager_->PlayConflictAudio("click");
    EXPECT_EQ(manager_->conflictSource(), nullptr);
    manager_->LoadAndPlayAudio("click");
    EXPECT_EQ(uiSource_.clip->Name(), "click");
    EXPECT_FLOAT_EQ(uiSource_.volume, 0.8f);

    manager_->set_soundMute(false);
    manager_->PlayConflictAudio("click");
    ASSERT_NE(manager_->conflictSource(), nullptr);
    EXPECT_EQ(manager_->conflictSource()->priority, 50);
    EXPECT_TRUE(manager_->conflictSource()->isPlaying());
    EXPECT_FLOAT_EQ(manager_->conflictSource()->volume, 1.0f);
}

TEST_F(AudioClipManagerTest, InterfaceSoundsOfOneMomentAreAllHeard) {
    manager_->LoadAndPlayAudio("click");
    manager_->PlayOneShot(clips_["back_music"], 0.5f);
    // The sink records the events of all sources, so the list is narrowed to one-shots on the
    // interface source. Their order is the order of the calls.
    std::vector<std::string> shots;
    for (const Engine::PlayEvent& e : sink_.events)
        if (e.source == "ui" && e.kind == Engine::PlayEvent::Kind::PlayOneShot) shots.push_back(e.clip);
    EXPECT_EQ(shots, (std::vector<std::string>{"click", "back_music"}))
        << "the second does not cut the first off";
}

// While paused, new sounds are dropped before they are loaded, not queued for later, which is why
// the load list stays empty.
TEST_F(AudioClipManagerTest, PauseStopsNewSoundsUntilResume) {
    manager_->Start();
    manager_->Pause();
    EXPECT_FALSE(music_.isPlaying());
    loads.clear();
    manager_->LoadAndPlayAudio("click");
    manager_->PlayConflictAudio("click");
    manager_->PlayOneShot(clips_["click"], 1);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(uiSource_.isPlaying());
    manager_->PlayBattleMusic();
    EXPECT_EQ(music_.clip->Name(), "battle_back_music") << "musics can still be switched";
    manager_->Resume();
    // Resume goes back to the game music even though the battle music was chosen during the pause.
    EXPECT_EQ(music_.clip->Name(), "back_music");
}

// The first message starts at 0 and would end at 2 + 0.5 = 2.5. The second replaces it at 0.5 and
// ends at 0.5 + 1 + 0.5 = 2.0. So nothing has ended at 1.9, the second has ended at 2.1, and the
// last step runs well past 2.5 to show that the first end is gone.
TEST_F(AudioClipManagerTest, VoiceMessagesPauseAndEndAfterTheirLengthAndHalfASecond) {
    manager_->Start();
    std::vector<std::shared_ptr<Core::IVoiceMessage>> ended;
    manager_->ChatPlayEnd.push_back([&](std::shared_ptr<Core::IVoiceMessage> vo) { ended.push_back(vo); });
    auto first = std::make_shared<Voice>(2.0f);
    auto second = std::make_shared<Voice>(1.0f);
    manager_->PlayChatAudio(first);
    EXPECT_TRUE(manager_->isPaused());
    EXPECT_EQ(chat_.clip->Name(), "chatSound");
    EXPECT_EQ(chat_.clip->frequency(), 8000);
    Advance(0.5);
    manager_->PlayChatAudio(second);
    Advance(1.4);
    EXPECT_TRUE(ended.empty());
    Advance(0.2);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], second);
    Advance(5);
    EXPECT_EQ(ended.size(), 1u) << "the first message's end was cancelled";
}

TEST_F(AudioClipManagerTest, ResumeDuringAVoiceMessageKeepsItsEnd) {
    manager_->Start();
    int ended = 0;
    manager_->ChatPlayEnd.push_back([&](auto) { ++ended; });
    manager_->PlayChatAudio(std::make_shared<Voice>(1.0f));
    manager_->Resume();
    EXPECT_TRUE(music_.isPlaying());
    // The message ends at 1.5 seconds, so this step just passes it.
    Advance(1.6);
    EXPECT_EQ(ended, 1);

    auto vo = std::make_shared<Voice>(3.0f);
    manager_->PlayChatAudio(vo);
    // Stopping reports the end at once, without waiting for an update, and must cancel the timed
    // end at 3.5 that the next step would otherwise reach.
    manager_->StopChatAudio(vo);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(chat_.isPlaying());
    Advance(5);
    EXPECT_EQ(ended, 2) << "a stopped message does not end twice";
}

} // namespace

TEST(ToolkitUiSoundTest, TheToolkitsSoundOffLeavesInterfaceSoundsUnheardUntilItIsOnAgain) {
    Engine::NullAudioSink sink;
    Engine::AudioSystem system(sink);
    Core::ToolkitUiSound ui(system);
    // No music source, chat source or preferences are set, as this test uses interface sounds
    // only.
    AudioClipManager::Setup setup;
    setup.system = &system;
    setup.ui = &ui;
    setup.load = [](const std::string& name, bool, Core::LoadCallback done) {
        done(name, AudioClip::Create(name, 100, 1, 22050));
    };
    setup.now = [] { return 0.0; };
    AudioClipManager manager(std::move(setup));
    manager.set_soundMute(true);
    EXPECT_TRUE(manager.soundMute());
    EXPECT_FLOAT_EQ(Engine::UIAudio::soundVolume(), 0.001f) << "the toolkit's own volume";
    manager.LoadAndPlayAudio("click");
    manager.set_soundMute(false);
    manager.LoadAndPlayAudio("click");
    // Both calls produce an event, so the muted one is told apart by its volume and not by its
    // absence.
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[0].source, "uiPlaySound");
    EXPECT_EQ(sink.events[0].volume, 0.0f) << "handed its clip as usual, heard at nothing";
    EXPECT_FLOAT_EQ(sink.events[1].volume, AudioClipManager::kUiSoundVolume);
    // The toolkit's volume is static, so turning the sound on again also leaves it at full for
    // later tests.
    EXPECT_FLOAT_EQ(Engine::UIAudio::soundVolume(), 1.0f);
}
