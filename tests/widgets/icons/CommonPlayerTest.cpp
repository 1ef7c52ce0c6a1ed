/*
 * Tests how CommonPlayer is filled from a packed message or from plain arguments, how it reacts to
 * a change of rank, and how it is copied. The class reaches the account and the nobility table
 * through static pointers, so the fixture installs fakes before a test and removes them
 * afterwards. The fakes give predictable names and steps from which the expected values follow.
 */
#include "widgets/icons/CommonPlayer.h"

#include "proto/CommonPlayerInfo.h"

#include <gtest/gtest.h>

namespace Vek::Module::CommonUI {
namespace {

struct FakeAccount : IOwnAccount {
    std::string ServerName() const override { return "S1"; }
};

// Ranks 1 to 10 have a row and others give null, so a test can pick a rank without one. Rank 3 is
// named "rank3f0" in its first field and has step 30.
struct FakeNobility : INobilityModel {
    std::shared_ptr<const NobilityConfig> GetNobilityConfig(std::uint32_t lord) const override {
        if (lord == 0 || lord > 10) return nullptr;
        auto row = std::make_shared<NobilityConfig>();
        row->id = lord;
        for (int f = 0; f < 4; ++f)
            row->lordName[f] = "rank" + std::to_string(lord) + "f" + std::to_string(f);
        row->step = int(lord) * 10;
        return row;
    }
    std::string StepToString(std::int32_t step) const override { return std::to_string(step); }
};

// Clone makes a new object with the same points, so a test can tell a copied hero from a shared
// one by its address.
struct PointsHero : IHeroInfo {
    explicit PointsHero(std::uint64_t points) : points(points) {}
    std::shared_ptr<IHeroInfo> Clone() const override { return std::make_shared<PointsHero>(points); }
    std::uint64_t BattlePoints() const override { return points; }
    std::uint64_t points;
};

class CommonPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CommonPlayer::userData = &account;
        CommonPlayer::nobilityModel = &nobility;
    }
    // The pointers are static and would outlive the fakes, which are members of the fixture.
    void TearDown() override {
        CommonPlayer::userData = nullptr;
        CommonPlayer::nobilityModel = nullptr;
    }
    FakeAccount account;
    FakeNobility nobility;
};

TEST_F(CommonPlayerTest, InfoWordFieldsFromMessageAndArguments) {
    const std::uint64_t high = 0xABCull << 52; // beyond the 32 bits the message form keeps
    struct Case {
        std::uint64_t info;
        std::uint32_t faction, sex, lord;
        std::int32_t level;
        std::uint64_t p1msg, p1args;
    };
    // The word holds faction in bits 0 and 1, sex in bit 2, lord in bits 3 to 9, level in bits 10
    // to 19 and params1 from bit 20 up. 0x0C0B is binary 1100 0000 1011: the low bits 11 give
    // faction 3, bit 2 gives sex 0, bit 3 gives lord 1, and bits 10 and 11 give level 3. The
    // second row fills lord and level to their limits.
    const Case cases[] = {
        {0x0C0B, 3, 0, 1, 3, 0, 0},
        {(std::uint64_t(7) << 20) | (1023u << 10) | (127u << 3) | 4u | 1u, 1, 1, 127, 1023, 7, 7},
        {high | (std::uint64_t(5) << 20), 0, 0, 0, 0, 5, (high >> 20) | 5},
    };
    for (const Case& c : cases) {
        Core::PB::CommonPlayerInfo pkt;
        pkt.userId = 42;
        pkt.info = c.info;
        pkt.battlePoint = 900;
        pkt.params2(11);
        auto fromMessage = CommonPlayer::ParsePlayerInfo(pkt, nullptr, false);
        auto fromArgs = CommonPlayer::ParsePlayerInfo("n", "", 42, c.info, 900, 11, 0, false);
        // Both ways of parsing must agree on these fields; params1 is compared apart because the
        // message form drops the high bits.
        for (const auto* p : {fromMessage.get(), fromArgs.get()}) {
            EXPECT_EQ(p->faction, c.faction) << std::hex << c.info;
            EXPECT_EQ(p->sex, c.sex) << std::hex << c.info;
            EXPECT_EQ(p->lord(), c.lord) << std::hex << c.info;
            EXPECT_EQ(p->level, c.level) << std::hex << c.info;
            EXPECT_EQ(p->playerId, 42u);
            EXPECT_EQ(p->battlePoint, 900u);
            EXPECT_EQ(p->params2, 11u);
            EXPECT_EQ(p->params3, 0u);
        }
        EXPECT_EQ(fromMessage->params1, c.p1msg) << std::hex << c.info;
        EXPECT_EQ(fromArgs->params1, c.p1args) << std::hex << c.info;
    }
}

TEST_F(CommonPlayerTest, NamesAndServers) {
    struct Case {
        const char* name;
        const char* server;
        bool changName;
        const char* wantName;
        const char* wantShort;
    };
    // A trailing percent sign is cut from the name and the server's short name ends at the space.
    // With changName set, the short name is put in front unless the server is empty or is the
    // account's own, S1.
    const Case cases[] = {
        {"Liu%", "S12 east", false, "Liu", "S12"},
        {"Liu", "S1", true, "Liu", "S1"},
        {"Liu", "S2", true, "S2.Liu", "S2"},
        {"Liu", "", true, "Liu", ""},
    };
    for (const Case& c : cases) {
        Core::PB::CommonPlayerInfo pkt;
        pkt.name(c.name);
        // An empty server is left unset in the message, which is how the last case tests an absent
        // field.
        if (*c.server) pkt.server(c.server);
        auto p = CommonPlayer::ParsePlayerInfo(pkt, nullptr, c.changName);
        EXPECT_EQ(p->name, c.wantName) << c.name << "@" << c.server;
        EXPECT_EQ(p->serverShortName, c.wantShort) << c.server;
    }
}

TEST_F(CommonPlayerTest, LordChangeRaisesOnceWithPreviousRankVisible) {
    CommonPlayer player;
    // Set before the listener is added, so this first change is not recorded.
    player.lord(3);
    EXPECT_EQ(player.nobilityName, "rank3f0");
    std::vector<std::uint32_t> seen;
    // The listener reads lastLord while the event runs, when it still holds the old rank 3. After
    // the setter returns it has moved on to 5.
    player.OnLordChange.Add([&] { seen.push_back(player.lastLord()); });
    player.lord(3);
    EXPECT_TRUE(seen.empty());
    player.lord(5);
    ASSERT_EQ(seen, std::vector<std::uint32_t>{3});
    EXPECT_EQ(player.lastLord(), 5u);
    EXPECT_EQ(player.nobilityStep, 50);

    player.lord(60); // no row: the rank's name and step stay
    EXPECT_EQ(player.nobilityConfig, nullptr);
    EXPECT_EQ(player.nobilityStep, 50);
}

TEST_F(CommonPlayerTest, CloneFromCopiesHeroesOrBattlePoints) {
    CommonPlayer src;
    src.name = "A";
    src.serverName = "S9";
    src.faction = 2;
    src.lord(4);
    src.level = 30;
    src.playerId = 77;
    src.battlePoint = 1234;
    src.heroes = std::vector<std::shared_ptr<IHeroInfo>>{
        std::make_shared<PointsHero>(1), std::make_shared<PointsHero>(2), std::make_shared<PointsHero>(3)};
    // Without a target a new player is made; further down an existing one is passed and filled in
    // place.
    auto dst = CommonPlayer::CloneFrom(src, nullptr);
    EXPECT_EQ(dst->name, "A");
    EXPECT_EQ(dst->faction, 2u);
    EXPECT_EQ(dst->lord(), 4u);
    EXPECT_EQ(dst->level, 30);
    EXPECT_EQ(dst->playerId, 0u) << "ids are not copied";
    ASSERT_TRUE(dst->heroes);
    ASSERT_EQ(dst->heroes->size(), 3u);
    EXPECT_NE((*dst->heroes)[0], (*src.heroes)[0]) << "heroes are cloned, not shared";
    // With heroes present the points are left at 0 until UpdateBattlePoint adds up the clones: 1 +
    // 2 + 3 = 6.
    EXPECT_EQ(dst->battlePoint, 0u);
    dst->UpdateBattlePoint();
    EXPECT_EQ(dst->battlePoint, 6u);

    src.heroes.reset();
    auto kept = std::make_shared<CommonPlayer>();
    kept->heroes = std::vector<std::shared_ptr<IHeroInfo>>{std::make_shared<PointsHero>(9)};
    CommonPlayer::CloneFrom(src, kept);
    // A source without heroes leaves the target's own list alone and hands over its battle points
    // instead.
    EXPECT_EQ(kept->heroes->size(), 1u);
    EXPECT_EQ(kept->battlePoint, 1234u);
}

TEST_F(CommonPlayerTest, ComposedNamesAreCachedOnFirstRead) {
    CommonPlayer player;
    player.name = "Zhao";
    player.faction = 1;
    // Kept as a copy of the string, so the later comparison is against the text as it was on the
    // first read.
    const std::string first = player.FactionAndName();
    EXPECT_NE(first.find("Zhao"), std::string::npos);
    player.name = "Other";
    player.lord(2);
    EXPECT_EQ(player.FactionAndName(), first);
}

} // namespace
} // namespace Vek::Module::CommonUI
