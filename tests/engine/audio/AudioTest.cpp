#include "engine/audio/AudioSource.h"
#include "engine/bundle/Bundle.h"

#include <gtest/gtest.h>

using namespace Vek::Engine;

TEST(AudioClip, MadeFromSamplesAndDecodedFromBundles) {
    auto clip = AudioClip::Create("chatSound", 16000, 1, 8000);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_TRUE(clip->SetData(std::vector<float>(16000, 0.5f), 0));
    EXPECT_FALSE(clip->SetData(std::vector<float>(2, 0.5f), 15999));
    EXPECT_FALSE(AudioClip::Create("bad", 10, 0, 8000));

    AudioClip::RegisterDecoder();
    auto bundle = Bundle::FromBytes(
        WriteBundle({{"music/back_music.clip", R"({"frequency":100,"channels":2,"seconds":3})"}},
                    "music/back_music.clip"));
    auto decoded = std::dynamic_pointer_cast<AudioClip>(bundle->MainAsset());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Name(), "back_music");
    EXPECT_EQ(decoded->channels(), 2);
    EXPECT_FLOAT_EQ(decoded->length(), 3.0f);
    auto broken = Bundle::FromBytes(WriteBundle({{"x.clip", "not json"}}, "x.clip"));
    EXPECT_FALSE(broken->MainAsset());
}

TEST(AudioSource, AdvancesWhilePlayingAndRecordsIntoTheNullSink) {
    NullAudioSink sink;
    AudioSystem system(sink);
    AudioSource& music = system.CreateSource("music");
    music.clip = AudioClip::Create("song", 100 * 60, 1, 100);
    music.volume = 0.45f;
    music.Play();
    system.Update(30.0f);
    EXPECT_FLOAT_EQ(music.time(), 30.0f);
    music.Stop();
    system.Update(5.0f);
    EXPECT_FLOAT_EQ(music.time(), 30.0f) << "a stopped source keeps its position";
    music.PlayOneShot(AudioClip::Create("click", 10, 1, 100), 0.5f);

    ASSERT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[0].kind, PlayEvent::Kind::Play);
    EXPECT_FLOAT_EQ(sink.events[0].volume, 0.45f);
    EXPECT_EQ(sink.events[1].kind, PlayEvent::Kind::Stop);
    EXPECT_FLOAT_EQ(sink.events[1].time, 30.0f);
    EXPECT_EQ(sink.events[2].clip, "click");
    EXPECT_FLOAT_EQ(sink.events[2].volume, 0.225f);

    music.Play();
    system.Update(40.0f);
    EXPECT_FALSE(music.isPlaying()) << "a clip that is not looped ends";
}

TEST(AudioClip, DamagedDescriptionsGiveNothing) {
    AudioClip::RegisterDecoder();
    for (std::string text : {R"({"frequency":"x"})", R"({"frequency":1000000000,"seconds":3000})",
                             R"({"channels":99})", R"({"seconds":-1})", "[]"}) {
        auto bundle = Bundle::FromBytes(WriteBundle({{"x.clip", text}}, "x.clip"));
        ASSERT_TRUE(bundle);
        EXPECT_FALSE(bundle->MainAsset()) << text;
    }
}
