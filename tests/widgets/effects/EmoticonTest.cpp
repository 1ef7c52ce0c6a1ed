/*
 * Checks how the emoticon component drives the animation beside it: a face name selects a clip,
 * sets its length and starts it from the beginning. The fixture builds an inactive object with
 * three clips of different lengths, and each test decides when to activate it. Requests before the
 * start, repeated requests, unknown names and a missing animation are covered in turn.
 */
#include "widgets/effects/Emoticon.h"

#include "engine/ui/Animation.h"
#include "tests/widgets/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using Vek::Module::Effects::Emoticon;

class EmoticonTest : public EffectsFixture {
protected:
    EmoticonTest() {
        object->SetActive(false); // set up before the first enable, as a template is
        animation = object->AddComponent<Animation>();
        emoticon = object->AddComponent<Emoticon>();
        animation->playAutomatically = false;
        animation->clipName = "smile";
        animation->clipLength = 1.f;
        animation->clips = {{"smile", 1.f}, {"cry", 2.f}, {"angry", 0.5f}};
    }
    // Member initializers run after the base constructor has made the scene and before this
    // class's constructor body, which already uses the object.
    GameObject* object = scene->CreateObject("EmoticonPrefab");
    Animation* animation = nullptr;
    Emoticon* emoticon = nullptr;
};

TEST_F(EmoticonTest, AFaceAskedForBeforeTheStartPlaysWhenItStarts) {
    emoticon->SetIcon("cry");
    // While the object is inactive the request is only remembered. The first frame after
    // activation plays it, with the length of 2 s taken from the clip list.
    EXPECT_FALSE(animation->isPlaying());
    object->SetActive(true);
    Frame();
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(animation->clipName, "cry");
    EXPECT_FLOAT_EQ(animation->clipLength, 2.f);
}

TEST_F(EmoticonTest, EachFaceReplaysItsAnimationFromTheStart) {
    object->SetActive(true);
    Frame();
    for (const char* face : {"angry", "smile", "angry"}) {
        // Moves the current clip on by 0.3 s, less than the shortest clip's 0.5 s, so a time of 0
        // afterwards shows a restart and not a clip that ran on.
        Frames(3);
        emoticon->SetIcon(face);
        EXPECT_EQ(emoticon->emotionName, face);
        EXPECT_EQ(animation->clipName, face);
        EXPECT_TRUE(animation->isPlaying());
        EXPECT_FLOAT_EQ(animation->time(), 0.f);
    }
}

TEST_F(EmoticonTest, AnUnknownFaceIsLoggedAndKeepsThePlayingOne) {
    object->SetActive(true);
    Frame();
    emoticon->SetIcon("cry");
    // The failed request must leave the earlier clip both selected and running.
    emoticon->SetIcon("wink");
    EXPECT_EQ(LogsContaining("Emoticon has no animation wink"), 1);
    EXPECT_EQ(animation->clipName, "cry");
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(EmoticonTest, WithoutAnAnimationTheFaceIsOnlyLogged) {
    GameObject* bare = scene->CreateObject("bare");
    auto* lone = bare->AddComponent<Emoticon>();
    Frame();
    lone->SetIcon("smile");
    EXPECT_EQ(LogsContaining("Emoticon has no animation smile"), 1);
}

} // namespace
} // namespace EffectsTest
