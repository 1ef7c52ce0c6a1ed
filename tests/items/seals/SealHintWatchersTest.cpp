/*
 * Checks the hints that tell when a seal can rise a star or awaken. A hint depends on the stones
 * held, the account level and the seal's own attributes, and the tests change one of these at a
 * time and send its notice. They then compare two ways of learning the result: asking isHit, and
 * the changes reported through onChange. The fixture connects the item factory and the level
 * signal in its constructor, before a test makes a watcher.
 */
#include "items/core/ItemModel.h"
#include "items/seals/SealHintWatchers.h"
#include "player/account/UserSignals.h"
#include "tests/items/seals/SealTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal::Testing {
namespace {

class SealHintWatchersTest : public SealFixture {
protected:
    SealHintWatchersTest() {
        items.factory = &factory;
        manager.userLevelChange = levelSignal;
    }
    // The count is set before the notice goes out, so listeners read the new number. A failed
    // ASSERT_NE leaves only this helper, and the calling test goes on.
    void HoldStones(int count) {
        const auto stone = items.GetItemOrMake(static_cast<int>(kSealStone));
        ASSERT_NE(stone, nullptr);
        stone->SetCount(count);
        stone->NotifyChange();
    }
    // The old level is read before it is overwritten, and the new one is stored before the
    // dispatch, so a listener that reads the account sees the same level as the signal carries.
    void LevelTo(int level) {
        const int before = static_cast<int>(userData->Account.level);
        userData->Account.level = level;
        levelSignal->Dispatch(before, level);
    }
    Watcher::WatcherAction Ignore() {
        return [](bool, int) {};
    }

    std::shared_ptr<Core::UserLevelChangeSignal> levelSignal =
        std::make_shared<Core::UserLevelChangeSignal>();
    Inventory::ItemModel items;
    std::vector<bool> told;
};

TEST_F(SealHintWatchersTest, TheRiseHintNeedsTheNextStarsStonesAndLevelAndARisableSeal) {
    // The red seal's star 3 asks for 2 stones, account level 30 and the slot at level 3.
    userData->Account.level = 30;
    const auto seal = Seal(kRed, 2, 3);
    SealUpgradesWatcher watcher(seal, &manager, items, Ignore());
    watcher.onChange = [this](bool hit) { told.push_back(hit); };
    EXPECT_FALSE(watcher.isHit()) << "no stones yet";
    HoldStones(2);
    EXPECT_TRUE(watcher.isHit());
    LevelTo(29);
    EXPECT_FALSE(watcher.isHit()) << "the level fell below the star's";
    LevelTo(30);
    seal->ApplyAttrs({2, 2, 0});
    EXPECT_FALSE(watcher.isHit()) << "the slot fell below the next star's level";
    // One entry for each change: stones arrive (true), level 29 (false), level 30 again (true),
    // slot level 2 (false).
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));

    watcher.clear();
    // These attributes would meet every condition again, so silence here comes from the clearing
    // alone.
    seal->ApplyAttrs({2, 3, 0});
    EXPECT_EQ(told.size(), 4u) << "a cleared watcher no longer follows its seal";
    EXPECT_FALSE(watcher.isHit());
}

TEST_F(SealHintWatchersTest, TheRiseHintFollowsTheSealItWasResetTo) {
    userData->Account.level = 30;
    HoldStones(2);
    SealUpgradesWatcher watcher(Seal(kRed, 2, 2), &manager, items, Ignore());
    EXPECT_FALSE(watcher.isHit());
    // Same stars and stones, but the slot is at 3 instead of 2, which is what star 3 asks for.
    watcher.ResetSeal(Seal(kRed, 2, 3), &manager);
    EXPECT_TRUE(watcher.isHit());
    watcher.ResetSeal(Seal(kRed, 5, 9), &manager);
    EXPECT_FALSE(watcher.isHit()) << "a full seal has no next star";
}

TEST_F(SealHintWatchersTest, OnlyAResetAwakeningHintWaitsForTheAccountLevel) {
    // The orange seal awakens with 5 stones from account level 60 (constant 547).
    userData->Account.level = 50;
    HoldStones(5);
    const auto seal = Seal(kOrange, 5, 6);
    SealWeakUpWatcher made(seal, &manager, items, Ignore());
    made.onChange = [this](bool hit) { told.push_back(hit); };
    // This watcher starts without a seal and gets it through ResetSeal; that route is the one
    // difference from `made`.
    SealWeakUpWatcher reset(nullptr, &manager, items, Ignore());
    reset.ResetSeal(seal, &manager);
    std::vector<bool> resetTold;
    reset.onChange = [&resetTold](bool hit) { resetTold.push_back(hit); };
    EXPECT_FALSE(made.isHit());
    EXPECT_FALSE(reset.isHit());

    LevelTo(60);
    EXPECT_TRUE(told.empty()) << "the watcher made for a seal does not follow the level";
    EXPECT_EQ(resetTold, (std::vector<bool>{true}));
    EXPECT_TRUE(made.isHit()) << "asked, it answers from the level";
    HoldStones(4);
    // The first report of `made` is a false: its turn to a hit at level 60 went unreported.
    EXPECT_EQ(told, (std::vector<bool>{false}));
    EXPECT_FALSE(reset.isHit());
}

TEST_F(SealHintWatchersTest, ASealWithoutAnAwakeningRowNeverHints) {
    userData->Account.level = 99;
    // The awakening table has a single row, from kOrange to kRed, so neither red nor violet finds
    // one, even at level 99.
    SealWeakUpWatcher watcher(Seal(kRed, 5, 6), &manager, items, Ignore());
    EXPECT_FALSE(watcher.isHit());
    watcher.ResetSeal(Seal(kViolet, 5, 6), &manager);
    EXPECT_FALSE(watcher.isHit());
}

} // namespace
} // namespace Vek::Module::Seal::Testing
