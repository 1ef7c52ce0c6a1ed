// The development game server's siege: a city of held and free plots, a rob refused by
// stamina and faction, a won rob battle that opens the plot to its robber and records the
// report, occupations and give-ups, and invitations in the client's text form.

#include "tools/devserver/game/SiegeDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Siege_Enter_0x920.h"
#include "proto/C_Siege_Occupy_0x925.h"
#include "proto/C_Siege_Rob_0x921.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Siege_ChangeInform_0x928.h"
#include "proto/S_Siege_EnterRes_0x920.h"
#include "proto/S_Siege_IntoRedRes_0x937.h"
#include "proto/S_Siege_NewReport_0x929.h"
#include "proto/S_Siege_OccupyRes_0x925.h"
#include "proto/S_Siege_OfflineInviate_0x926.h"
#include "proto/S_Siege_Red_0x936.h"
#include "proto/S_Siege_extr_0x934.h"
#include "proto/S_Siege_robRes_0x921.h"
#include "pvp/siege/model/SiegeWords.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Drives one siege desk as the demo user. The helpers build and encode the requests, so a test
// reads as a series of robs, battle ends and occupations. Plots, stamina and open offers live in
// the desk, and GoogleTest builds a new fixture for each test, so nothing carries over from one to
// the next.
class SiegeDeskTest : public ::testing::Test {
protected:
    template <class M>
    static M As(const Reply& reply) {
        // A body that does not decode fails the test but still yields an empty message. The helper
        // returns a value, so it cannot use the ASSERT macros, which need a void function.
        const auto message = PB::DecodeAs<M>(reply.body);
        EXPECT_TRUE(message);
        return message ? std::move(*message) : M{};
    }
    static std::uint32_t Plot(std::uint32_t pos) {
        // City and last argument are the same for each plot here, so only the position tells two
        // plot ids apart.
        return Module::NationWar::PlotId(SiegeDesk::kCity, pos, 1);
    }
    std::vector<Reply> Rob(std::uint32_t pos) {
        // The whole reply list is returned because an accepted rob brings two replies, the result
        // and then the battle request; tests of a refusal read just the first.
        PB::C_Siege_Rob_0x921 request;
        request.id = Plot(pos);
        return desk.Rob(kUser, lord, PB::Encode(request));
    }
    std::vector<Reply> End(std::uint32_t battleNum, bool won) {
        PB::C_Battle_End_0x211 end;
        end.battleNum = battleNum;
        end.result = won ? 13 : 0;
        return desk.BattleEnded(kUser, PB::Encode(end));
    }
    PB::S_Siege_OccupyRes_0x925 Occupy(std::uint32_t pos, std::uint32_t state) {
        // The states used here are 0 to take a free plot, 1 to take a plot whose rob battle was
        // won, and 2 to give up.
        PB::C_Siege_Occupy_0x925 request;
        request.id = Plot(pos);
        request.state = state;
        return As<PB::S_Siege_OccupyRes_0x925>(desk.Occupy(kUser, lord, PB::Encode(request))[0]);
    }

    static constexpr const char* kUser = "demo";
    // Members are initialised in the order they are declared: the lord is read out of the role
    // book and the desk is built on the battle desk, so each must follow the one it needs.
    RoleBook roles;
    Role lord = *roles.Find(RoleBook::kDemoUser);
    BattleDesk battles;
    SiegeDesk desk{battles};
};

TEST_F(SiegeDeskTest, TheCityHasAPalaceAndPlotsHeldByTheOtherFactions) {
    PB::C_Siege_Enter_0x920 enter;
    enter.uid = 0;
    const auto city = As<PB::S_Siege_EnterRes_0x920>(desk.Enter(kUser, lord, PB::Encode(enter))[0]);
    ASSERT_TRUE(city.info);
    // The shift binds tighter than the bitwise or, so this is the city number in the low 16 bits
    // with a 1 above it; a city number of 5 would give 65541.
    EXPECT_EQ(city.info->nowId, SiegeDesk::kCity | 1u << 16);
    ASSERT_EQ(city.info->posInfo.size(), SiegeDesk::kPlots);
    std::set<std::uint32_t> factions;
    for (const auto& plot : city.info->posInfo) {
        // An empty name marks a free plot, which has no holder whose faction could be compared.
        if (plot.name->empty()) continue;
        EXPECT_NE(plot.faction, lord.faction);
        factions.insert(plot.faction);
    }
    // The set keeps each faction once, so this holds only if both rival factions have plots,
    // however many each has.
    EXPECT_EQ(factions.size(), 2u);
    EXPECT_TRUE(city.info->posInfo[SiegeDesk::kPlots - 1].name->empty()) << "the last plots are free";
}

TEST_F(SiegeDeskTest, AWonRobOpensThePlotToItsRobberOnce) {
    const std::vector<Reply> robbed = Rob(2);
    ASSERT_EQ(robbed.size(), 2u);
    EXPECT_EQ(As<PB::S_Siege_robRes_0x921>(robbed[0]).result, 0u);
    const auto battle = As<PB::S_Battle_Request_0x210>(robbed[1]);
    EXPECT_EQ(battle.battleSys, SiegeDesk::kRobBattle);
    EXPECT_EQ(battle.enemyHeroAttrs.size(), 5u);
    // The accepted rob alone gives no right to the plot. The offer appears with the won end below,
    // and one successful occupation uses it up.
    EXPECT_EQ(Occupy(2, 1).result, SiegeDesk::kCannotRob) << "not before the battle is won";
    const std::vector<Reply> report = End(battle.battleNum, true);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].opcode, 0x929);
    EXPECT_EQ(Occupy(2, 1).result, 0u);
    // Names have the form server%name; the demo lord's server part is empty, which leaves the
    // leading percent sign.
    EXPECT_EQ(desk.HolderOf(kUser, 2), "%DemoLord");
    EXPECT_EQ(Occupy(2, 1).result, SiegeDesk::kCannotRob) << "the offer is used up";
    EXPECT_EQ(As<PB::S_Siege_robRes_0x921>(Rob(2)[0]).result, SiegeDesk::kCannotRob)
        << "the player's own plot";
}

// Every hero of a holder stands on the field: the demo battle data has its record.
TEST_F(SiegeDeskTest, TheHoldersHeroesAreHeroesOfTheDemoBattleData) {
    std::ifstream file(std::string(VEK_SOURCE_DIR) + "/content/battle/BattleBundle.json");
    ASSERT_TRUE(file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::set<std::uint32_t> known;
    // The pattern expects exactly one space after the colon. If the bundle were written without
    // it, the set would stay empty and each hero checked below would be reported as unknown.
    const std::regex heroId(R"re("heroId": (\d+))re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heroId); it != std::sregex_iterator(); ++it)
        known.insert(static_cast<std::uint32_t>(std::stoul((*it)[1])));
    const std::vector<Reply> robbed = Rob(2);
    ASSERT_EQ(robbed.size(), 2u);
    const auto battle = As<PB::S_Battle_Request_0x210>(robbed[1]);
    // With no heroes the loop below would pass without checking anything.
    ASSERT_FALSE(battle.enemyHeroAttrs.empty());
    for (const auto& hero : battle.enemyHeroAttrs) EXPECT_TRUE(known.contains(hero.heroId)) << hero.heroId;
}

TEST_F(SiegeDeskTest, RobsCostStaminaUntilItIsSpentAndFreePlotsCannotBeRobbed) {
    // The refused rob must cost nothing: the loop after it still needs the full stamina for its
    // count of robs. With 100 stamina and a cost of 20, that would be five accepted robs and a
    // refused sixth. None of their battles is ended, so an open battle does not block the next
    // rob.
    EXPECT_EQ(As<PB::S_Siege_robRes_0x921>(Rob(7)[0]).result, SiegeDesk::kCannotRob);
    for (std::uint32_t i = 0; i < SiegeDesk::kStamina / SiegeDesk::kRobCost; ++i)
        EXPECT_EQ(As<PB::S_Siege_robRes_0x921>(Rob(1)[0]).result, 0u);
    EXPECT_EQ(As<PB::S_Siege_robRes_0x921>(Rob(1)[0]).result, SiegeDesk::kNoStamina);
    EXPECT_EQ(desk.StaminaOf(kUser), 0u);
}

TEST_F(SiegeDeskTest, OccupyingAFreePlotMovesTheHoldingAndAGiveUpKeepsIt) {
    EXPECT_EQ(Occupy(6, 0).result, 0u);
    // A lord holds one plot at a time, so taking plot 7 empties plot 6.
    EXPECT_EQ(Occupy(7, 0).result, 0u);
    EXPECT_TRUE(desk.HolderOf(kUser, 6).empty());
    EXPECT_EQ(desk.HolderOf(kUser, 7), "%DemoLord");
    EXPECT_EQ(Occupy(3, 0).result, SiegeDesk::kCannotRob) << "a held plot is no free plot";
    // The give-up is accepted for a plot the player does not hold, and his own plot 7 stays with
    // him.
    EXPECT_EQ(Occupy(3, 2).result, 0u);
    EXPECT_EQ(desk.HolderOf(kUser, 7), "%DemoLord");
}

TEST_F(SiegeDeskTest, OfflineInvitationsComeInTheClientsTextForm) {
    const auto offline = As<PB::S_Siege_OfflineInviate_0x926>(desk.OfflineInvites(kUser, lord, {})[0]);
    ASSERT_EQ(offline.inviate.size(), 2u);
    // "siege id,invitation word,server%name,type", the country's first.
    for (std::size_t i = 0; i < offline.inviate.size(); ++i) {
        const std::string& text = offline.inviate[i];
        // Three commas separate four fields, so a comma inside a name would break the form.
        EXPECT_EQ(std::count(text.begin(), text.end(), ','), 3) << text;
        // The first field is the whole siege id; its low 16 bits are the city, as in 65541 &
        // 0xFFFF = 5.
        EXPECT_EQ(std::stoul(text.substr(0, text.find(','))) & 0xFFFFu, SiegeDesk::kCity) << text;
        EXPECT_EQ(text.back(), i == 0 ? '0' : '1') << text;
    }
    EXPECT_EQ(offline.InviateRed(), 1u);
}

TEST_F(SiegeDeskTest, PushedNoticesNameTheCityTheMultiplierAndTheRedSwitch) {
    const Reply notice = desk.Notice(4, 120, "S2%Robber");
    EXPECT_EQ(notice.opcode, 0x928);
    const auto robbed = As<PB::S_Siege_ChangeInform_0x928>(notice);
    EXPECT_EQ(robbed.type, 4u);
    EXPECT_EQ(robbed.robNum(), 120u);
    EXPECT_EQ(robbed.siegeId() & 0xFFFFu, SiegeDesk::kCity);
    EXPECT_EQ(As<PB::S_Siege_extr_0x934>(desk.Multiplier(kUser, 3)).muti, 3u);
    EXPECT_EQ(As<PB::S_Siege_IntoRedRes_0x937>(desk.IntoRed(kUser, lord, {})[0]).result, SiegeDesk::kRefused)
        << "the red city is closed until the switch";
    // The switch takes no user: it changes the desk itself, and the same request that was refused
    // before it is accepted after it.
    EXPECT_EQ(As<PB::S_Siege_Red_0x936>(desk.RedSwitch(true)).red, 1u);
    EXPECT_EQ(As<PB::S_Siege_IntoRedRes_0x937>(desk.IntoRed(kUser, lord, {})[0]).result, 0u);
}

} // namespace
} // namespace Vek::DevServer
