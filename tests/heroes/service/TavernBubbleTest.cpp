// The tavern's home-city bubble: shown while the tavern is unlocked and a recruit token
// is held, or once the campaign opened the free gold recruit whose countdown ran out;
// it follows the token stack from the game start on.

#include "heroes/service/TavernBubble.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "widgets/icons/ItemModel.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero {
namespace {

// SetCount stores the number before it raises OnItemChange, so a listener that reads Count()
// during the event gets the new value.
class Tokens final : public CommonUI::Item {
public:
    std::uint32_t Key() const override { return 501; }
    std::string AssetName() const override { return {}; }
    int Color() const override { return 0; }
    std::int64_t Count() const override { return count_; }
    void SetCount(std::int64_t count) override {
        count_ = count;
        OnItemChange.Invoke();
    }
    std::optional<int> IconStyle() const override { return std::nullopt; }

private:
    std::int64_t count_ = 0;
};

class TavernBubbleTest : public ::testing::Test {
protected:
    TavernBubbleTest() {
        // Every id yields the same shared stack, so a SetCount in a test reaches the very object
        // that the bubble watches.
        tavern->ports.ownItem = [this](int) { return tokens; };
        bubble.tavern = tavern;
        // The flags are read through this at call time, so a test can flip them after the ports
        // are wired.
        bubble.ports.menuUnlocked = [this](int menu) {
            return menu == TavernBubble::kTavernMenu && unlocked;
        };
        bubble.ports.dungeonLevelPassed = [this](int level) { return level == 2004 && campaignPassed; };
        // Each call becomes one "structure/menu:asset" entry, so a call without an icon still
        // counts as an entry. The last argument is not recorded.
        bubble.ports.setStructureBubble = [this](int structure, int menu, const std::string& asset, int) {
            shown.push_back(std::to_string(structure) + "/" + std::to_string(menu) + ":" + asset);
        };
    }

    std::shared_ptr<Tokens> tokens = std::make_shared<Tokens>();
    std::shared_ptr<HeroGrogshopModel> tavern = std::make_shared<HeroGrogshopModel>();
    TavernBubble bubble;
    bool unlocked = true, campaignPassed = false;
    std::vector<std::string> shown;
};

TEST_F(TavernBubbleTest, TokensOrAnExpiredFreeRecruitShowTheBubbleOnlyWhileTheTavernIsOpen) {
    const struct {
        bool unlocked, passed;
        std::int64_t tokens;
        std::vector<std::string> shown;
    } cases[] = {
        {true, false, 2, {"10/37:T_ImperialCity_BubbleIcon6"}},
        {true, false, 0, {"10/37:"}},
        {true, true, 0, {"10/37:T_ImperialCity_BubbleIcon6"}},
        {false, true, 2, {}},
    };
    for (const auto& c : cases) {
        unlocked = c.unlocked;
        campaignPassed = c.passed;
        shown.clear();
        // The count comes in as the argument, while the fixture's own stack stays at 0. Without
        // tokens or a free recruit the port is still called, with no icon name; with the tavern
        // locked it is not called at all.
        bubble.updateBubble(c.tokens);
        EXPECT_EQ(shown, c.shown) << c.unlocked << c.passed << c.tokens;
    }
}

TEST_F(TavernBubbleTest, TheWatchedStackAndTheCountdownRecomputeIt) {
    // Starting the watch draws nothing by itself. The two entries expected below come from
    // SetCount(3) and from the countdown reaching 0.
    bubble.checkBubble();
    tokens->SetCount(3);
    tavern->timeChange.Dispatch(5);
    tavern->timeChange.Dispatch(0);
    EXPECT_EQ(shown, (std::vector<std::string>{"10/37:T_ImperialCity_BubbleIcon6",
                                               "10/37:T_ImperialCity_BubbleIcon6"}))
        << "a running countdown recomputes nothing";
    bubble.Stop();
    tokens->SetCount(0);
    EXPECT_EQ(shown.size(), 2u) << "stopped";
    tavern.reset();
    bubble.checkBubble();
    // After the reset, checkBubble and this call together add exactly one entry, bringing the
    // total from 2 to 3.
    bubble.itemChangeFun();
    EXPECT_EQ(shown.size(), 3u) << "without its tavern the bubble still reads the count (none)";
}

} // namespace
} // namespace Vek::Module::Hero
