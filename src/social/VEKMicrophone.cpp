/*
 * Captures a voice message and turns it into an AudioData record with 16-bit sample bytes and a
 * compressed copy. All state is static, so there is one recording at a time. Record arms a timer
 * and starts the microphone; either Stop or that timer runs end, which builds the record, tells
 * stateChange and resumes the sound manager. A record made by the timer waits in _ended until Stop
 * collects it or the next Record drops it.
 */
#include "social/VEKMicrophone.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "data/AudioClipManager.h"
#include "engine/audio/Microphone.h"
#include "engine/time/Time.h"
#include "social/AMR.h"
#include "social/AudioData.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Vek::Module::Chat {

Core::Hook<Core::AudioClipManager*> VEKMicrophone::soundManager{"VEKMicrophone.soundManager"};
std::function<void(const std::shared_ptr<AudioData>&)> VEKMicrophone::stateChange;
std::shared_ptr<Engine::AudioClip> VEKMicrophone::_micriphoneAudioClip;
bool VEKMicrophone::_isRecording = false;
int VEKMicrophone::_timeOut = -1;
double VEKMicrophone::_startTime = 0;
std::int32_t VEKMicrophone::_id = 1;
std::shared_ptr<AudioData> VEKMicrophone::_ended;

namespace {

bool HasDevice() { return !Engine::Microphone::devices().empty(); }

// An id of -1 stands for no timer. The id is taken by reference and reset here, so a second cancel
// does nothing.
void CancelTimeOut(int& id) {
    if (id != -1) Core::CallUtil::Instance().ClearTimeOut(id);
    id = -1;
}

} // namespace

std::int32_t VEKMicrophone::Record() {
    CancelTimeOut(_timeOut);
    _ended.reset();
    if (!HasDevice()) return -1;
    try {
        _timeOut = Core::CallUtil::Instance().SetTimeOut([] { _ended = end(); }, MaxLengthSec);
        _startTime = Engine::Time::RealtimeSinceStartup();
        _isRecording = true;
        if (soundManager) {
            soundManager->Pause();
            soundManager->StopChatSource();
        }
        _micriphoneAudioClip =
            Engine::Microphone::Start("", false, static_cast<int>(MaxLengthSec), frequency);
        if (!_micriphoneAudioClip) throw std::runtime_error("the microphone did not start");
        // The number end() will stamp on this recording, since _id advances only there.
        return _id;
    } catch (const std::exception& error) {
        Core::Debugger::LogWarning(std::string("not find devices") + error.what());
        return -1;
    }
}

std::shared_ptr<AudioData> VEKMicrophone::Stop() {
    // A recording that reached its limit ended by itself; the release that follows
    // still gets it rather than an empty record.
    if (!_isRecording && _ended) return std::exchange(_ended, nullptr);
    return end();
}

std::shared_ptr<AudioData> VEKMicrophone::end() {
    // Read before End, because the position belongs to the recording that End closes.
    const int p = Engine::Microphone::GetPosition("");
    Engine::Microphone::End("");
    CancelTimeOut(_timeOut);
    if (!HasDevice()) return AudioData::getNew();

    auto data = AudioData::getNew();
    // Integer division rounds up to whole seconds: 12000 samples give 19999 / 8000 = 2, and no
    // samples give 0.
    data->len = static_cast<float>((p + frequency - 1) / frequency);
    std::vector<float> samples;
    if (_micriphoneAudioClip) {
        const auto& recorded = _micriphoneAudioClip->data();
        samples.assign(recorded.begin(),
                       recorded.begin() + std::min<std::ptrdiff_t>(p, std::ssize(recorded)));
        // The samples are copied out: the clip, fifteen seconds long whatever was said,
        // would otherwise stay until the next recording.
        _micriphoneAudioClip.reset();
    }
    data->id = _id++;
    data->sourceData.clear();
    data->sourceData.reserve(samples.size() * 2 + frequency * 4);
    for (float sample : samples) {
        // A sample of -1 becomes -32767, held as 0x8001 and stored low byte first as 01 80.
        const auto value = static_cast<std::uint16_t>(static_cast<std::int32_t>(sample * rescaleFactor));
        data->sourceData.push_back(static_cast<std::uint8_t>(value & 0xFF));
        data->sourceData.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    // Adds 32000 zero bytes, two seconds of silence at two bytes a sample. The compressed data is
    // made from the samples and goes without it.
    data->sourceData.resize(data->sourceData.size() + frequency * 4, 0);
    data->compressData = AMR::EnAudio(samples);
    Core::Debugger::Log("-------------------------------------------p = " + std::to_string(p) +
                        "  data.compressData.Length = " + std::to_string(data->compressData.size()));
    // Cleared before stateChange runs, so a listener that asks isRecording is told the recording
    // is over.
    _isRecording = false;
    if (stateChange) stateChange(data);
    if (soundManager) soundManager->Resume();
    return data;
}

} // namespace Vek::Module::Chat
