#include "social/AudioPlayer.h"

#include "core/Debugger.h"
#include "data/AudioClipManager.h"
#include "social/ChatAudioVO.h"
#include "social/VEKMicrophone.h"

#include <algorithm>

namespace Vek::Module::Chat {

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer() { *alive_ = false; }

void AudioPlayer::SetSoundManager(Core::AudioClipManager* manager) {
    if (manager == audioClipManager) return;
    audioClipManager = manager;
    if (!manager) return;
    // The manager's event list has no removal: a player gone first is skipped.
    std::weak_ptr<bool> alive = alive_;
    manager->ChatPlayEnd.push_back([this, alive](std::shared_ptr<Core::IVoiceMessage> vo) {
        if (!alive.expired()) playNext(vo);
    });
}

int AudioPlayer::PlayChatAudio(const std::shared_ptr<ChatAudioVO>& vo) {
    if (!vo || _isMute || std::find(_list.begin(), _list.end(), vo) != _list.end()) return -1;
    if (_isPlaying) {
        _list.push_back(vo);
        vo->state(ChatAudioVOState::WaitPlay);
    } else {
        play(vo);
    }
    return 0;
}

void AudioPlayer::play(const std::shared_ptr<ChatAudioVO>& vo) {
    // Nothing plays into a recording. The player is left idle rather than playing: a
    // message that ended during the recording would otherwise leave the queue waiting for
    // an end that never comes.
    if (VEKMicrophone::isRecording()) {
        _isPlaying = false;
        _playingVO.reset();
        return;
    }
    _isPlaying = true;
    _playingVO = vo;
    vo->state(ChatAudioVOState::Playing);
    if (audioClipManager) {
        audioClipManager->PlayChatAudio(vo);
        return;
    }
    if (!warnedNoManager_) {
        warnedNoManager_ = true;
        Core::Debugger::LogWarning("AudioPlayer: no sound manager, voice messages end unheard");
    }
    playNext(vo);
}

void AudioPlayer::playNext(const std::shared_ptr<Core::IVoiceMessage>& finished) {
    if (auto vo = std::dynamic_pointer_cast<ChatAudioVO>(finished)) vo->state(ChatAudioVOState::Idle);
    if (_list.empty()) {
        _isPlaying = false;
        _playingVO.reset();
        if (audioClipManager) audioClipManager->Resume();
        return;
    }
    const auto next = _list.front();
    _list.pop_front();
    play(next);
}

void AudioPlayer::StopChatAudio(const std::shared_ptr<ChatAudioVO>& vo) {
    if (!vo) return;
    if (_playingVO && _playingVO->id == vo->id) {
        // The manager raises the end at once, so the queue goes on from playNext.
        if (audioClipManager)
            audioClipManager->StopChatAudio(_playingVO);
        else
            playNext(_playingVO);
        return;
    }
    vo->state(ChatAudioVOState::Cancel);
    std::erase(_list, vo);
}

void AudioPlayer::ChatMute(bool mute) {
    if (mute) {
        _list.clear();
        if (_playingVO) StopChatAudio(_playingVO);
        Clean();
    }
    _isMute = mute;
}

void AudioPlayer::Clean() {
    if (audioClipManager) audioClipManager->Resume();
    _isPlaying = false;
    _isMute = false;
    _playingVO.reset();
    _list.clear();
}

} // namespace Vek::Module::Chat
