// The development game server's march: a move goes to a neighbour of the lord's city and
// is refused while dead or while the city is at war, and each accepted one sets the lord of
// Wu marching along his road; an arrival in the war city brings
// its fights with the lord's own first and the report of a duel fought on the way in, as
// does a call answered there; a match answers and hands out a type-13 battle, whose end
// takes the city for the lord's country or beats him.

#include "tools/devserver/game/NationWarDesk.h"

#include "tools/devserver/game/ItemBook.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_NationWar_AccCall_0x811.h"
#include "proto/C_NationWar_ArriveCity_0x812.h"
#include "proto/C_NationWar_BuyFood_0x81C.h"
#include "proto/C_NationWar_Call_0x810.h"
#include "proto/C_NationWar_Move_0x813.h"
#include "proto/C_NationWar_SCardUse_0x824.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_NationWar_AccCall_0x811.h"
#include "proto/S_NationWar_BKingChange_0x80E.h"
#include "proto/S_NationWar_BuyFood_0x81C.h"
#include "proto/S_NationWar_Call_0x810.h"
#include "proto/S_NationWar_Cities_0x833.h"
#include "proto/S_NationWar_CityChange_0x802.h"
#include "proto/S_NationWar_CityPlayerBattle_0x806.h"
#include "proto/S_NationWar_DefeatBoard_0x840.h"
#include "proto/S_NationWar_EnvoyChange_0x80D.h"
#include "proto/S_NationWar_Info_0x801.h"
#include "proto/S_NationWar_MatchBattle_0x817.h"
#include "proto/S_NationWar_Move_0x813.h"
#include "proto/S_NationWar_MyInfoChange_0x807.h"
#include "proto/S_NationWar_NewCalls_0x804.h"
#include "proto/S_NationWar_News_0x80F.h"
#include "proto/S_NationWar_Over_0x842.h"
#include "proto/S_NationWar_PlayerMove_0x809.h"
#include "proto/S_NationWar_PlayerNum_0x803.h"
#include "proto/S_NationWar_SCardUse_0x824.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// gtest builds a new fixture for each test, so each starts with the lord in his first city and
// nothing bought, taken or pushed. The state then lives in the desk, keyed by the account "demo",
// and builds up over a test's requests; that is why the order of the rows in the tables below
// matters.
class NationWarDeskTest : public ::testing::Test {
protected:
    // The desk is asked for the war's information before any test body runs, and the replies are
    // dropped: the call is made for its effect on the desk. Player 77 is the id that the fights of
    // the war city later list first, and faction 0 is Wei, whose capital is city 1.
    void SetUp() override {
        role.playerId = 77;
        role.faction = 0;
        desk.Info("demo", role);
    }
    // Sends one move through the encoded form, as a client would, and hands back the result code
    // of the first reply. It changes the desk: an accepted move leaves the lord in the new city
    // for whatever the test does next.
    std::uint32_t Move(std::uint32_t city) {
        PB::C_NationWar_Move_0x813 request;
        request.cityId = city;
        const std::vector<Reply> replies = desk.Move("demo", PB::Encode(request));
        // 99 marks a request that got no reply at all, so an empty list is never indexed.
        return replies.empty() ? 99 : PB::DecodeAs<PB::S_NationWar_Move_0x813>(replies[0].body)->result;
    }
    // Must stay declared before the desk, which is constructed from it: members are built in the
    // order of declaration and destroyed in reverse.
    BattleDesk battles;
    NationWarDesk desk{battles};
    Role role;
};

// The rows are one journey, not separate cases. City 4 is refused from city 1 as no neighbour;
// city 2 is refused while dead and accepted once alive; from there city 3 is refused because city
// 2 is at war. The city column is where the lord stands after the request, so a refusal repeats
// the earlier city.
TEST_F(NationWarDeskTest, MovesGoToNeighboursWhileAliveAndNotAtWar) {
    EXPECT_EQ(desk.CityOf("demo"), 1u) << "the capital of Wei";
    struct Case {
        std::uint32_t to, result, city;
        bool dead;
    } const cases[] = {
        {4, NationWarDesk::kCantMove, 1, false},
        {2, NationWarDesk::kReviving, 1, true},
        {2, NationWarDesk::kMoved, 2, false},
        {3, NationWarDesk::kAtWar, 2, false},
    };
    for (const Case& c : cases) {
        // Set for each row, so the death of the second row is lifted before the third asks for the
        // same city.
        desk.SetDead("demo", c.dead);
        EXPECT_EQ(Move(c.to), c.result) << c.to;
        EXPECT_EQ(desk.CityOf("demo"), c.city) << c.to;
    }
    EXPECT_TRUE(desk.Move("demo", Bytes{0xFF}).empty()) << "a request that does not decode";
}

// Pins the second reply of an accepted move. The lord's road has the ends 7 and 8, and they change
// places in the message with each accepted move.
TEST_F(NationWarDeskTest, EachMoveSetsTheLordOfWuMarchingToTheOtherEndOfHisRoad) {
    PB::C_NationWar_Move_0x813 request;
    request.cityId = 4;
    EXPECT_EQ(desk.Move("demo", PB::Encode(request)).size(), 1u) << "a refused move sets nobody marching";
    // City 12 borders Wei's capital, so going there and back gives two accepted moves without
    // entering the city at war.
    for (const std::uint32_t city : {12u, 1u}) {
        request.cityId = city;
        const std::vector<Reply> replies = desk.Move("demo", PB::Encode(request));
        // A lower bound is enough here: further pushes follow the first three replies, and their
        // number differs between the first accepted move and the later ones.
        ASSERT_GE(replies.size(), 3u) << city;
        const auto march = PB::DecodeAs<PB::S_NationWar_PlayerMove_0x809>(replies[1].body);
        ASSERT_TRUE(march);
        // Widened to 64 bits before the shift. The second word holds a city in its low bits, 128
        // as a flag and the lord's number from bit 10 up; after the first move it is 7 + 128 = 135
        // plus 1024 times the lord's number.
        const std::uint64_t lord = std::uint64_t{NationWarDesk::kMarchingLord} << 10;
        const std::vector<std::uint64_t> expected = city == 12
                                                        ? std::vector<std::uint64_t>{8, 7 | 128 | lord}
                                                        : std::vector<std::uint64_t>{7, 8 | 128 | lord};
        EXPECT_EQ(march->moves, expected) << city;
    }
}

// Wei's capital holds 3 of Wei's lords and Xiapi 2: the lord's moves carry his head from one
// to the other, in the counts pushed with each move and in the cities of the next information.
TEST_F(NationWarDeskTest, EachMoveCarriesTheLordsHeadFromHisCityToTheOther) {
    PB::C_NationWar_Move_0x813 request;
    // Counts come in groups of four words: a city, then three numbers, of which the first is
    // Wei's. The city left is listed before the one entered, so the move to 12 gives 1 with 3 - 1
    // = 2 and then 12 with 2 + 1 = 3. The third row repeats the first to show that a round trip
    // leaves no head lost or doubled.
    struct Case {
        std::uint32_t to;
        std::vector<std::uint32_t> nums;
    } const cases[] = {
        {12, {1, 2, 0, 0, 12, 3, 0, 0}},
        {1, {12, 2, 0, 0, 1, 3, 0, 0}},
        {12, {1, 2, 0, 0, 12, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        request.cityId = c.to;
        const std::vector<Reply> replies = desk.Move("demo", PB::Encode(request));
        ASSERT_GE(replies.size(), 3u) << c.to;
        EXPECT_EQ(replies[2].opcode, 0x803);
        const auto nums = PB::DecodeAs<PB::S_NationWar_PlayerNum_0x803>(replies[2].body);
        ASSERT_TRUE(nums);
        EXPECT_EQ(nums->num, c.nums) << c.to;
    }
    // Asking for the information again must not reset the counts: it has to show them as the third
    // move left them.
    const std::vector<Reply> info = desk.Info("demo", role);
    ASSERT_GE(info.size(), 3u);
    const auto cities = PB::DecodeAs<PB::S_NationWar_Cities_0x833>(info[2].body);
    ASSERT_TRUE(cities);
    // Five words for each city, in order of city number, so city n starts at 5 * (n - 1). Wei's
    // count is the second word: index 1 for city 1 and 5 * 11 + 1 = 56 for city 12.
    ASSERT_EQ(cities->cities.size(), 5u * NationWarDesk::kCities);
    EXPECT_EQ(cities->cities[1], 2u) << "Wei's capital, its first city";
    EXPECT_EQ(cities->cities[5 * 11 + 1], 3u) << "Xiapi, its last";
    request.cityId = 4;
    EXPECT_EQ(desk.Move("demo", PB::Encode(request)).size(), 1u) << "a refused move carries nobody";
}

// The information has the barbarian king on his way from Luoyang to Xiangyang; the first
// accepted move finds him there, staying (event 0: his city, no next city, the time).
TEST_F(NationWarDeskTest, TheFirstMoveFindsTheBarbarianKingStayingInXiangyang) {
    PB::C_NationWar_Move_0x813 request;
    request.cityId = 4;
    EXPECT_EQ(desk.Move("demo", PB::Encode(request)).size(), 1u) << "a refused move brings no king";
    request.cityId = 12;
    const std::vector<Reply> first = desk.Move("demo", PB::Encode(request));
    // The result, the march, the head counts, the cart and, this once, the king. Later accepted
    // moves send the first four alone.
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[4].opcode, 0x80E);
    const auto king = PB::DecodeAs<PB::S_NationWar_BKingChange_0x80E>(first[4].body);
    ASSERT_TRUE(king);
    EXPECT_EQ(king->event, 0u);
    // The king's word packs three fields of seven bits: his city from bit 0, the next city from
    // bit 7 and the time from bit 14. A next city of 0 means he is not on the way anywhere.
    EXPECT_EQ(king->info & 0x7F, 4u) << "Xiangyang";
    EXPECT_EQ((king->info >> 7) & 0x7F, 0u) << "no next city";
    EXPECT_EQ((king->info >> 14) & 0x7F, NationWarDesk::kKingStay);
    request.cityId = 1;
    EXPECT_EQ(desk.Move("demo", PB::Encode(request)).size(), 4u) << "he is there from then on";
}

// Wu's cart (path 4) waits in Jianye (city 8) at the start: the moves set it off and stop
// it in turn, and the next information has it as the last move left it.
TEST_F(NationWarDeskTest, EachMoveSetsWusWaitingCartOffOrStopsItInTurn) {
    PB::C_NationWar_Move_0x813 request;
    // Looks the cart up by opcode, not by position, and gives nothing when no cart was pushed. An
    // empty optional equals no number, so a missing push also fails the comparisons in the loop
    // below.
    const auto cartOf = [](const std::vector<Reply>& replies) -> std::optional<std::uint32_t> {
        for (const Reply& reply : replies)
            if (reply.opcode == 0x80D)
                return PB::DecodeAs<PB::S_NationWar_EnvoyChange_0x80D>(reply.body)->envoy;
        return std::nullopt;
    };
    request.cityId = 4;
    EXPECT_FALSE(cartOf(desk.Move("demo", PB::Encode(request)))) << "a refused move stirs no cart";
    // The path number sits in the low four bits, bit 4 is set while the cart waits, and the city
    // numbers start at bits 5 and 12. Walking is 4 + 256 + 40960 = 41220 and waiting is 16 more,
    // 41236; the two states differ in that bit alone.
    const std::uint32_t walking = 4 | (8u << 5) | (10u << 12), waiting = walking | (1u << 4);
    struct Case {
        std::uint32_t to, cart;
    } const cases[] = {{12, walking}, {1, waiting}, {12, walking}};
    for (const Case& c : cases) {
        request.cityId = c.to;
        EXPECT_EQ(cartOf(desk.Move("demo", PB::Encode(request))), c.cart) << c.to;
    }
    const std::vector<Reply> info = desk.Info("demo", role);
    const auto record = PB::DecodeAs<PB::S_NationWar_Info_0x801>(info[1].body);
    ASSERT_TRUE(record);
    // Wu's cart is the third record. Three accepted moves are an odd number of turns, so it is
    // left walking.
    ASSERT_EQ(record->envoy.size(), 3u);
    EXPECT_EQ(record->envoy[2], walking);
}

TEST_F(NationWarDeskTest, TheWarCityBringsItsFightsAndAMatchItsBattle) {
    // The lord has to be moved first: arriving is a separate request, sent when the march accepted
    // here is over.
    Move(2);
    PB::C_NationWar_ArriveCity_0x812 arrive;
    arrive.cityId = 2;
    const std::vector<Reply> replies = desk.Arrive("demo", role, PB::Encode(arrive));
    ASSERT_EQ(replies.size(), 5u) << "the arrival, the city's fights, two news and the duel report";
    const auto fights = PB::DecodeAs<PB::S_NationWar_CityPlayerBattle_0x806>(replies[1].body);
    ASSERT_TRUE(fights);
    // The fights are a flat list, three words to a fight, so a length that is no multiple of 3
    // would shift the later ones. The first word is the lord's own player id.
    EXPECT_EQ(fights->battles.size() % 3, 0u);
    EXPECT_EQ(fights->battles[0], 77u);
    const auto taken = PB::DecodeAs<PB::S_NationWar_News_0x80F>(replies[2].body);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->type, NationWarDesk::kTakenCityNews);
    const auto attacked = PB::DecodeAs<PB::S_NationWar_MatchBattle_0x817>(replies[4].body);
    ASSERT_TRUE(attacked);
    ASSERT_TRUE(attacked->player);
    EXPECT_EQ(attacked->player->userId, NationWarDesk::kAttackingLord);
    const std::vector<Reply> match = desk.Match("demo");
    // The answer to the match request comes first and the battle second; the battle number needed
    // to end the fight is in the second.
    ASSERT_EQ(match.size(), 2u);
    const auto battle = PB::DecodeAs<PB::S_Battle_Request_0x210>(match[1].body);
    EXPECT_EQ(battle->battleSys, NationWarDesk::kLegionBattle);
    EXPECT_EQ(battle->para, std::vector<std::uint32_t>{NationWarDesk::kGuardLegion});
}

// Answering a call puts the lord in its city without a move or an arrival, and for the war city
// brings the same four pushes as an arrival, after the answer.
TEST_F(NationWarDeskTest,
       ACallAnsweredInTheWarCityBringsItsFightsAndAMatchsEndTakesItEndingTheWarOrBeatsTheLord) {
    PB::C_NationWar_AccCall_0x811 call;
    call.type = 0;
    call.cityId = NationWarDesk::kWarCity;
    const std::vector<Reply> answered = desk.AcceptCall("demo", role, PB::Encode(call));
    ASSERT_EQ(answered.size(), 5u) << "the answer, the city's fights, two news and the duel report";
    EXPECT_EQ(PB::DecodeAs<PB::S_NationWar_AccCall_0x811>(answered[0].body)->result, 0u);
    EXPECT_TRUE(PB::DecodeAs<PB::S_NationWar_CityPlayerBattle_0x806>(answered[1].body));
    EXPECT_EQ(desk.CityOf("demo"), NationWarDesk::kWarCity);
    call.cityId = 3;
    EXPECT_EQ(desk.AcceptCall("demo", role, PB::Encode(call)).size(), 1u) << "elsewhere the answer alone";
    // Answered again for the war city, so that the matches below follow a call there and not the
    // one to city 3.
    call.cityId = NationWarDesk::kWarCity;
    desk.AcceptCall("demo", role, PB::Encode(call));

    // Result 5 is a win and 2 a loss. The loss has to come last because it leaves the lord down.
    // The second round also shows that a match is still handed out after the war was won.
    for (const std::uint32_t result : {5u, 2u}) {
        SCOPED_TRACE("result " + std::to_string(result));
        const auto battle = PB::DecodeAs<PB::S_Battle_Request_0x210>(desk.Match("demo").at(1).body);
        PB::C_Battle_End_0x211 end;
        // The end is tied to its match by the number the server gave out, so it must be copied
        // from the battle just requested.
        end.battleNum = battle->battleNum;
        end.result = result;
        EXPECT_EQ(battle->enemyLevel(), NationWarDesk::kGuardLevel);
        const std::vector<Reply> ended = desk.BattleEnded("demo", PB::Encode(end));
        ASSERT_EQ(ended.size(), result == 5 ? 2u : 1u);
        if (result == 5) {
            const auto change = PB::DecodeAs<PB::S_NationWar_CityChange_0x802>(ended[0].body);
            ASSERT_TRUE(change) << "a won match takes the city";
            EXPECT_EQ(change->cityId, NationWarDesk::kWarCity);
            EXPECT_EQ(change->status, 1u) << "for Wei";
            const auto over = PB::DecodeAs<PB::S_NationWar_Over_0x842>(ended[1].body);
            ASSERT_TRUE(over) << "the last city at war taken ends the war";
            EXPECT_TRUE(over->win);
        } else {
            EXPECT_TRUE(PB::DecodeAs<PB::S_NationWar_DefeatBoard_0x840>(ended[0].body))
                << "a lost one beats the lord";
            EXPECT_EQ(Move(1), NationWarDesk::kReviving) << "who is down";
        }
        // The same end sent twice: the first one used the match up, so the repeat gets no reply
        // and cannot take the city or beat the lord again.
        EXPECT_TRUE(desk.BattleEnded("demo", PB::Encode(end)).empty()) << "one end per match";
    }
}

} // namespace
} // namespace Vek::DevServer

namespace Vek::DevServer {
namespace {

TEST_F(NationWarDeskTest, FoodIsBoughtInWholePurchasesWhileTheGoldLasts) {
    // The gold must be set before the book's full list is made, since that call is how the book
    // learns of the role. Purchases then draw on the book.
    role.gold = 115;
    ItemBook items;
    items.FullList("demo", role);
    // Bought is the running total of purchases, and a refusal reports it unchanged. Gold runs 115
    // - 30 = 85, then 85 - 80 = 5, too little for the 40 of the fifth purchase. A count of zero or
    // one that is not a whole number of units gets the same code as a lack of gold.
    struct Case {
        std::uint32_t count, result, bought, food, replies;
    } const cases[] = {
        {5 * NationWarDesk::kFoodUnit, NationWarDesk::kGoldShort, 0, NationWarDesk::kFood, 1}, // 150 gold
        {NationWarDesk::kFoodUnit + 1, NationWarDesk::kGoldShort, 0, NationWarDesk::kFood, 1}, // not whole
        {0, NationWarDesk::kGoldShort, 0, NationWarDesk::kFood, 1},
        {2 * NationWarDesk::kFoodUnit, 0, 2, NationWarDesk::kFood + 100, 3},                     // 30 gold
        {2 * NationWarDesk::kFoodUnit, 0, 4, NationWarDesk::kFood + 200, 3},                     // 80 gold
        {NationWarDesk::kFoodUnit, NationWarDesk::kGoldShort, 4, NationWarDesk::kFood + 200, 1}, // 40 > 5
    };
    for (const Case& c : cases) {
        PB::C_NationWar_BuyFood_0x81C request;
        request.count = c.count;
        const std::vector<Reply> replies = desk.BuyFood("demo", PB::Encode(request), items);
        ASSERT_EQ(replies.size(), c.replies) << c.count;
        const auto reply = PB::DecodeAs<PB::S_NationWar_BuyFood_0x81C>(replies[0].body);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result, c.result) << c.count;
        EXPECT_EQ(reply->foodBuyCount, c.bought) << c.count;
        EXPECT_EQ(desk.FoodOf("demo"), c.food) << c.count;
        // Three replies mean an accepted purchase; the last one carries the new food total, which
        // has to agree with what the desk holds.
        if (c.replies == 3) {
            EXPECT_EQ(PB::DecodeAs<PB::S_NationWar_MyInfoChange_0x807>(replies[2].body)->food(), c.food);
        }
    }
    // The first argument is the number already bought, the second the number wanted. Four after
    // the first cost 20 for the second, 80 for the third and fourth together and 40 for the fifth:
    // 140.
    EXPECT_EQ(NationWarDesk::FoodPrice(1, 4), 140u) << "the last price repeats";
}

TEST_F(NationWarDeskTest, ACardIsAcceptedWithItsCountAndCooldownUntilItIsUsedUp) {
    // Each call is a real use that counts against the card, so the order of the calls below
    // matters. The size check does not stop the test, and at() then throws on an empty list
    // instead of reading past it.
    const auto use = [this](std::uint32_t card) {
        PB::C_NationWar_SCardUse_0x824 request;
        request.cardType = card;
        const std::vector<Reply> replies = desk.UseCard("demo", PB::Encode(request));
        EXPECT_EQ(replies.size(), 1u);
        return PB::DecodeAs<PB::S_NationWar_SCardUse_0x824>(replies.at(0).body);
    };
    for (std::uint32_t i = 1; i <= NationWarDesk::kCardMostUses; ++i) {
        const auto reply = use(1);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result, 0u);
        EXPECT_EQ(reply->cardType, 1u);
        EXPECT_EQ(reply->count(), i);
        EXPECT_EQ(reply->cooldown(), NationWarDesk::kCardCooldown);
    }
    // One use beyond the limit. The refusal leaves the count field unset, which a client can tell
    // apart from a count of 0.
    const auto usedUp = use(1);
    EXPECT_EQ(usedUp->result, NationWarDesk::kCardUsedUp);
    EXPECT_FALSE(usedUp->countSpecified());
    EXPECT_EQ(use(2)->count(), 1u) << "each card counts its own uses";
    // Card 0 was never used, yet it is refused with the same code as a used-up card.
    EXPECT_EQ(use(0)->result, NationWarDesk::kCardUsedUp);
}

TEST_F(NationWarDeskTest, APublishedCallIsAcceptedAndListedWithItsCallerForItsTime) {
    role.name = "Cao";
    role.lord = 30;
    PB::C_NationWar_Call_0x810 request;
    request.type = 1;
    request.cityId(5);
    const std::vector<Reply> replies = desk.PublishCall("demo", role, PB::Encode(request));
    ASSERT_EQ(replies.size(), 2u);
    const auto reply = PB::DecodeAs<PB::S_NationWar_Call_0x810>(replies[0].body);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, 0u);
    EXPECT_EQ(reply->type, 1u);
    const auto calls = PB::DecodeAs<PB::S_NationWar_NewCalls_0x804>(replies[1].body);
    ASSERT_TRUE(calls);
    // The city takes the low seven bits, the type starts at bit 7 and the caller's lord at bit 12:
    // 5 + 128 + 122880 = 123013. The names and the times left are parallel lists, one entry for
    // each word here.
    EXPECT_EQ(calls->cities, std::vector<std::uint32_t>{5u | (1u << 7) | (30u << 12)});
    EXPECT_EQ(calls->names, std::vector<std::string>{"Cao"});
    EXPECT_EQ(calls->timeLeft, std::vector<std::uint32_t>{NationWarDesk::kCallSeconds});
}

TEST_F(NationWarDeskTest, TheInformationListsAFellowsCallOnTheWarCityOnlyWhenAsked) {
    // Changed after the set-up already asked as Wei; it takes effect because the role is passed
    // again with every request for the information.
    role.faction = 2;
    // Gathers the call words from every call list among the replies. A list that came without
    // calls would fail the name check, so the empty result expected at first means that no list
    // was sent at all.
    const auto callWords = [this] {
        std::vector<std::uint32_t> words;
        for (const Reply& reply : desk.Info("demo", role)) {
            if (reply.opcode != 0x804) continue;
            const auto calls = PB::DecodeAs<PB::S_NationWar_NewCalls_0x804>(reply.body);
            EXPECT_TRUE(calls);
            // The check above only records a failure, and gtest's ASSERT macros cannot be used in
            // a lambda that returns a value, so a list that did not decode is skipped here before
            // it is read.
            if (!calls) continue;
            EXPECT_EQ(calls->names, std::vector<std::string>{NationWarDesk::kFellowCaller});
            EXPECT_EQ(calls->timeLeft, std::vector<std::uint32_t>{NationWarDesk::kCallSeconds});
            words.insert(words.end(), calls->cities.begin(), calls->cities.end());
        }
        return words;
    };
    EXPECT_TRUE(callWords().empty());
    desk.ListFellowCall(true);
    // Bits 10 and 11 hold the country, here 2 as set in the role, and an ordinary call has type 0,
    // which adds nothing at bit 7. The 30 is the fellow caller's lord, not the role's.
    EXPECT_EQ(callWords(), std::vector<std::uint32_t>{NationWarDesk::kWarCity | (2u << 10) | (30u << 12)})
        << "an ordinary call of the lord's own country";
}

// The defeat needs no match before it: the call both builds the board and marks the lord as
// fallen, so the move after it is refused as in a lost battle.
TEST_F(NationWarDeskTest, ADefeatPushedOnDemandLeavesTheLordDown) {
    const Reply board = desk.Defeat("demo");
    const auto defeat = PB::DecodeAs<PB::S_NationWar_DefeatBoard_0x840>(board.body);
    ASSERT_TRUE(defeat);
    // Only the low seven bits are the city; the mask drops whatever else the word carries.
    EXPECT_EQ(defeat->city & 127u, NationWarDesk::kWarCity);
    EXPECT_EQ(Move(2), NationWarDesk::kReviving) << "a fallen lord does not march";
    EXPECT_TRUE(PB::DecodeAs<PB::S_NationWar_Over_0x842>(NationWarDesk::WarOver(true).body)->win);
}

} // namespace
} // namespace Vek::DevServer
