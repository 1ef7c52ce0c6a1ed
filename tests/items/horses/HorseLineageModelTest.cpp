// The lineage model: the free inheritances from the farm info and the farm change push,
// the material entry by number, the home-city entry by lord level, and the inheritance
// reply, where only codes 0 and 1 carry the new horse.

#include "items/horses/HorseLineageModel.h"
#include "items/horses/HorseSignals.h"
#include "proto/C_Horse_Inherit_0x508.h"
#include "proto/S_Horse_InfoChg_0x509.h"
#include "proto/S_Horse_Info_0x500.h"
#include "proto/S_Horse_Inherit_0x508.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

// The model is initialized in the constructor while the level is 10, so each test starts with the
// lineage entry already hidden.
class HorseLineageModelTest : public HorseFixture {
protected:
    HorseLineageModelTest() {
        lineage.packetManager = &pm;
        lineage.factory = &factory;
        lineage.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        // The level is read at each call, so a test can raise it and ask the model to decide
        // again.
        lineage.accountLevel = [this] { return level; };
        lineage.addStructureHideMenu = [this](int menu) { hidden.push_back(menu); };
        lineage.removeStructureHideMenu = [this](int menu) { shown.push_back(menu); };
        lineage.Initialize();
        // The signals are static and the listeners capture this, so both ids are kept for removal
        // in the destructor.
        results_ = HorseAwakeSignal::horseLineageSuccessSignal.AddListener(
            [this](const std::shared_ptr<HorseItem>& horse, std::uint32_t uid) {
                outcomes.push_back({horse, uid});
            });
        refreshes_ = HorseAwakeSignal::HLFreeRefreshSignal.AddListener([this] { ++refreshes; });
    }
    // Runs before the base fixture is torn down, so the model cleans up while the packet manager
    // and factory still exist.
    ~HorseLineageModelTest() override {
        HorseAwakeSignal::horseLineageSuccessSignal.RemoveListener(results_);
        HorseAwakeSignal::HLFreeRefreshSignal.RemoveListener(refreshes_);
        lineage.Cleanup();
    }

    // Sends the reply through the packet manager, which also checks that the model registered its
    // handler. The target uid is always 77.
    void Inherit(std::uint32_t result, std::uint32_t itemIdTo) {
        PB::S_Horse_Inherit_0x508 reply;
        reply.result = result;
        reply.uidTo = 77;
        reply.itemIdTo = itemIdTo;
        Deliver(std::move(reply));
    }

    HorseLineageModel lineage;
    int level = 10;
    std::vector<int> sysmsgs, hidden, shown;
    std::vector<std::pair<std::shared_ptr<HorseItem>, std::uint32_t>> outcomes;
    int refreshes = 0;

private:
    Engine::ListenerId results_ = 0, refreshes_ = 0;
};

// Codes 2 to 5 are refusals, and of these 5 has no message. Any other tested code, including 6 and
// 9, delivers a horse built from the replied item id.
TEST_F(HorseLineageModelTest, EveryCodeButTheFourRefusalsCarriesTheHorse) {
    struct Case {
        std::uint32_t result;
        int message; // 0: none
        bool horse;
    } cases[] = {{0, 0, true},     {1, 0, true},  {2, 1037, false}, {3, 1035, false},
                 {4, 1036, false}, {5, 0, false}, {6, 0, true},     {9, 0, true}};
    for (const Case& c : cases) {
        sysmsgs.clear();
        outcomes.clear();
        Inherit(c.result, kAwakened);
        // ASSERT guards the indexing below, and a refusal must still raise the signal, with a null
        // horse.
        ASSERT_EQ(outcomes.size(), 1u) << c.result << ": the window hears of every reply once";
        EXPECT_EQ(outcomes[0].first != nullptr, c.horse) << c.result;
        if (c.horse) {
            EXPECT_EQ(outcomes[0].first->ItemId(), static_cast<std::uint32_t>(kAwakened));
            EXPECT_EQ(outcomes[0].second, 77u);
        }
        EXPECT_EQ(sysmsgs, c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.result;
    }
}

// The item id belongs to a soul, so what the factory makes is not a horse. A success code then
// reports null just as a refusal does.
TEST_F(HorseLineageModelTest, ASuccessWhoseItemIsNoHorseFailsTheInheritance) {
    Inherit(1, kSoulA);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].first, nullptr);
}

// The seven numbers of constant 1294 form three pairs, and 99 has no partner. Numbers count from
// 1: 1 gives the first pair, 7 is held at the third, and 0 gives nothing.
TEST_F(HorseLineageModelTest, TheMaterialTableReadsPairsAndClampsTheNumberToItsEnd) {
    using M = HorseLineageModel::Material;
    EXPECT_EQ(lineage.hlItemList, (std::vector<M>{{11, 1}, {12, 2}, {13, 3}}))
        << "the odd last number is dropped";
    EXPECT_EQ(lineage.GetMaterialItem(0), std::nullopt);
    EXPECT_EQ(lineage.GetMaterialItem(1), (M{11, 1}));
    EXPECT_EQ(lineage.GetMaterialItem(3), (M{13, 3}));
    EXPECT_EQ(lineage.GetMaterialItem(7), (M{13, 3}));
    lineage.hlItemList.clear();
    // An empty table has no last entry to fall back on, so it must be caught before the clamp.
    EXPECT_EQ(lineage.GetMaterialItem(1), std::nullopt);
}

// The count in the push is optional, and absent differs from zero. An empty push changes nothing
// and raises no refresh, while an explicit 0 overwrites the 3 and refreshes.
TEST_F(HorseLineageModelTest, TheFreeCountFollowsTheFarmInfoAndThePushThatCarriesIt) {
    PB::S_Horse_Info_0x500 info;
    info.inheritCnt = 3;
    lineage.HorseFarmInfo(info);
    EXPECT_EQ(lineage.hlFreeCount, 3);
    EXPECT_EQ(refreshes, 1);
    Deliver(PB::S_Horse_InfoChg_0x509{});
    EXPECT_EQ(lineage.hlFreeCount, 3) << "a push without the count leaves it";
    EXPECT_EQ(refreshes, 1);
    PB::S_Horse_InfoChg_0x509 change;
    change.inheritCnt(0);
    Deliver(std::move(change));
    EXPECT_EQ(lineage.hlFreeCount, 0);
    EXPECT_EQ(refreshes, 2);
}

// Constant 1295 sets the unlock level to 20, and the bound is inclusive: level 20 already shows
// the entry.
TEST_F(HorseLineageModelTest, TheLineageEntryHidesBelowTheUnlockLevel) {
    EXPECT_EQ(hidden, std::vector<int>{701}) << "lord level 10 is below 20";
    level = 20;
    lineage.InitializeShowMenuIcon();
    EXPECT_EQ(shown, std::vector<int>{701});
}

TEST_F(HorseLineageModelTest, TheRequestNamesTheSourceAndTheTarget) {
    lineage.SendLineage(5, 6);
    const auto sent = Sent<PB::C_Horse_Inherit_0x508>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->uidFrom, 5u);
    EXPECT_EQ(sent[0]->uidTo, 6u);
}

} // namespace
} // namespace Vek::Module::Horse::Testing
