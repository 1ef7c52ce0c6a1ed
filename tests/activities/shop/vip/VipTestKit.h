/*
 * Gives the VIP tests a service that runs without a server, a platform or a real clock. SetUp
 * fills small tables, shares one account between test and service and replaces the service's ports
 * with lambdas. These either answer from fixture members, which a test may change at any time, or
 * record the call for the test to check. Confirmations, delayed calls and counters are held back
 * until the test runs them itself. Derived fixtures call this SetUp before their own, since they
 * add rows to the tables it creates.
 */
#pragma once
// A VIP service over small in-memory tables, with every port recorded.

#include "activities/shop/vip/VipService.h"
#include "activities/shop/vip/VipSignal.h"
#include "platform/PlatformTopup.h"
#include "player/account/UserData.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "widgets/icons/ItemModel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Vip::Testing {

using Core::Testing::Const;

// With an empty erotSA the field is not set at all, so the row looks like one whose table line has
// no such value.
inline TopupConfig Topup(int itemId, int price, int idx, int mtype, std::string erotSA = "") {
    TopupConfig row;
    row.itemId(itemId);
    row.price(price);
    row.idx(idx);
    row.mtype(mtype);
    if (!erotSA.empty()) row.erotSA(erotSA);
    return row;
}

// Fills the two columns the level queries need; gifts, privileges and the rest keep their
// defaults, and a test adds what it wants to see.
inline VipConfig Vip(int level, int topUp) {
    VipConfig row;
    row.level(level);
    row.topUp(topUp);
    return row;
}

// An item of the item table as far as the VIP views read it: its name, and a
// description made from its id.
class FakeVipItem : public CommonUI::Item {
public:
    FakeVipItem(int id, std::string name) : id_(id), name_(std::move(name)) {}
    std::uint32_t Key() const override { return static_cast<std::uint32_t>(id_); }
    // Derived from the id, so a test can tell which item a sprite shows: 903 gives icon903.
    std::string AssetName() const override { return "icon" + std::to_string(id_); }
    int Color() const override { return 1; }
    std::int64_t Count() const override { return 1; }
    // Ignored: Count stays 1, so a larger number in a view must come from somewhere other than
    // this item.
    void SetCount(std::int64_t) override {}
    std::optional<int> IconStyle() const override { return 0; }
    std::string FullName() const override { return name_; }
    std::string Description() const override { return "About " + std::to_string(id_); }

private:
    int id_;
    std::string name_;
};

class VipFixture : public ::testing::Test {
protected:
    static constexpr int kMonthCard = 901, kForeverCard = 902, kPack = 903, kNormal = 904;

    void SetUp() override {
        // VipSignal's pointer is shared by the tests, so each SetUp aims it at its own signal
        // before a test initialises the service.
        VipSignal::topupResultSignal = &resultSignal;
        // Both sides hold the same account object: what a test writes to user is what the service
        // reads, and the countdown's changes can be seen from the test.
        service.userData = user;
        service.topupConfigSet = std::make_shared<TopupConfigSet>();
        service.vipConfigSet = std::make_shared<VipConfigSet>();
        service._vipPlusConfigSet = std::make_shared<VipPlusConfigSet>();
        service.constvarConfigset = std::make_shared<Core::ConstVarsTable>();
        AddTopup(Topup(kMonthCard, 30, 1, VIPModel::SPECIAL_TOPUP, "zivo_topup_a.zivo_topup_b"));
        AddTopup(Topup(kForeverCard, 198, 2, VIPModel::SPECIAL_TOPUP));
        AddTopup(Topup(kPack, 6, 5, VIPModel::FIRST_TOPUP));
        AddTopup(Topup(kNormal, 68, 7, VIPModel::NORMAL_TOPUP));
        // Rows 414 and 415 say which item ids are the month card and the forever card; the card
        // kind in the top-up row does not tell them apart.
        SetConst(414, {kMonthCard});
        SetConst(415, {kForeverCard});
        SetConst(2006, {1});
        // Levels 0 to 3 need 0, 100, 200 and 300. The 300 of the top row is also where the
        // VIP-plus cycle starts by default.
        for (int level = 0; level <= 3; ++level) service.vipConfigSet->Add(level, Vip(level, level * 100));

        VipPorts& p = service.ports;
        p.isOpenRealNamePanel = [this](int) { return realNameGate; };
        p.openRealNamePanel = [this] { ++realNamePanels; };
        // Notes every amount asked about, in fen, and answers with the limit the test has set.
        p.checkPayLimit = [this](int fen) {
            payLimitAsked.push_back(fen);
            return payLimit;
        };
        p.channelId = [this] { return channel; };
        p.isAndroid = [this] { return android; };
        p.isNostalgic = [this] { return nostalgic; };
        p.iserotSAveRC = [this] { return serverFlag1; };
        p.isOpenTopup = [this] { return openTopup; };
        // Hands out the fixture's own order by address, so whatever the service writes into it can
        // be read by the test afterwards.
        p.topupData = [this] { return &order; };
        p.platformTopup = [this](const std::vector<std::string>& o) { orders.push_back(o); };
        p.serverId = [] { return 7; };
        p.serverName = [] { return std::optional<std::string>("Seven"); };
        // Ids without an entry in itemNames give null, so a test that adds a product also adds a
        // name when it needs the item.
        p.makeItem = [this](int id) -> std::shared_ptr<CommonUI::Item> {
            const auto it = itemNames.find(id);
            if (it == itemNames.end()) return nullptr;
            return std::make_shared<FakeVipItem>(id, it->second);
        };
        // Makes each text recognisable by its id, for example "T347:" for 347. Text 130 is the
        // exception and gives a star.
        p.text = [](int id) { return id == 130 ? std::string("*") : "T" + std::to_string(id) + ":"; };
        p.showSysmsg = [this](int id) { messages.push_back(id); };
        // Leaves the question open: the callback waits in pendingOk until Ok is called, and a
        // later question replaces it.
        p.confirm = [this](int id, std::string arg, std::function<void(int)> ok) {
            confirms.push_back({id, arg});
            pendingOk = std::move(ok);
        };
        p.openMenu = [this](int id) { menus.push_back(id); };
        p.delay = [this](std::function<void()> call, float seconds) {
            delayed.push_back({seconds, std::move(call)});
        };
        p.addCounter = [this](std::function<void(std::uint32_t)> c) {
            // Incremented before use, so handles start at 1 and 0 is not given out.
            counters[++lastCounter] = std::move(c);
            return lastCounter;
        };
        p.removeCounter = [this](int handle) { counters.erase(handle); };
        user->Account.playerId = 42;
        user->Account.name = "Lord";
        user->Account.level = 12;
        user->Account.gold = 500;
        user->Account.vip = 2;
        itemNames = {{kMonthCard, "Month card"},
                     {kForeverCard, "Forever card"},
                     {kPack, "Pack(first)"},
                     {kNormal, "Gold*68"}};
    }

    void AddTopup(TopupConfig row) {
        // Read before the row is moved. Inside the call below the order of the arguments is not
        // fixed, and the id could be taken from a row already emptied.
        const int key = row.itemId();
        service.topupConfigSet->Add(key, std::move(row));
    }
    void SetConst(int id, std::vector<int> values) {
        service.constvarConfigset->Add(id, Const(id, std::move(values)));
    }
    // Answers the latest confirmation with its own id. The assertion ends this helper when nothing
    // was asked, before confirms.back() could touch an empty list.
    void Ok() {
        ASSERT_TRUE(pendingOk);
        pendingOk(confirms.back().first);
    }
    // Plays the clock by passing delta seconds to every hooked counter. A callback must not remove
    // its own counter here, because erasing the entry would invalidate the loop's iterator.
    void RunCounters(std::uint32_t delta) {
        for (auto& [handle, call] : counters) call(delta);
    }

    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    // Declared before the service, so it is destroyed after it and outlasts any subscription the
    // service holds.
    Core::TopupResultSignal resultSignal;
    VipService service;
    Core::TopupData order;
    bool realNameGate = false, android = false, nostalgic = false, serverFlag1 = false, openTopup = true;
    int payLimit = 1020, realNamePanels = 0, lastCounter = 0;
    std::string channel = "999999";
    std::map<int, std::string> itemNames;
    std::vector<int> payLimitAsked, messages, menus;
    std::vector<std::pair<int, std::string>> confirms;
    std::function<void(int)> pendingOk;
    std::vector<std::vector<std::string>> orders;
    std::vector<std::pair<float, std::function<void()>>> delayed;
    std::map<int, std::function<void(std::uint32_t)>> counters;
};

} // namespace Vek::Module::Vip::Testing
