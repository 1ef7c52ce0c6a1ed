// The scene's run-time motions: a path tween's speed, turning and named completion, a
// named delayed call replaced by a new request, a camera's turn about a vertical axis,
// and the lightmaps installed and removed.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Lightmaps.h"
#include "engine/ui/NamedCalls.h"
#include "engine/ui/PathTween.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

// Logs the names of the messages it listens to in the order they arrive, so a test can check that
// a completion came and also how often.
class Recorder : public Component {
public:
    std::vector<std::string> calls;
    void Listen(const std::string& name) {
        // The name is captured by value because the handler outlives the reference passed to
        // Listen.
        RegisterMessage(name, [this, name](const std::any&) { calls.push_back(name); });
    }
};

class SceneMotion : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Time::UseVirtualClock();
        scene = std::make_unique<Scene>();
        // Create takes no scene argument, so this scene has to be the active one before the target
        // is made.
        scene->MakeActive();
        target = GameObject::Create("target");
        recorder = target->AddComponent<Recorder>();
    }
    // The clock moves before the frame runs, so the frame sees the new time. The default step of
    // 0.125 s is a binary fraction whose sums are exact, which lets the tests compare positions
    // for equality.
    void Frames(int n, double seconds = 0.125) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(seconds);
            scene->RunFrame();
        }
    }

    std::shared_ptr<VirtualClockSource> clock;
    std::unique_ptr<Scene> scene;
    GameObject* target = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(SceneMotion, APathRunsAtItsSpeedTurnsAlongItAndCompletesByName) {
    recorder->Listen("Arrived");
    GameObject* figure = GameObject::Create("figure");
    // Two legs of 4 units at 8 a second take 1 s, which is 8 frames of 1 unit: frame 3 stands at x
    // = 3, frame 4 on the corner and frame 8 at the end.
    PathTween::Begin(figure, {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, 8.f, true, target, "Arrived");
    Frames(3);
    EXPECT_EQ(figure->Position(), (Vector3{3, 0, 0})) << "3 units at 8 a second";
    // Yaw counts from +z, so facing +x reads 90 and facing +z reads 0.
    EXPECT_FLOAT_EQ(figure->LocalEulerAngles().y, 90.f) << "turned along +x";
    Frames(1);
    EXPECT_FLOAT_EQ(figure->LocalEulerAngles().y, 0.f) << "at the corner, turned along +z";
    EXPECT_TRUE(recorder->calls.empty());
    Frames(4);
    EXPECT_EQ(figure->Position(), (Vector3{4, 0, 4}));
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"Arrived"});
    Frames(2);
    EXPECT_EQ(recorder->calls.size(), 1u) << "once";
}

TEST_F(SceneMotion, ANewPathReplacesTheRunningOneWithoutItsCompletion) {
    recorder->Listen("First");
    recorder->Listen("Second");
    GameObject* figure = GameObject::Create("figure");
    PathTween::Begin(figure, {{0, 0, 0}, {8, 0, 0}}, 8.f, false, target, "First");
    Frames(2);
    // A path of one point has no length to run, yet it still reports its completion. The 9 frames
    // after it cover 1.125 s, more than the 0.75 s the first path had left, so a first tween still
    // running would have reported by then.
    PathTween::Begin(figure, {{0, 0, 0}}, 8.f, false, target, "Second");
    Frames(9);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"Second"});
}

TEST_F(SceneMotion, ANamedCallRequestedAgainRunsOnceAtItsNewTime) {
    recorder->Listen("Fire");
    NamedCalls* calls = NamedCalls::Of(target);
    calls->Invoke("Fire", 0.25f);
    Frames(1);
    // Asked at 0.125 s, the call is now due at 0.625 s instead of 0.25 s. Three more frames reach
    // 0.5 s, past the old time and short of the new one; the frame after them reaches it.
    calls->Invoke("Fire", 0.5f);
    Frames(3);
    EXPECT_TRUE(recorder->calls.empty()) << "the first request was cancelled";
    EXPECT_TRUE(calls->IsInvoking("Fire"));
    Frames(1);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"Fire"});
    EXPECT_FALSE(calls->IsInvoking("Fire"));
}

TEST_F(SceneMotion, ACameraTurnsAboutAVerticalAxisThroughAPivot) {
    GameObject* camera = GameObject::Create("camera");
    camera->SetPosition({12, 5, 10});
    // The camera stands 2 units along +x from the pivot, and a quarter turn carries that offset to
    // -z, giving (10, 5, 8). The height stays 5 although the pivot's is 0, and the yaw turns by
    // the same angle.
    RotateAroundVertical(camera, {10, 0, 10}, 90.f);
    const Vector3 at = camera->Position();
    EXPECT_NEAR(at.x, 10.f, 1e-4f);
    EXPECT_NEAR(at.y, 5.f, 1e-4f);
    EXPECT_NEAR(at.z, 8.f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->LocalEulerAngles().y, 90.f);
}

TEST_F(SceneMotion, LightmapsAreInstalledAndRemoved) {
    LightmapSettings::Install({"Lightmap-0_comp_light"}, LightmapsMode::NonDirectional);
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 1u);
    // The lightmaps are held statically, not by the fixture's scene, so the test takes out what it
    // installed.
    LightmapSettings::Remove();
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
}

} // namespace
} // namespace Vek::Engine
