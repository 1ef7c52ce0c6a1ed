#pragma once
// The client's music and sound player: two background musics on one source, each resumed
// where it stopped; UI sounds through the UI toolkit's sound component; interrupting sounds
// on their own source; voice messages on the chat source, pausing everything else.

#include "core/Hook.h"
#include "data/AssetLoadTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class AudioClip;
class AudioSource;
class AudioSystem;
} // namespace Vek::Engine

namespace Vek::Core {

class IPreferences;

// The UI toolkit's sound side: its global sound volume and its play-sound component.
class IUiSound {
public:
    virtual ~IUiSound() = default;
    virtual float soundVolume() const = 0;
    virtual void set_soundVolume(float volume) = 0;
    virtual Engine::AudioSource& playSoundSource() = 0;
};

// A received voice message as far as playback needs it.
class IVoiceMessage {
public:
    virtual ~IVoiceMessage() = default;
    virtual std::vector<float> DecodedSamples() const = 0;
};

class AudioClipManager {
public:
    static constexpr const char* kGameMusic = "back_music";
    static constexpr const char* kBattleMusic = "battle_back_music";
    static constexpr float kGameMusicVolume = 0.45f;
    static constexpr float kBattleMusicVolume = 0.6f;
    static constexpr float kUiSoundVolume = 0.8f;
    static constexpr int kMicrophoneRate = 8000;

    struct Setup {
        Core::Hook<Engine::AudioSystem*> system{"AudioClipManager.Setup.system"};
        // The music's source.
        Core::Hook<Engine::AudioSource*> audioSource{"AudioClipManager.Setup.audioSource"};
        Core::Hook<Engine::AudioSource*> chatSource{"AudioClipManager.Setup.chatSource"};
        Core::Hook<IUiSound*> ui{"AudioClipManager.Setup.ui"};
        Core::Hook<IPreferences*> prefs{"AudioClipManager.Setup.prefs"};
        // Loads an asset by list name (the asset manager's Load).
        Core::Hook<void(const std::string& name, bool isResourceAsync, LoadCallback cb)> load{
            "AudioClipManager.Setup.load"};
        Core::Hook<double()> now{"AudioClipManager.Setup.now"};
    };

    explicit AudioClipManager(Setup setup);
    ~AudioClipManager();

    // The component's start: reads the music preference and starts the game music.
    void Start();
    // Runs the delayed end of voice messages; call once per frame.
    void Update();

    void PlayGameMusic();
    void PlayBattleMusic();
    // Silences the music until one of the two is played again.
    void StopMusic();
    void Pause();
    void Resume();
    bool musicMute() const { return _musicMute; }
    void set_musicMute(bool mute);
    bool soundMute() const;
    void set_soundMute(bool mute);
    void LoadAndPlayAudio(const std::string& key);
    void PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float volume);
    void PlayConflictAudio(const std::string& key);
    void PlayChatAudio(std::shared_ptr<IVoiceMessage> vo);
    void StopChatAudio(std::shared_ptr<IVoiceMessage> vo);
    // Silences the voice source without ending the message (a recording starts).
    void StopChatSource();

    // Raised when a voice message has finished or was stopped.
    std::vector<std::function<void(std::shared_ptr<IVoiceMessage>)>> ChatPlayEnd;

    bool isPaused() const { return _isPause; }
    float musicTime() const { return _musicTime; }
    float battleTime() const { return _battleTime; }
    Engine::AudioSource* conflictSource() const { return _conflictAudioSource; }
    // Where views make sources of their own (voice lines).
    Engine::AudioSystem* system() const { return s_.system; }

private:
    void SwitchMusic(const char* name, float volume, std::shared_ptr<Engine::AudioClip>& slot,
                     float& resumeAt, float& otherTime);
    void RaiseChatPlayEnd(const std::shared_ptr<IVoiceMessage>& vo);
    // The UI toolkit's play-sound component, found on first use; null without a toolkit.
    Engine::AudioSource* PlaySoundComponent();
    void CancelWaitResume();

    Setup s_;
    std::shared_ptr<Engine::AudioClip> gameMusic;
    std::shared_ptr<Engine::AudioClip> battleMusic;
    float _musicTime = 0;
    float _battleTime = 0;
    bool _isPause = false;
    bool _musicMute = false;
    Engine::AudioSource* _conflictAudioSource = nullptr;
    Engine::AudioSource* uiPlaySound = nullptr;
    int _waitResume = -1;

    struct DelayedCall {
        double at;
        std::function<void()> action;
    };
    std::map<int, DelayedCall> delayed_;
    int nextCallId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Vek::Core
