/*
 * Plays the two music tracks on one source, and interface sounds, interrupting sounds and voice
 * messages on others. Sounds named by key are loaded first and start in the load's callback, which
 * checks the shared alive_ flag before it touches the manager. A voice message pauses the rest and
 * leaves a delayed call that Update runs once the message should be over. That call raises
 * ChatPlayEnd but does not resume; the pause lasts until a caller uses Resume.
 */
#include "data/AudioClipManager.h"

#include "data/DataLog.h"
#include "data/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/codec/Amr.h"

namespace Vek::Core {
namespace {

constexpr const char* kMusicPref = "Music";

std::shared_ptr<Engine::AudioClip> AsClip(const Engine::AssetPtr& object) {
    return std::dynamic_pointer_cast<Engine::AudioClip>(object);
}

} // namespace

AudioClipManager::AudioClipManager(Setup setup) : s_(std::move(setup)) {}

// Callbacks of loads still under way share this flag and return at once when it is false.
AudioClipManager::~AudioClipManager() { *alive_ = false; }

void AudioClipManager::Start() {
    // The voice codec, once for the run (mode 0).
    static const bool codecReady = (Engine::Codec::amr_init(0), true);
    (void)codecReady;
    _musicMute = s_.prefs && s_.prefs->GetInt(kMusicPref, 0) == 1;
    if (!_musicMute) PlayGameMusic();
}

void AudioClipManager::Update() {
    double now = s_.now ? s_.now() : 0.0;
    // Ids are gathered first because an action may add or cancel delayed calls, which could upset
    // a loop over the map; the lookup below skips those cancelled meanwhile.
    std::vector<int> due;
    for (const auto& [id, call] : delayed_)
        if (call.at <= now) due.push_back(id);
    for (int id : due) {
        auto it = delayed_.find(id);
        if (it == delayed_.end()) continue;
        auto action = std::move(it->second.action);
        // The call leaves the map before it runs, so a handler that stops or starts a message does
        // not meet it again.
        delayed_.erase(it);
        if (_waitResume == id) _waitResume = -1;
        action();
    }
}

void AudioClipManager::SwitchMusic(const char* name, float volume, std::shared_ptr<Engine::AudioClip>& slot,
                                   float& resumeAt, float& otherTime) {
    Engine::AudioSource* source = s_.audioSource;
    if (!source || _musicMute) return;
    if (source->isPlaying()) {
        if (slot && source->clip == slot) return;
        // Keeps the place of the outgoing track. If battle music is at 42.5 seconds when game
        // music is asked for, _battleTime becomes 42.5 and the next battle music starts there.
        otherTime = source->time();
    }
    source->volume = volume;
    if (!s_.load) return;
    auto alive = alive_;
    // The slot and the resume position are references to members, so they may be used only after
    // the flag shows that the manager still lives.
    s_.load(name, false, [this, alive, &slot, &resumeAt](const std::string&, Engine::AssetPtr object) {
        if (!*alive || !s_.audioSource) return;
        slot = AsClip(object);
        s_.audioSource->clip = slot;
        s_.audioSource->set_time(resumeAt);
        s_.audioSource->Play();
    });
}

void AudioClipManager::PlayGameMusic() {
    SwitchMusic(kGameMusic, kGameMusicVolume, gameMusic, _musicTime, _battleTime);
}

void AudioClipManager::PlayBattleMusic() {
    SwitchMusic(kBattleMusic, kBattleMusicVolume, battleMusic, _battleTime, _musicTime);
}

void AudioClipManager::StopMusic() {
    if (s_.audioSource) s_.audioSource->Stop();
}

void AudioClipManager::Pause() {
    // The flag turns away new interface and interrupting sounds. The chat source is left alone, so
    // PlayChatAudio can pause the rest while its message plays.
    _isPause = true;
    if (s_.audioSource && !_musicMute) s_.audioSource->Stop();
    if (_conflictAudioSource) _conflictAudioSource->Stop();
    if (auto* ui = PlaySoundComponent()) ui->Stop();
    DataLog::Info("AudioClipManager Pause");
}

void AudioClipManager::Resume() {
    _isPause = false;
    if (s_.audioSource && !_musicMute) PlayGameMusic();
    // The voice message's end timer keeps running; only the handle is forgotten.
    _waitResume = -1;
    DataLog::Info("AudioClipManager Resume");
}

void AudioClipManager::set_musicMute(bool mute) {
    // Updated first because PlayGameMusic below does nothing while the flag is set.
    _musicMute = mute;
    if (mute) {
        if (s_.audioSource) {
            s_.audioSource->Stop();
            s_.audioSource->clip.reset();
        }
        if (auto* ui = PlaySoundComponent()) ui->clip.reset();
        gameMusic.reset();
        battleMusic.reset();
    } else {
        PlayGameMusic();
    }
    if (s_.prefs) {
        s_.prefs->SetInt(kMusicPref, mute ? 1 : 0);
        s_.prefs->Save();
    }
}

// Muting sets 0.001, which is under this 0.01 limit and so reads back as muted. Without a toolkit
// the answer is false.
bool AudioClipManager::soundMute() const { return s_.ui && s_.ui->soundVolume() < 0.01f; }

void AudioClipManager::set_soundMute(bool mute) {
    if (s_.ui) s_.ui->set_soundVolume(mute ? 0.001f : 1.0f);
}

void AudioClipManager::LoadAndPlayAudio(const std::string& key) {
    if (_isPause || key.empty() || !s_.load) return;
    auto alive = alive_;
    s_.load(key, false, [this, alive](const std::string& name, Engine::AssetPtr object) {
        if (!*alive) return;
        std::shared_ptr<Engine::AudioClip> clip = AsClip(object);
        if (!clip) DataLog::Warning("AudioClipManager: no sound " + name);
        PlayOneShot(std::move(clip), kUiSoundVolume);
    });
}

void AudioClipManager::PlayOneShot(std::shared_ptr<Engine::AudioClip> clip, float volume) {
    // The pause is checked here again, since it may have begun while the clip was loading.
    Engine::AudioSource* source = _isPause ? nullptr : PlaySoundComponent();
    if (!source) return;
    source->volume = volume;
    source->clip = std::move(clip);
    // Interface sounds play over each other, as the toolkit plays them: a result's star and
    // its fanfare in the same frame are both heard.
    source->PlayOneShot(source->clip);
}

void AudioClipManager::PlayConflictAudio(const std::string& key) {
    if (_isPause || key.empty() || soundMute() || !s_.load) return;
    // Made on first use and then reused, so a new interrupting sound cuts off the last one.
    if (!_conflictAudioSource && s_.system) _conflictAudioSource = &s_.system->CreateSource("conflict");
    auto alive = alive_;
    s_.load(key, false, [this, alive](const std::string& name, Engine::AssetPtr object) {
        if (!*alive || !_conflictAudioSource) return;
        if (!AsClip(object)) DataLog::Warning("AudioClipManager: no sound " + name);
        _conflictAudioSource->Stop();
        _conflictAudioSource->priority = 50;
        _conflictAudioSource->pitch = 1;
        _conflictAudioSource->volume = s_.ui ? s_.ui->soundVolume() : 1.0f;
        _conflictAudioSource->clip = AsClip(object);
        _conflictAudioSource->set_time(0);
        _conflictAudioSource->Play();
    });
}

Engine::AudioSource* AudioClipManager::PlaySoundComponent() {
    if (!uiPlaySound && s_.ui) uiPlaySound = &s_.ui->playSoundSource();
    return uiPlaySound;
}

void AudioClipManager::CancelWaitResume() {
    if (_waitResume != -1) delayed_.erase(_waitResume);
    _waitResume = -1;
}

void AudioClipManager::RaiseChatPlayEnd(const std::shared_ptr<IVoiceMessage>& vo) {
    // Works on a copy, so a handler may change the subscriptions while they are being called.
    auto handlers = ChatPlayEnd;
    for (const auto& handler : handlers)
        if (handler) handler(vo);
}

void AudioClipManager::PlayChatAudio(std::shared_ptr<IVoiceMessage> vo) {
    if (!vo) return;
    std::vector<float> samples = vo->DecodedSamples();
    auto clip = Engine::AudioClip::Create("chatSound", int(samples.size()), 1, kMicrophoneRate);
    clip->SetData(samples, 0);
    if (s_.chatSource) {
        s_.chatSource->Stop();
        s_.chatSource->clip = clip;
        s_.chatSource->volume = 1;
        s_.chatSource->set_time(0);
        s_.chatSource->Play();
    }
    // Drops the pending end of an earlier message, which would otherwise be raised during this
    // one.
    CancelWaitResume();
    Pause();
    double now = s_.now ? s_.now() : 0.0;
    int id = nextCallId_++;
    // Half a second is added to the clip's length: 16000 samples at 8000 per second last 2
    // seconds, so the end is raised 2.5 seconds from now, at the first Update after that.
    delayed_[id] = DelayedCall{now + clip->length() + 0.5, [this, vo] { RaiseChatPlayEnd(vo); }};
    _waitResume = id;
}

void AudioClipManager::StopChatAudio(std::shared_ptr<IVoiceMessage> vo) {
    // The timer is cancelled before the end is raised here, so that it does not announce the same
    // message again.
    CancelWaitResume();
    if (s_.chatSource) s_.chatSource->Stop();
    RaiseChatPlayEnd(vo);
}

void AudioClipManager::StopChatSource() {
    if (s_.chatSource) s_.chatSource->Stop();
}

} // namespace Vek::Core
