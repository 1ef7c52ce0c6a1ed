/*
 * Drives the password lock's service from both ends: a test calls a send method or delivers a
 * server reply, then reads the service's model, the packets sent and the LockEvent signals.
 * Requests go through a queue, where AckAll alone does not finish one; the reply of its own opcode
 * does, so tests that send twice deliver a reply in between. Two clocks are in play, the server
 * time for the token and realSeconds for the countdown. The LockEvent signals outlive the fixture,
 * so a test that listens removes its listener before it returns.
 */
#include "player/lord/LockSetService.h"

#include "core/HashUtil.h"
#include "core/TimeManager.h"
#include "data/Preferences.h"
#include "proto/C_SecLock_Info_0x48.h"
#include "proto/C_SecLock_SetPassword_0x49.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_SecLock_ForceRemove_0x4B.h"
#include "proto/S_SecLock_Info_0x48.h"
#include "proto/S_SecLock_NeedUnlock_0x4C.h"
#include "proto/S_SecLock_SetPassword_0x49.h"
#include "proto/S_SecLock_Toggle_0x4A.h"
#include "proto/S_SecLock_Unlock_0x4D.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Vek::Core;
using namespace Vek::Core::Testing;
using namespace Vek::Module::LordInfo::LockSet;

namespace {

class LockSetServiceTest : public PacketsFixture, public ::testing::Test {
protected:
    LockSetServiceTest() {
        service.packets = &pm;
        service.timeManager = &time;
        service.prefs = &prefs;
        // The countdown reads this clock, so a test can let hours pass by changing realSeconds,
        // without ticking through them.
        service.realtime = [this] { return realSeconds; };
        service.openMenu = [this](int id) { opened.push_back(id); };
        time.ResetServerTimeStamp(1'700'000'000);
        service.Initialize();
    }

    TimeManager time;
    MemoryPreferences prefs;
    // Declared after the time manager and the preferences whose addresses it holds, so it is
    // destroyed before them.
    LockSetService service;
    double realSeconds = 100;
    std::vector<int> opened;
};

TEST_F(LockSetServiceTest, AFreshInstallSendsTheServerTimeAsTokenAndKeepsItForLaterLogins) {
    service.SendLockKey();
    const int stored = prefs.GetInt(LockSetService::kLockKeysPref);
    // A lower bound and not an exact value, since the server clock may run on between the reset
    // and the send. Both stamps used here fit the int that the preferences store.
    EXPECT_GE(stored, 1'700'000'000);
    // Each request waits for its reply before the next goes out.
    AckAll();
    Deliver(PB::S_SecLock_Info_0x48{});
    // Moves the server time far ahead, so a token made afresh at the second login would differ
    // from the stored one.
    time.ResetServerTimeStamp(1'800'000'000);
    service.SendLockKey();
    AckAll();
    const auto sent = Sent<PB::C_SecLock_Info_0x48>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->token, static_cast<std::uint32_t>(stored));
    EXPECT_EQ(sent[1]->token, static_cast<std::uint32_t>(stored));
}

TEST_F(LockSetServiceTest, TheInfoStatusGivesTheStateAndWhetherAPasswordExists) {
    struct Case {
        std::uint32_t status;
        LockState state;
        bool password;
    };
    // The status is two bits: 1 stands for locked and 2 for a password being set, so 3 is both.
    // The cases share one service and the state flips with each of them, so a value left over from
    // the case before would fail.
    for (const Case c : {Case{1, LockState::LOCK, false}, Case{2, LockState::UNLOCK, true},
                         Case{3, LockState::LOCK, true}, Case{0, LockState::UNLOCK, false}}) {
        SCOPED_TRACE(c.status);
        PB::S_SecLock_Info_0x48 info;
        info.status = c.status;
        Deliver(std::move(info));
        EXPECT_EQ(service.model.state, c.state);
        EXPECT_EQ(service.model.isNeedPassword, c.password);
    }
}

TEST_F(LockSetServiceTest, SettingAndChangingSendUpperCaseDigestsWithAnEmptyOldOneAtFirst) {
    service.SendPassword("", "abcd");
    AckAll();
    Deliver(PB::S_SecLock_SetPassword_0x49{});
    service.SendPassword("abcd", "wxyz");
    AckAll();
    const auto sent = Sent<PB::C_SecLock_SetPassword_0x49>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->oldPassword(), "");
    // The literal digest of "abcd" fixes both the algorithm, MD5, and the upper case without
    // relying on the helper used for the second password.
    EXPECT_EQ(sent[0]->newPassword, "E2424537767C52023AB86EE48FFCAAE1");
    EXPECT_EQ(sent[1]->oldPassword(), "E2424537767C52023AB86EE48FFCAAE1");
    EXPECT_EQ(sent[1]->newPassword, Vek::Utils::HashUtil::GetMd5Hash32Upper("wxyz"));
}

TEST_F(LockSetServiceTest, ASuccessfulNewPasswordSwitchesTheLockOnAndARefusalChangesNothing) {
    int backs = 0;
    const auto id = LockEvent::LockBack.AddListener([&] { ++backs; });
    PB::S_SecLock_SetPassword_0x49 refused;
    refused.result = 1;
    Deliver(std::move(refused));
    EXPECT_EQ(service.model.state, LockState::UNLOCK);
    // The result keeps its default, which the service takes as success. The single LockBack
    // counted below shows that the refusal raised none.
    PB::S_SecLock_SetPassword_0x49 accepted;
    Deliver(std::move(accepted));
    EXPECT_EQ(service.model.state, LockState::LOCK);
    EXPECT_TRUE(service.model.isNeedPassword);
    EXPECT_EQ(backs, 1);
    LockEvent::LockBack.RemoveListener(id);
}

TEST_F(LockSetServiceTest, AForcedRemovalCountsDownAndAPauseSpanningItsEndFinishesIt) {
    PB::S_SecLock_Info_0x48 info;
    info.status = 3;
    // Time left on a forced removal outranks the status: 3 alone would give LOCK, but with 7200
    // seconds to go the state is LOCKING.
    info.forceRemoveTimeLeft(7200);
    Deliver(std::move(info));
    EXPECT_EQ(service.model.state, LockState::LOCKING);
    EXPECT_FALSE(service.model.applyEndTime.empty());
    // As long as a date and time with a four-digit year, two-digit parts and single separators.
    EXPECT_EQ(service.model.applyEndTime.size(), 19u);
    int ended = 0;
    const auto id = LockEvent::LockEndTime.AddListener([&] { ++ended; });
    // One second of the 7200 remains. A single tick covers the whole jump, so the remaining time
    // must come from the clock and not from a count of ticks.
    realSeconds += 7199;
    service.onTimeSecond();
    EXPECT_EQ(service.model.state, LockState::LOCKING);
    // The application slept through the end: the first tick after it ends the countdown.
    realSeconds += 3600;
    // The first tick finds the end long past and finishes the removal; the second must not raise
    // LockEndTime again.
    service.onTimeSecond();
    service.onTimeSecond();
    EXPECT_EQ(service.model.state, LockState::UNLOCK);
    EXPECT_FALSE(service.model.isNeedPassword);
    EXPECT_EQ(ended, 1);
    LockEvent::LockEndTime.RemoveListener(id);
}

TEST_F(LockSetServiceTest, ZeroSecondsLeftLeavesTheStateAsItWas) {
    service.model.state = LockState::LOCK;
    // Zero means that no removal is running, so it must neither start a countdown nor count as one
    // that has just ended, which would unlock.
    service.SetLockTime(0);
    EXPECT_EQ(service.model.state, LockState::LOCK);
}

TEST_F(LockSetServiceTest, TheNeedUnlockPushOpensTheUnlockWindowAndUnlockingSucceeds) {
    Deliver(PB::S_SecLock_NeedUnlock_0x4C{});
    EXPECT_EQ(opened, std::vector<int>{LockSetService::kUnlockMenu});
    service.model.state = LockState::LOCK;
    PB::S_SecLock_Unlock_0x4D unlocked;
    Deliver(std::move(unlocked));
    EXPECT_EQ(service.model.state, LockState::UNLOCK);
}

TEST_F(LockSetServiceTest, AfterCleanupNoLockReplyIsHandledAndInitializeAgainHandlesEachOnce) {
    service.Cleanup();
    EXPECT_EQ(service.model.state, LockState::NUll);
    // The handlers must be gone after Cleanup: this push would open a menu, and the info below
    // would turn NUll into LOCK.
    Deliver(PB::S_SecLock_NeedUnlock_0x4C{});
    PB::S_SecLock_Info_0x48 info;
    info.status = 1;
    Deliver(std::move(info));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(service.model.state, LockState::NUll);
    EXPECT_EQ(time.OnSecond.ListenerCount(), 0u);
    service.Initialize();
    Deliver(PB::S_SecLock_NeedUnlock_0x4C{});
    // Handlers left over from the first Initialize would open the menu twice here and leave two
    // listeners on the tick.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(time.OnSecond.ListenerCount(), 1u);
}

TEST_F(LockSetServiceTest, AForceRemovalReplyRaisesTheCancelNoticeOnResultTwo) {
    int cancels = 0;
    const auto id = LockEvent::LockCancelRequestBack.AddListener([&] { ++cancels; });
    PB::S_SecLock_ForceRemove_0x4B reply;
    // Result 2 raises the cancel notice. The reply further down keeps the default result and
    // brings 60 seconds, so it starts a countdown instead.
    reply.result = 2;
    Deliver(std::move(reply));
    EXPECT_EQ(cancels, 1);
    PB::S_SecLock_ForceRemove_0x4B accepted;
    accepted.forceRemoveTimeLeft(60);
    Deliver(std::move(accepted));
    EXPECT_EQ(service.model.state, LockState::LOCKING);
    LockEvent::LockCancelRequestBack.RemoveListener(id);
}

} // namespace

TEST_F(LockSetServiceTest, EachRequestHoldsTheQueueUntilTheReplyOfItsOpcode) {
    struct Case {
        const char* name;
        std::function<void()> send;
        std::function<void()> reply;
    };
    // Pairs each request with the reply that releases it. The cases run on one fixture, so each
    // must leave the queue empty for the next.
    const Case cases[] = {
        {"info", [this] { service.SendRequestLockInfo(7); }, [this] { Deliver(PB::S_SecLock_Info_0x48{}); }},
        {"password", [this] { service.SendPassword("", "abcd"); },
         [this] { Deliver(PB::S_SecLock_SetPassword_0x49{}); }},
        {"toggle", [this] { service.SendChangeLock(true); },
         [this] { Deliver(PB::S_SecLock_Toggle_0x4A{}); }},
        {"force removal", [this] { service.SendPLocking(1); },
         [this] { Deliver(PB::S_SecLock_ForceRemove_0x4B{}); }},
        {"unlock", [this] { service.SendUnLocking("abcd"); },
         [this] { Deliver(PB::S_SecLock_Unlock_0x4D{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        AckAll();
        EXPECT_EQ(Pending(), 1u) << "written, and still waiting for its reply";
        c.send();
        AckAll();
        EXPECT_EQ(Pending(), 2u) << "a second press waits behind the first";
        // The first reply releases only the first request. AckAll then covers the second, which
        // was held back until now and needs a reply of its own before the count reaches 0.
        c.reply();
        AckAll();
        c.reply();
        EXPECT_EQ(Pending(), 0u);
    }
}
