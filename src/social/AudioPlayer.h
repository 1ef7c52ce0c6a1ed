#pragma once
// The playback queue of voice messages: one plays at a time through the sound
// manager's voice source, the others wait in order; muted, it refuses every request.

#include <deque>
#include <memory>

namespace Vek::Core {
class AudioClipManager;
class IVoiceMessage;
} // namespace Vek::Core

namespace Vek::Module::Chat {

class ChatAudioVO;

class AudioPlayer {
public:
    AudioPlayer();
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // The sound manager that plays the messages and tells when one ended. Without one a
    // message ends as soon as it starts (and the first such start logs a warning).
    void SetSoundManager(Core::AudioClipManager* manager);

    // 0 accepted, -1 refused (muted, or already waiting).
    int PlayChatAudio(const std::shared_ptr<ChatAudioVO>& vo);
    void StopChatAudio(const std::shared_ptr<ChatAudioVO>& vo);
    void ChatMute(bool mute);
    void Clean();

    void play(const std::shared_ptr<ChatAudioVO>& vo);
    void playNext(const std::shared_ptr<Core::IVoiceMessage>& finished);

    bool isPlaying() const { return _isPlaying; }
    bool isMute() const { return _isMute; }
    const std::deque<std::shared_ptr<ChatAudioVO>>& Waiting() const { return _list; }

private:
    Core::AudioClipManager* audioClipManager = nullptr;
    std::deque<std::shared_ptr<ChatAudioVO>> _list;
    bool _isPlaying = false;
    bool _isMute = false;
    std::shared_ptr<ChatAudioVO> _playingVO;
    bool warnedNoManager_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Vek::Module::Chat
