// The development server's assisting heroes: an activation pays its tokens once, a pair
// needs an activated kind and a main hero, a reforce level needs its opening points and
// its price from the right pool with one choice per select type, and a reset pays gold
// and gives every point back.

#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"
#include "tools/devserver/game/SuccorDesk.h"

#include "proto/C_Seal_ReforceActive_0x523.h"
#include "proto/C_Seal_ReforceSelect_0x522.h"
#include "proto/C_Seal_ReforceUp_0x524.h"
#include "proto/Codec.h"
#include "proto/S_Seal_ReforceActive_0x523.h"
#include "proto/S_Seal_ReforceInfoChg_0x526.h"
#include "proto/S_Seal_ReforceInfo_0x527.h"
#include "proto/S_Seal_ReforceReset_0x525.h"
#include "proto/S_Seal_ReforceSelect_0x522.h"
#include "proto/S_Seal_ReforceUp_0x524.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr const char* kSuccorUser = "assist";
constexpr std::uint32_t kSuccorMainUid = 7001, kSuccorMainId = 101;

class SuccorDeskTest : public ::testing::Test {
protected:
    explicit SuccorDeskTest(std::uint32_t gold = 60) {
        items.FullList(kSuccorUser,
                       Role{.playerId = 1, .name = "Tester", .level = 30, .gold = gold, .silver = 0});
    }
    // The result and the points left of a level bought of reforce `id`.
    std::pair<std::uint32_t, std::uint32_t> Up(std::uint32_t id) {
        PB::C_Seal_ReforceUp_0x524 request;
        request.powerId = id;
        const auto replies = desk.LevelUp(kSuccorUser, PB::Encode(request));
        const auto reply = PB::DecodeAs<PB::S_Seal_ReforceUp_0x524>(replies.at(0).body);
        return reply ? std::pair{reply->result, reply->powerLeft} : std::pair{99u, 0u};
    }
    std::vector<Reply> Activate(std::uint32_t kind) {
        PB::C_Seal_ReforceActive_0x523 request;
        request.reforceId = kind;
        return desk.Activate(kSuccorUser, PB::Encode(request));
    }
    std::uint32_t Select(std::uint32_t uid, std::uint32_t kind) {
        PB::C_Seal_ReforceSelect_0x522 request;
        request.uid = uid;
        request.reforceId = kind;
        const auto replies = desk.Select(kSuccorUser, PB::Encode(request), [](std::uint32_t hero) {
            return hero == kSuccorMainUid ? kSuccorMainId : 0u;
        });
        const auto reply = PB::DecodeAs<PB::S_Seal_ReforceSelect_0x522>(replies.at(0).body);
        return reply ? reply->result : 99u;
    }
    std::unique_ptr<PB::S_Seal_ReforceInfo_0x527> Info() const {
        auto info = std::make_unique<PB::S_Seal_ReforceInfo_0x527>();
        desk.FillInfo(kSuccorUser, *info);
        return info;
    }

    ItemBook items;
    SuccorDesk desk{items};
};

TEST_F(SuccorDeskTest, AnActivationPaysItsTokensOnceAndAPairNeedsItAndAMainHero) {
    EXPECT_EQ(Select(kSuccorMainUid, 108), SuccorDesk::kRefused) << "not activated yet";
    EXPECT_EQ(PB::DecodeAs<PB::S_Seal_ReforceActive_0x523>(Activate(104).at(0).body)->result,
              SuccorDesk::kRefused)
        << "104 may not assist";
    const auto done = Activate(108);
    ASSERT_EQ(done.size(), 2u) << "the reply and the change paying the tokens";
    const auto reply = PB::DecodeAs<PB::S_Seal_ReforceActive_0x523>(done[0].body);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, SuccorDesk::kSuccess);
    EXPECT_EQ(reply->reforce, (std::vector<std::uint64_t>{0, std::uint64_t{1} << (108 - 64)}));
    EXPECT_EQ(items.Of(kSuccorUser).stacks[SuccorDesk::kActivationItem], 0);
    EXPECT_EQ(PB::DecodeAs<PB::S_Seal_ReforceActive_0x523>(Activate(103).at(0).body)->result,
              SuccorDesk::kRefused)
        << "no tokens left";
    EXPECT_EQ(Select(7002, 108), SuccorDesk::kRefused) << "uid 7002 is no main hero here";
    EXPECT_EQ(Select(kSuccorMainUid, 108), SuccorDesk::kSuccess);
    EXPECT_EQ(Info()->uid, kSuccorMainUid);
    EXPECT_EQ(Info()->reforceId, 108u);
    EXPECT_EQ(Select(0, 0), SuccorDesk::kSuccess) << "the pair released";
    EXPECT_EQ(Info()->reforceId, 0u);
}

TEST_F(SuccorDeskTest, AReforceLevelNeedsItsOpeningAndItsPriceFromItsOwnPool) {
    struct Step {
        std::uint32_t id, result, left, leftH;
    };
    const Step steps[] = {
        {1, SuccorDesk::kSuccess, 11, 3}, // base level 1 costs 1
        {1, SuccorDesk::kSuccess, 9, 3},  // level 2 opens at 3 earned, costs 2
        {1, SuccorDesk::kSuccess, 6, 3},  // level 3 costs 3
        {1, SuccorDesk::kRefused, 6, 3},  // past the top
        {11, SuccorDesk::kSuccess, 4, 3}, // select level 1 opens at 6 earned
        {12, SuccorDesk::kRefused, 4, 3}, // 11 is type 1's choice
        {11, SuccorDesk::kSuccess, 2, 3}, // level 2 opens at the 12 earned
        {11, SuccorDesk::kRefused, 2, 3}, // past the top
        {41, SuccorDesk::kSuccess, 2, 2}, // the tier reforce spends an H point
        {41, SuccorDesk::kSuccess, 2, 1}, // level 2 opens at 1 H point spent
        {41, SuccorDesk::kSuccess, 2, 0}, {41, SuccorDesk::kRefused, 2, 0}, // no H point left, and the top
        {2, SuccorDesk::kSuccess, 1, 0},  // another base level for the last points
        {2, SuccorDesk::kRefused, 1, 0},  // level 2 costs 2
        {77, SuccorDesk::kRefused, 1, 0}, // no such reforce
    };
    for (const Step& step : steps) {
        const auto [result, left] = Up(step.id);
        EXPECT_EQ(result, step.result) << "reforce " << step.id;
        EXPECT_EQ(left & 0x3FF, step.left) << "reforce " << step.id;
        EXPECT_EQ(left >> 10, step.leftH) << "reforce " << step.id;
    }
    const auto info = Info();
    EXPECT_EQ(info->basePowerLvl, 3u | 1u << 5);
    EXPECT_EQ(info->supPowerLvl, (std::vector<std::uint32_t>{11u | 2u << 8, 41u | 3u << 8}));
}

TEST_F(SuccorDeskTest, AResetPaysGoldAndGivesEveryPointBack) {
    Up(2);
    Up(11);
    const auto replies = desk.Reset(kSuccorUser);
    ASSERT_EQ(replies.size(), 3u) << "the reply, the gold change, the pools";
    EXPECT_EQ(PB::DecodeAs<PB::S_Seal_ReforceReset_0x525>(replies[0].body)->result, SuccorDesk::kSuccess);
    const auto pools = PB::DecodeAs<PB::S_Seal_ReforceInfoChg_0x526>(replies[2].body);
    ASSERT_TRUE(pools);
    EXPECT_EQ(pools->leftPower(), SuccorDesk::kDemoHPoints << 10 | SuccorDesk::kDemoPoints);
    EXPECT_EQ(Info()->basePowerLvl, 0u);
    EXPECT_TRUE(Info()->supPowerLvl.empty());
    EXPECT_EQ(items.Of(kSuccorUser).currencies[ItemBook::kGold], 10);
    const auto broke = desk.Reset(kSuccorUser);
    ASSERT_EQ(broke.size(), 1u);
    EXPECT_EQ(PB::DecodeAs<PB::S_Seal_ReforceReset_0x525>(broke[0].body)->result, SuccorDesk::kNoGold);
}

// The demo lord logs in with kind 108 activated and assisting the first hero; another lord
// starts with no kind and no pair, and a release frees the demo pair like any other.
TEST_F(SuccorDeskTest, TheDemoLordStartsWithItsPairAndOtherLordsWithNone) {
    PB::S_Seal_ReforceInfo_0x527 demo;
    desk.FillInfo(RoleBook::kDemoUser, demo);
    EXPECT_EQ(demo.uid, SuccorDesk::kDemoMainUid);
    EXPECT_EQ(demo.reforceId, SuccorDesk::kDemoAssisting);
    EXPECT_EQ(demo.reforce,
              (std::vector<std::uint64_t>{0, std::uint64_t{1} << (SuccorDesk::kDemoAssisting - 64)}));
    const auto other = Info();
    EXPECT_EQ(other->uid, 0u);
    EXPECT_EQ(other->reforceId, 0u);
    EXPECT_EQ(other->reforce, (std::vector<std::uint64_t>{0, 0}));
    PB::C_Seal_ReforceSelect_0x522 release;
    const auto replies =
        desk.Select(RoleBook::kDemoUser, PB::Encode(release), [](std::uint32_t) { return 0u; });
    EXPECT_EQ(PB::DecodeAs<PB::S_Seal_ReforceSelect_0x522>(replies.at(0).body)->result, SuccorDesk::kSuccess);
    desk.FillInfo(RoleBook::kDemoUser, demo);
    EXPECT_EQ(demo.reforceId, 0u);
    EXPECT_EQ(demo.reforce.at(1), std::uint64_t{1} << (SuccorDesk::kDemoAssisting - 64)) << "still activated";
}

} // namespace
} // namespace Vek::DevServer
