// Animation clips read from their stored form and played by the animation they join.

#include "engine/render/AnimationClipFile.h"

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace Vek::Engine {
namespace {

TEST(AnimationClipFileTest, AClipJoinsAnAnimationUnderItsNameAndPlaysItsEvents) {
    // Decode can only find a decoder for .anim once it is registered, so this comes first.
    AnimationClipFile::RegisterDecoder();
    const AssetPtr asset = AssetDecoders::Decode(
        "ui/fx/pop.anim",
        R"({"length": 0.5, "events": [{"time": 0.2, "function": "OnPop"}, {"time": 0.9, "function": "Late"}]})");
    const auto* clip = dynamic_cast<const AnimationClipAsset*>(asset.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "pop");
    ASSERT_EQ(clip->events().size(), 1u) << "the event past the clip's end is dropped";

    Scene scene;
    // With a virtual clock the frames advance by exact steps, whatever the machine's speed.
    auto clock = Time::UseVirtualClock();
    GameObject* object = GameObject::Create("Popup");
    auto* animation = object->AddComponent<Animation>();
    int pops = 0;
    animation->RegisterMessage("OnPop", [&pops](const std::any&) { ++pops; });
    // Leaves Play as the only thing that starts the clip.
    animation->playAutomatically = false;
    bool ended = false;
    animation->onClipEnd = [&ended] { ended = true; };
    // The name given here, not the asset's own "pop", is the one Play looks up.
    clip->AddTo(*animation, "pop_in");
    ASSERT_TRUE(animation->Play("pop_in"));
    // Four frames of 0.1 s reach 0.4: past the event at 0.2, short of the end at 0.5. Two more
    // reach 0.6 and end the clip.
    scene.RunFrames(*clock, 4, 0.1);
    EXPECT_EQ(pops, 1);
    EXPECT_FALSE(ended);
    scene.RunFrames(*clock, 2, 0.1);
    EXPECT_TRUE(ended);
}

TEST(AnimationClipFileTest, AFileWithoutAPositiveLengthIsNoClip) {
    // The quoted "1" is text and is not converted to a number, so it counts as no length.
    for (const char* bad : {"", "[]", "{}", R"({"length": 0})", R"({"length": "1"})", R"({"length": -1})"})
        EXPECT_EQ(AnimationClipFile::Read("bad", bad), nullptr) << bad;
}

} // namespace
} // namespace Vek::Engine
