/*
 * Checks how RecoverService collects the answers of a resynchronisation. Recover asks for the time
 * stamp, fires the game's recover signal and calls the function set for each model, which tells
 * whether that model sent a request. OnReply then adds answer bits until each started bit is
 * answered. The signal is shared through TimeSignal and outlives the service, so listeners have to
 * be taken off again.
 */
#include "flow/RecoverService.h"

#include "core/TimeSignal.h"

#include <gtest/gtest.h>

using namespace Vek::Core;

namespace {

using R = RecoverService;

struct RecoveryCase {
    const char* name;
    // The models whose function returns true, meaning that they sent a request and an answer is
    // owed.
    std::vector<int> modelsThatSend;
    std::vector<int> replies;
    bool recovered;
};

class Recovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(Recovery, CompletesOnceEveryStartedResynchronisationIsAnswered) {
    const RecoveryCase& c = GetParam();
    RecoverService service;
    int timeStampRequests = 0, recoverSignals = 0;
    service.requestTimeStamp = [&] { ++timeStampRequests; };
    Vek::Engine::Signal<>& recover = TimeSignal::gameRecoverSignal;
    const auto recoverListener = recover.AddListener([&] { ++recoverSignals; });
    for (const int bit : {R::Item, R::Guild, R::Activity, R::Siege, R::Cart, R::Shop, R::Mail, R::guildWar}) {
        const bool sends =
            std::find(c.modelsThatSend.begin(), c.modelsThatSend.end(), bit) != c.modelsThatSend.end();
        // The flag is captured by value because the function runs later, in Recover, when this
        // loop variable is gone.
        service.SetModel(bit, [sends] { return sends; });
    }
    service.Recover();
    EXPECT_EQ(timeStampRequests, 1);
    EXPECT_EQ(recoverSignals, 1);
    EXPECT_EQ(service.Status(), R::Recovering);
    for (const int bit : c.replies) service.OnReply(bit);
    // With Item and Mail sent and only General and Item answered, Mail is still open and the
    // result is false.
    EXPECT_EQ(service.IsRecovered(), c.recovered);
    // The listener refers to a local counter, so leaving it on the shared signal would let a later
    // Recover write to a dead variable.
    recover.RemoveListener(recoverListener);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Recovery,
    ::testing::Values(
        RecoveryCase{"TimeStampAloneWhenNoModelSends", {}, {R::General}, true},
        RecoveryCase{"WaitsForEveryModelThatSent", {R::Item, R::Mail}, {R::General, R::Item}, false},
        RecoveryCase{"AllAnswered", {R::Item, R::Mail}, {R::Mail, R::General, R::Item}, true},
        RecoveryCase{
            "ABitAnsweredTwiceCountsOnce", {R::Siege, R::Shop}, {R::Siege, R::Siege, R::General}, false},
        RecoveryCase{"AnAnswerNobodyAskedForIsNotNeeded", {}, {R::Guild}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RecoverService, ACancelledRecoveryIgnoresLateAnswersAndAFreshOneStartsOver) {
    RecoverService service;
    service.SetModel(R::Item, [] { return true; });
    service.Recover();
    service.OnReply(R::General);
    service.CancelRecover();
    service.OnReply(R::Item);
    // Item's answer came after the cancel and is dropped, so General stands alone.
    EXPECT_EQ(service.Answered(), R::General);
    service.Recover();
    EXPECT_EQ(service.Answered(), 0);
    // General is started by the time stamp request, whichever models send.
    EXPECT_EQ(service.Started(), R::General | R::Item);
}

} // namespace
