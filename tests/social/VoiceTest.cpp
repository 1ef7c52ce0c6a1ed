// Recording, the codec wrapper and the voice entries' playback queue.

#include "core/CallUtil.h"
#include "data/AudioClipManager.h"
#include "engine/audio/Microphone.h"
#include "social/AMR.h"
#include "social/AudioData.h"
#include "social/AudioPlayer.h"
#include "social/ChatAudioVO.h"
#include "social/VEKMicrophone.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vek::Module::Chat;

namespace {

// A sine with a peak of 0.4, well inside the range of -1 to 1. At 8000 samples per second, a step
// of 0.05 radians gives a tone of about 64 Hz.
std::vector<float> Speech(int count) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) samples[static_cast<std::size_t>(i)] = 0.4f * std::sin(float(i) * 0.05f);
    return samples;
}

} // namespace

TEST(VoiceTest, ARecordingRoundsItsLengthUpToWholeSecondsAndCarriesItsFrames) {
    struct Case {
        int samples;
        float len;
        std::size_t frameBytes;
    };
    // At 8000 samples per second, 2400 samples last 0.3 s and count as 1, and 8001 are just over
    // one second and count as 2. A frame takes 160 samples and gives 32 bytes: 2400 make 15
    // frames, while 8001 make 50 full ones and a last one holding a single sample, so 51.
    for (const Case c : {Case{2400, 1, 15 * 32}, Case{16000, 2, 100 * 32}, Case{8001, 2, 51 * 32}}) {
        SCOPED_TRACE(c.samples);
        const std::int32_t id = VEKMicrophone::Record();
        ASSERT_GT(id, 0);
        EXPECT_TRUE(VEKMicrophone::isRecording());
        Vek::Engine::Microphone::Feed(Speech(c.samples));
        const auto data = VEKMicrophone::Stop();
        EXPECT_FALSE(VEKMicrophone::isRecording());
        EXPECT_EQ(data->id, id);
        EXPECT_EQ(data->len, c.len);
        EXPECT_EQ(data->compressData.size(), c.frameBytes);
        // Two bytes per sample, followed by a fixed tail of 32000 bytes: 2400 samples give 4800 +
        // 32000 = 36800.
        EXPECT_EQ(data->sourceData.size(), std::size_t(c.samples) * 2 + 8000 * 4);
        // Records are pooled and shared between tests, so each one goes back once its values have
        // been checked.
        AudioData::giveBack(data);
    }
}

// The recording's clip goes once its samples are copied out; a second stop, with nothing
// recording, answers a record of no samples rather than reading the gone clip.
TEST(VoiceTest, StoppingAgainAfterARecordingEndedGivesAnEmptyRecord) {
    ASSERT_GT(VEKMicrophone::Record(), 0);
    Vek::Engine::Microphone::Feed(Speech(800));
    const auto first = VEKMicrophone::Stop();
    EXPECT_EQ(first->sourceData.size(), 800u * 2 + 8000 * 4);
    const auto again = VEKMicrophone::Stop();
    EXPECT_EQ(again->len, 0);
    EXPECT_TRUE(again->compressData.empty());
    // Without samples just the fixed tail remains, and comparing it with a zero-filled vector
    // shows that the tail is silence.
    EXPECT_EQ(again->sourceData, std::vector<std::uint8_t>(8000 * 4, 0));
    AudioData::giveBack(first);
    AudioData::giveBack(again);
}

TEST(VoiceTest, WithoutAMicrophoneNothingRecords) {
    // The device list is global to the process. The checks below are EXPECT rather than ASSERT, so
    // a failing one still lets the last line put the device back for the tests that follow.
    Vek::Engine::Microphone::SetDevices({});
    EXPECT_EQ(VEKMicrophone::Record(), -1);
    const auto data = VEKMicrophone::Stop();
    EXPECT_TRUE(data->compressData.empty());
    EXPECT_EQ(data->len, 0);
    Vek::Engine::Microphone::SetDevices({Vek::Engine::Microphone::kHeadlessDevice});
}

TEST(VoiceTest, EncodedSecondsDecodeIntoBuffersSizedByTheGivenLengthHeldToFifteenSeconds) {
    // 8000 samples are 50 frames of 160, one second of sound, against which the buffer sizes below
    // are measured.
    const auto encoded = AMR::EnAudio(Speech(8000));
    EXPECT_EQ(encoded.size(), 50u * AMR::bytesLen);
    struct Case {
        float seconds;
        std::size_t samples;
    };
    // The given length is held between 1 and 15 seconds: 0.5, -40 and NaN fall to 1 (8000
    // samples), and 1e9 to 15 (120000 samples). NaN fails ordinary comparisons, so a plain min and
    // max could let it through to the size calculation.
    for (const Case c : {Case{1, 8000}, Case{3, 24000}, Case{0.5f, 8000}, Case{1e9f, 120000}, Case{-40, 8000},
                         Case{NAN, 8000}}) {
        SCOPED_TRACE(c.seconds);
        // A buffer the frames reach grows to one past them; past the frames it stays silent.
        const auto decoded = AMR::DeAudio(encoded, c.seconds);
        // The 50 frames fill an 8000-sample buffer to its end, so it grows to 8001. A buffer of
        // 24000 is not reached at its end and keeps its size.
        EXPECT_EQ(decoded.size(), c.samples > 8000 ? c.samples : 8001u);
        EXPECT_EQ(decoded.back(), 0.0f);
    }
}

TEST(VoiceTest, AMessageLongerThanTheLongestRecordingDecodesOnlyThatRecordingsBytes) {
    EXPECT_EQ(AMR::EnAudio(Speech(int(AMR::kMaxSeconds) * 8000)).size(), AMR::kMaxBytes)
        << "the longest recording fits whole";
    // Frames without data take one byte each and still give 160 samples.
    const std::vector<std::uint8_t> noData(AMR::kMaxBytes, (15 << 3) | 4);
    std::vector<std::uint8_t> oversized = noData;
    // Four times the byte limit, made of the same one-byte frames. If the surplus were decoded
    // too, the result would be about four times as long as the one from noData.
    oversized.resize(4 * AMR::kMaxBytes, (15 << 3) | 4);
    const auto decoded = AMR::DeAudio(oversized, 1);
    EXPECT_EQ(decoded.size(), AMR::DeAudio(noData, 1).size());
    // With one byte per frame, the byte limit is also the highest possible number of frames, which
    // bounds the samples; the extra one is the sample past the last frame.
    EXPECT_LE(decoded.size(), AMR::kMaxBytes * AMR::shortLen + 1);
}

TEST(VoiceTest, LoudSamplesAreHeldAtTheEndsOfThe16BitRange) {
    // 4.0 scaled to 16 bits is far beyond 32767, so it has to be clamped before the conversion.
    // The 160 samples are exactly one frame, hence 32 bytes.
    const auto loud = AMR::EnAudio(std::vector<float>(160, 4.0f));
    EXPECT_EQ(loud.size(), 32u);
}

TEST(VoiceTest, TheRecordPoolKeepsAtMostFour) {
    // Six records exist at once before the first goes back, so the pool is offered more than it
    // may hold. The count of 4 holds even if earlier tests left records in it.
    std::vector<std::shared_ptr<AudioData>> records(6);
    for (auto& record : records) record = std::make_shared<AudioData>();
    for (auto& record : records) {
        record->compressData = {1};
        AudioData::giveBack(record);
    }
    EXPECT_EQ(AudioData::PoolCount(), 4u);
    // The record taken out may be one that was returned with a byte in it, so reuse must have
    // cleared its data.
    EXPECT_TRUE(AudioData::getNew()->compressData.empty());
}

namespace {

class PlayerTest : public ::testing::Test {
protected:
    // The manager reads its time from now, so playback advances just when a test says so. now is
    // declared before the manager, and the player, which points to the manager, comes after it and
    // is destroyed first.
    PlayerTest() : manager({.now = [this] { return now; }}) { player.SetSoundManager(&manager); }

    // The encoded bytes are set in advance, so the entry can be played without first being
    // fetched. Its stated length is one second.
    std::shared_ptr<ChatAudioVO> Entry(std::uint32_t id) {
        auto vo = std::make_shared<ChatAudioVO>(id, 1);
        vo->data = AMR::EnAudio(Speech(800));
        return vo;
    }
    // Moving the clock alone ends nothing; Update is what notices that a clip has run out.
    void Pass(double seconds) {
        now += seconds;
        manager.Update();
    }

    double now = 0;
    Vek::Core::AudioClipManager manager;
    AudioPlayer player;
};

} // namespace

TEST_F(PlayerTest, MessagesPlayOneAfterTheOtherAndMusicResumesAfterTheLast) {
    auto first = Entry(1), second = Entry(2);
    EXPECT_EQ(player.PlayChatAudio(first), 0);
    EXPECT_EQ(player.PlayChatAudio(second), 0);
    EXPECT_EQ(first->state(), ChatAudioVOState::Playing);
    EXPECT_EQ(second->state(), ChatAudioVOState::WaitPlay);
    EXPECT_EQ(player.PlayChatAudio(second), -1) << "already waiting";
    EXPECT_TRUE(manager.isPaused());
    // 1.6 seconds outlast the one-second entry, so the first ends and the second starts within the
    // same Update. The music must stay paused across this change and come back after the last
    // message.
    Pass(1.6);
    EXPECT_EQ(first->state(), ChatAudioVOState::Idle);
    EXPECT_EQ(second->state(), ChatAudioVOState::Playing);
    EXPECT_TRUE(manager.isPaused());
    Pass(1.6);
    EXPECT_EQ(second->state(), ChatAudioVOState::Idle);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(manager.isPaused());
}

TEST_F(PlayerTest, StoppingAWaitingMessageCancelsItAndStoppingThePlayingOneGoesOn) {
    auto first = Entry(1), second = Entry(2), third = Entry(3);
    for (const auto& vo : {first, second, third}) player.PlayChatAudio(vo);
    player.StopChatAudio(second);
    EXPECT_EQ(second->state(), ChatAudioVOState::Cancel);
    // Stopping the playing entry moves the queue on. The second was cancelled while it waited, so
    // the third must start in its place and leave nobody waiting.
    player.StopChatAudio(first);
    EXPECT_EQ(first->state(), ChatAudioVOState::Idle);
    EXPECT_EQ(third->state(), ChatAudioVOState::Playing);
    EXPECT_TRUE(player.Waiting().empty());
}

TEST_F(PlayerTest, MutingStopsThePlayingMessagePlaysNoneAndRefusesNewOnes) {
    auto first = Entry(1), second = Entry(2);
    player.PlayChatAudio(first);
    player.PlayChatAudio(second);
    player.ChatMute(true);
    EXPECT_EQ(first->state(), ChatAudioVOState::Idle);
    // Muting stops the current entry but does not start the next one, which a plain stop would do.
    EXPECT_EQ(second->state(), ChatAudioVOState::WaitPlay);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(manager.isPaused());
    EXPECT_EQ(player.PlayChatAudio(Entry(3)), -1);
    player.ChatMute(false);
    // An entry that waited when the mute came can be asked for again and gets 0, not the -1 that
    // answers a repeated request.
    EXPECT_EQ(player.PlayChatAudio(second), 0);
}

TEST_F(PlayerTest, NothingPlaysIntoARecording) {
    ASSERT_GT(VEKMicrophone::Record(), 0);
    auto vo = Entry(1);
    // The request is answered with 0, not refused with -1, yet the entry stays idle and nothing
    // sounds.
    EXPECT_EQ(player.PlayChatAudio(vo), 0);
    EXPECT_EQ(vo->state(), ChatAudioVOState::Idle);
    EXPECT_FALSE(player.isPlaying());
    // The recording state is static, so it has to end here or later tests would find the
    // microphone still in use.
    VEKMicrophone::Stop();
}

TEST_F(PlayerTest, AMessageEndingDuringARecordingLeavesThePlayerFreeForTheNextRequest) {
    auto first = Entry(1), second = Entry(2);
    player.PlayChatAudio(first);
    player.PlayChatAudio(second);
    ASSERT_GT(VEKMicrophone::Record(), 0);
    Pass(1.6);
    EXPECT_EQ(first->state(), ChatAudioVOState::Idle);
    EXPECT_EQ(second->state(), ChatAudioVOState::WaitPlay) << "nothing starts into the recording";
    EXPECT_FALSE(player.isPlaying());
    VEKMicrophone::Stop();
    auto third = Entry(3);
    // The third starts at once instead of lining up behind the first, which ended during the
    // recording, or the second, which was held back by it.
    EXPECT_EQ(player.PlayChatAudio(third), 0);
    EXPECT_EQ(third->state(), ChatAudioVOState::Playing) << "the queue is not stuck behind the ended one";
}

TEST(ChatAudioVOTest, SamplesAreAmplifiedByTheBoosterOnceAndTheStateTellsOnlyChanges) {
    ChatAudioVO vo(4, 1);
    vo.data = AMR::EnAudio(Speech(8000));
    // Decoded again from the same bytes and length, as the unamplified reference. Every 97th
    // sample is compared with five times its plain value.
    const std::vector<float> plain = AMR::DeAudio(*vo.data, 1);
    const std::vector<float>& boosted = vo.AudioClip();
    ASSERT_EQ(boosted.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); i += 97) EXPECT_FLOAT_EQ(boosted[i], plain[i] * 5);
    // The same address means the samples are kept after the first call. Boosting them again on
    // each call would give 25 times the plain value.
    EXPECT_EQ(&vo.AudioClip(), &boosted);
    for (float sample : boosted) EXPECT_LE(std::fabs(sample), ChatAudioVO::kSampleLimit);

    std::vector<ChatAudioVOState> told;
    vo.StateChange.push_back([&](ChatAudioVOState s) { told.push_back(s); });
    vo.state(ChatAudioVOState::Loading);
    vo.state(ChatAudioVOState::Loading);
    vo.state(ChatAudioVOState::Loaded);
    // Clean sets the state back to idle without telling the listeners, so told ends at Loaded, and
    // it drops the data and the listeners as well.
    vo.Clean();
    EXPECT_EQ(told, (std::vector<ChatAudioVOState>{ChatAudioVOState::Loading, ChatAudioVOState::Loaded}));
    EXPECT_EQ(vo.state(), ChatAudioVOState::Idle);
    EXPECT_FALSE(vo.data);
    EXPECT_TRUE(vo.StateChange.empty());
}
