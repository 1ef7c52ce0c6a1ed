/*
 * Drives CallUtil's delayed calls in a scene that runs on a virtual clock. SetTimeOut returns an
 * id and keeps the call in the timeDict of the component behind callMB(); running frames fires the
 * calls that are due, and ClearTimeOut stops one by its id. CallUtil is a singleton whose ids go
 * on counting across tests, so exact ids are checked only in a process of their own.
 */
#include "core/CallUtil.h"

#include "LogCapture.h"
#include "core/CallMB.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vek::Core;
using namespace Vek::Engine;
using Vek::Core::Testing::LogCapture;

namespace {

// A fresh scene with a virtual clock; frames are 0.1 s long so delays are easy to count.
class CallUtilTest : public ::testing::Test {
protected:
    void Frames(int count) { scene.RunFrames(*clock, count, 0.1); }

    LogCapture log;
    Scene scene;
    std::shared_ptr<VirtualClockSource> clock = Time::UseVirtualClock();
    CallUtil& calls = CallUtil::Instance();
};

TEST(CallUtilIds, TheFirstIdOfARunIs10000AndEachCallTakesTheNext) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: no earlier calls
    // The child process can report only through its exit code, 0 when the ids are 10000 and 10001.
    // The second call uses the overload with arguments, so both overloads must share one counter.
    EXPECT_EXIT(
        {
            Scene scene;
            const int first = CallUtil::Instance().SetTimeOut([] {}, 1.0f);
            const int second = CallUtil::Instance().SetTimeOut([](const std::vector<std::any>&) {}, 2.0f, {});
            std::exit(first == 10000 && second == 10001 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CallUtilTest, ACallFiresOnceAfterItsDelayAndACancelledOneNever) {
    std::vector<std::string> fired;
    const int first = calls.SetTimeOut([&] { fired.push_back("first"); }, 1.0f);
    const int second = calls.SetTimeOut([&] { fired.push_back("second"); }, 2.0f);
    EXPECT_EQ(second, first + 1);
    Frames(9); // 0.9 s
    EXPECT_TRUE(fired.empty());
    calls.ClearTimeOut(second);
    // Brings the time to 1.1 s, past the first delay even if the summed 0.1 steps fall slightly
    // short of 1.0.
    Frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    // Cancelling does not remove the entry; it goes when its 2 s are over, so the dictionary is
    // empty only after the 20 frames below.
    EXPECT_EQ(calls.callMB().timeDict.count(second), 1u) << "kept until its delay has passed";
    calls.ClearTimeOut(first); // already fired: nothing happens
    calls.ClearTimeOut(12345); // never scheduled
    Frames(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(calls.callMB().timeDict.empty());
}

TEST_F(CallUtilTest, NoDelayStillFiresOnALaterFrameWithItsArguments) {
    std::vector<std::any> received;
    int calledDuringSetTimeOut = -1;
    bool called = false;
    calls.SetTimeOut(
        [&](const std::vector<std::any>& args) {
            received = args;
            called = true;
        },
        0.0f, {std::any(7), std::any(std::string("seven"))});
    // Records whether the action already ran inside SetTimeOut; 0 means it waited for a frame.
    calledDuringSetTimeOut = called;
    EXPECT_EQ(calledDuringSetTimeOut, 0);
    // The caller's action is no wiring: a pending call leaves no hook for a run to name.
    for (const std::string& name : Hooks::Unplugged())
        EXPECT_EQ(name.rfind("TimeParam", 0), std::string::npos) << name;
    Frames(1);
    ASSERT_TRUE(called);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(received[0]), 7);
    EXPECT_EQ(std::any_cast<std::string>(received[1]), "seven");
}

TEST_F(CallUtilTest, AFailingCallIsLoggedAndTheOthersStillFire) {
    int fired = 0;
    // Both calls are due on the same frame, so the exception must be caught per call. The failed
    // entry is removed as well and is not tried again.
    calls.SetTimeOut([] { throw std::runtime_error("window gone"); }, 0.5f);
    calls.SetTimeOut([&] { ++fired; }, 0.5f);
    Frames(6);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(log.Contains("window gone"));
    EXPECT_TRUE(calls.callMB().timeDict.empty());
}

TEST_F(CallUtilTest, GameTimeStopsWhilePausedAndTheComponentLivesOnMainRoot) {
    // MainRoot must exist before the first use, because that is when the component picks its host.
    GameObject* root = GameObject::Create("MainRoot");
    int fired = 0;
    calls.SetTimeOut([&] { ++fired; }, 0.5f);
    EXPECT_EQ(calls.callMB().GetGameObject(), root);
    Time::SetPaused(true);
    // Ten paused frames make 1 s, twice the delay, yet none of it counts.
    Frames(10);
    EXPECT_EQ(fired, 0);
    Time::SetPaused(false);
    Frames(6);
    EXPECT_EQ(fired, 1);
}

TEST_F(CallUtilTest, DestroyingTheHostEndsPendingCallsAndANewHostIsMadeOnNextUse) {
    GameObject* root = GameObject::Create("MainRoot");
    int fired = 0;
    calls.SetTimeOut([&] { ++fired; }, 0.5f);
    // Pending calls belong to the component and end with it. With no MainRoot left, the next use
    // makes a host named CallUtil.
    Object::Destroy(root);
    Frames(10);
    EXPECT_EQ(fired, 0);
    calls.SetTimeOut([&] { ++fired; }, 0.1f);
    EXPECT_EQ(calls.callMB().Name(), "CallUtil");
    Frames(3);
    EXPECT_EQ(fired, 1);
}

} // namespace
