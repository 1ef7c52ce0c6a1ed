// The dragon hunt service: the packed counts and signs of the replies and of the day's
// word 30, refreshes asked for or not, flips of ordinary cards and the dragon, the sign
// replies, and the home-city bubble while flips are left.

#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "proto/S_Precious_BuyCountRes_0x995.h"
#include "proto/S_Precious_FreshRes_0x996.h"
#include "proto/S_Precious_OpenRes_0x997.h"
#include "proto/S_Precious_SignInfoRes_0x994.h"
#include "proto/S_Precious_UseSignRes_0x998.h"
#include "pve/dragonhunt/DragonHuntService.h"

#include <gtest/gtest.h>

namespace Vek::Module::DragonHunt {
namespace {

namespace PB = Core::PB;

// Each test drives one real service by handing it reply messages directly, then checks the model
// and what the ports and signal listeners recorded. GoogleTest builds a new fixture per test, so
// the recorders start empty.
class DragonHuntServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.constVarsConfigSet = std::make_shared<Core::ConstVarsTable>();
        // The tests lean on these numbers: 958 is the base added to the sign count, 959 the item
        // id reported through touchItem after a flip, and 960 the level from which the bubble may
        // show.
        SetConst(952, {50});
        SetConst(958, {10});
        SetConst(959, {20032});
        SetConst(960, {12});
        service.cardConfigSet = std::make_shared<DragonHuntTable>();
        // Only ids 1 and 3 get a row, which lets a test use another id, such as 9, for a card
        // without a config.
        for (const int id : {1, 3}) {
            DragonHuntConfig row;
            row.id(id);
            row.materialName("M" + std::to_string(id));
            service.cardConfigSet->Add(id, std::move(row));
        }
        // The level sits exactly on constant 960, so the gate is open by default and one level
        // less closes it.
        user->Account.level = 12;
        service.userData = user;
        service.ports.makeItem = [this](std::uint64_t word) { return factory.MakeItem(word); };
        service.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        service.ports.touchItem = [this](int id) { touched.push_back(id); };
        service.ports.cityBubble = [this](int structure, int menu, const std::string& sprite, int priority) {
            bubbles.push_back({structure, menu, sprite, priority});
        };
        // The listener copies the index and flag instead of keeping the card pointer, because the
        // board can be rebuilt or emptied later in a test.
        listeners.emplace_back(
            &DragonHuntSignal::DHOpenCardSignal,
            DragonHuntSignal::DHOpenCardSignal.AddListener([this](DragonHuntCardVO* card, bool dragon) {
                opened.push_back({card->index, dragon});
            }));
        listeners.emplace_back(&DragonHuntSignal::DHUseingSignSignal,
                               DragonHuntSignal::DHUseingSignSignal.AddListener([this] { ++signReplies; }));
        listeners.emplace_back(&DragonHuntSignal::DHRefreshSignal,
                               DragonHuntSignal::DHRefreshSignal.AddListener([this] { ++refreshes; }));
        // Initialize comes last, once the tables, the user and the ports are in place.
        service.Initialize();
    }
    void TearDown() override {
        // The signals outlive the fixture and the listeners capture this, so a listener left
        // behind would be called on a destroyed fixture when a later test raises the signal.
        for (Engine::Subscription& listener : listeners) listener.Remove();
        service.Cleanup();
    }
    void SetConst(int id, std::vector<int> values) {
        PB::ConstVarsConfig row;
        row.id(id);
        row.value = std::move(values);
        service.constVarsConfigSet->Add(id, std::move(row));
    }
    void Info(std::vector<std::uint32_t> cards, std::uint32_t count, std::uint32_t signs) {
        PB::S_Precious_SignInfoRes_0x994 message;
        message.openCount = std::move(cards);
        message.count = count;
        message.signCount = signs;
        service.OnDragonHuntInfo(message);
    }
    // The id packs the card index in the low 16 bits and the card kind above them: index 1 with
    // kind 1 gives 65537. The flips left are fixed at 2 in the reply, whatever the board held
    // before.
    void Open(std::uint32_t result, std::uint32_t index, std::uint32_t kind, std::vector<std::uint64_t> items,
              std::uint32_t signs = 0) {
        PB::S_Precious_OpenRes_0x997 message;
        message.result = result;
        message.id = index | (kind << 16);
        message.items = std::move(items);
        message.leftCount = 2;
        message.signCount = signs;
        service.OnCardInfo(message);
    }
    DragonHuntModel& model() { return service.model(); }

    struct Bubble {
        int structure, menu;
        std::string sprite;
        int priority;
    };
    DragonHuntService service;
    Inventory::ItemFactory factory;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    // These lists grow over a whole test, so an expectation on one compares the full history,
    // including calls that should not have happened.
    std::vector<int> sysmsgs, touched;
    std::vector<Bubble> bubbles;
    std::vector<std::pair<int, bool>> opened;
    int signReplies = 0, refreshes = 0;
    std::vector<Engine::Subscription> listeners;
};

TEST_F(DragonHuntServiceTest, TheInfoReadsTheBoardCountsAndSigns) {
    // Bit 0 of a card word is the open flag and the rest is the card id: 3 is card 1 open, 6 is
    // card 3 closed, 18 is card 9. The count holds flips left in the high half and purchases in
    // the low half. The sign word 5 splits the same way as a card: in use, with a count of 2, so
    // the multiplier is 10 + 2.
    Info({(1u << 1) | 1u, 3u << 1, 9u << 1}, 3 * 65536 + 1, 5);
    EXPECT_EQ(model().leftCount, 3);
    EXPECT_EQ(model().todayBuyCount, 1);
    EXPECT_EQ(model().signDragonCount, 2);
    EXPECT_TRUE(model().isUsingSign);
    EXPECT_EQ(model().signMuCount, 12) << "the multiplier's base is constant 958";
    ASSERT_EQ(model().cardList.size(), 3u);
    EXPECT_TRUE(model().cardList[0].isOpen);
    EXPECT_EQ(model().cardList[0].config->id(), 1);
    EXPECT_FALSE(model().cardList[1].isOpen);
    EXPECT_EQ(model().cardList[2].config, nullptr) << "a card id without a row has no kind";
    Info({}, 0, 0);
    EXPECT_TRUE(model().cardList.empty());
}

TEST_F(DragonHuntServiceTest, TheDayWordThirtyCountsTheOtherWayRound) {
    std::vector<std::uint64_t> day(30, 0);
    // Thirty words end at index 29, so there is no word 30 to read.
    service.refreshVip(day);
    EXPECT_EQ(model().leftCount, 0) << "a list of 30 words changes nothing";
    // The low 32 bits are 0x00030001: here the low half is the flips left and the high half the
    // purchases. The set upper 32 bits show that they must not leak into either count.
    day.push_back(0xFFFF'FFFF'0000'0000ull | (3 * 65536 + 1));
    service.refreshVip(day);
    EXPECT_EQ(model().leftCount, 1);
    EXPECT_EQ(model().todayBuyCount, 3);
}

TEST_F(DragonHuntServiceTest, FlipsFillTheCardsAndANewDayKeepsTheirRewards) {
    Info({1u << 1, 1u << 1}, 3 << 16, 0);
    // The sign count 5 would read as 2 and in use if it were unpacked like the info reply; here it
    // must stay 5 with the sign state off.
    Open(0, 1, 1, {3 | (10u << 16)}, 5);
    EXPECT_EQ(touched, std::vector<int>{20032});
    EXPECT_EQ(opened, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_EQ(model().leftCount, 2);
    EXPECT_EQ(model().signDragonCount, 5) << "the open reply's count is the plain count";
    EXPECT_FALSE(model().isUsingSign);
    const DragonHuntCardVO& card = model().cardList[1];
    EXPECT_TRUE(card.isOpen);
    ASSERT_EQ(card.itemlist.size(), 1u);
    Open(2, 0, 3, {3 | (30u << 16), 2 | (500u << 16)});
    EXPECT_EQ(opened.back(), (std::pair<int, bool>{0, true})) << "result 2 is the dragon";
    Open(0, 7, 1, {});
    EXPECT_EQ(opened.size(), 2u) << "a card index on no card raises nothing";
    // Index 30 needs 31 words. The value 3 has an empty high half, so it stands for three flips
    // left and no purchases.
    std::vector<std::uint64_t> day(31, 0);
    day[30] = 3;
    service.OnPassDay(day);
    EXPECT_FALSE(model().cardList[1].isOpen);
    EXPECT_EQ(model().cardList[1].config, nullptr);
    EXPECT_EQ(model().cardList[1].itemlist.size(), 1u) << "the reward lists stay";
}

TEST_F(DragonHuntServiceTest, ARefreshWithoutARequestWaitsForTheAnimation) {
    Info({1u << 1 | 1u}, 1 << 16, 0);
    PB::S_Precious_FreshRes_0x996 reply;
    // The request covers one reply only: the first OnRefresh uses it up, so the second, identical
    // reply counts as unasked and sets isAuToRefersh.
    service.SendRefesh();
    service.OnRefresh(reply);
    EXPECT_FALSE(service.isAuToRefersh);
    EXPECT_FALSE(service.dhRefresh);
    EXPECT_FALSE(model().cardList[0].isOpen);
    service.OnRefresh(reply);
    EXPECT_TRUE(service.isAuToRefersh);
    reply.result = 2;
    service.OnRefresh(reply);
    EXPECT_EQ(sysmsgs, std::vector<int>{1032});
    // Three replies came in but the total stays at two, since the refused one shows message 1032
    // and raises no refresh signal.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(DragonHuntServiceTest, SignRepliesUpdateTheCounts) {
    PB::S_Precious_UseSignRes_0x998 reply;
    reply.signCount = 4;
    // Both results are refused without a signal, yet only one message is expected from the pair,
    // so one of them is silent.
    for (const std::uint32_t refused : {1u, 2u}) {
        reply.result = refused;
        service.OnUsingSign(reply);
    }
    EXPECT_EQ(signReplies, 0);
    EXPECT_EQ(sysmsgs, std::vector<int>{1312});
    reply.result = 4;
    service.OnUsingSign(reply);
    EXPECT_FALSE(model().isUsingSign) << "result 4 leaves the sign state";
    EXPECT_EQ(model().signDragonCount, 4);
    // The reply's count is taken unshifted, giving 10 + 4.
    EXPECT_EQ(model().signMuCount, 14);
    reply.result = 0;
    service.OnUsingSign(reply);
    EXPECT_TRUE(model().isUsingSign);
    // Results 4 and 0 both raise the signal; they differ in that only 0 turns the sign on.
    EXPECT_EQ(signReplies, 2);
}

TEST_F(DragonHuntServiceTest, TheBubbleStandsWhileFlipsAreLeftFromTheOpenLevel) {
    Info({}, 0, 0);
    ASSERT_FALSE(bubbles.empty());
    EXPECT_EQ(bubbles.back().sprite, "") << "no flips left takes the bubble away";
    EXPECT_EQ(bubbles.back().priority, 0);
    PB::S_Precious_BuyCountRes_0x995 buy;
    // One flip left in the high half and no purchases is enough to bring the bubble up.
    buy.count = 1 << 16;
    service.OnBuyCount(buy);
    EXPECT_EQ(bubbles.back().structure, 19);
    EXPECT_EQ(bubbles.back().menu, 410);
    EXPECT_EQ(bubbles.back().sprite, "T_ImperialCity_BubbleIcon25");
    EXPECT_EQ(bubbles.back().priority, 5);
    user->Account.level = 11;
    // The level changed without any reply, so the check is run by hand; it reads the level through
    // the shared user object.
    service.CheckBuildPop();
    EXPECT_EQ(bubbles.back().sprite, "") << "below the open level";
    buy.result = 2;
    service.OnBuyCount(buy);
    EXPECT_EQ(sysmsgs, std::vector<int>{1032});
}

} // namespace
} // namespace Vek::Module::DragonHunt
