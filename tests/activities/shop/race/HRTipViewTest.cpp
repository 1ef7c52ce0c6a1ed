// The tip window of a horse: the stake buttons while betting is open and fewer than three
// bets are held (whatever the race's bet count), the stake taken once the lane has a bet,
// and the closing texts otherwise.

#include "activities/shop/race/HRTipView.h"
#include "activities/shop/race/HorseRacingService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::HorseRacing;
using Engine::GameObject;

namespace {

// Builds the window's labels and buttons by hand, writes the phase and the bets straight into the
// service's model, and reads which parts setData() leaves active. The horse shown stays on lane 2
// throughout. One window serves every case in turn, so setData() must also hide what the case
// before it had shown.
class HRTipViewTest : public ::testing::Test {
protected:
    HRTipViewTest() {
        scene.MakeActive();
        GameObject* root = GameObject::Create("HRTipView");
        for (const char* part : {"Name", "Desc", "BetCount", "smallBetMoney", "bigBetMoney", "TipLabel",
                                 "smallBetLable", "bigBetLable"})
            GameObject::Create(part, root)->AddComponent<Engine::UILabel>();
        GameObject* buttons = GameObject::Create("buttonParent", root);
        GameObject::Create("Small", buttons);
        GameObject::Create("Big", buttons);
        view = root->AddComponent<HRTipView>();
        view->service = &service;
        horse.roadId = 2;
    }
    // The child found is used unchecked, so the path must name one built in the constructor. The
    // answer is the object's own active flag.
    bool Shown(const char* path) { return view->GetGameObject()->FindChild(path)->ActiveSelf(); }

    Engine::Scene scene;
    HorseRacingService service;
    HRTipView* view = nullptr;
    HorseRaceVO horse;
};

TEST_F(HRTipViewTest, TheStakesShowByPhaseBetsHeldAndTheLanesOwnBet) {
    HRModel& model = service.Model();
    struct Case {
        const char* what;
        int status;
        std::vector<HRBetVO> mine;
        bool buttons, small, big, tip;
    };
    // A bet reads type, lane, count: {1, 2, 1} is a big stake on lane 2, while {0, 3, 1} is a
    // small one on lane 3 and so counts as elsewhere.
    const std::vector<Case> cases{
        {"betting, two bets elsewhere", 1, {{0, 0, 1}, {0, 1, 1}}, true, false, false, false},
        {"betting, a big stake on this lane", 1, {{1, 2, 1}}, false, false, true, false},
        {"betting, three bets elsewhere", 1, {{0, 0, 1}, {0, 1, 1}, {0, 3, 1}}, false, false, false, true},
        {"the race runs, a small stake on this lane", 2, {{0, 2, 1}}, false, true, false, false},
        {"the race runs, no bet", 2, {}, false, false, false, true},
    };
    for (const Case& c : cases) {
        model.status = c.status;
        model.myBetVos = c.mine;
        // Seven bets on the lane are more than the limit of three, yet the first case still
        // expects the buttons: only the player's own bets count towards it.
        model.betVOs = {{0, 2, 7}};
        // No frame runs before the checks, so setData() has to apply everything at once.
        view->setData(horse);
        EXPECT_EQ(Shown("buttonParent"), c.buttons) << c.what;
        EXPECT_EQ(Shown("smallBetLable"), c.small) << c.what;
        EXPECT_EQ(Shown("bigBetLable"), c.big) << c.what;
        EXPECT_EQ(Shown("TipLabel"), c.tip) << c.what;
        EXPECT_EQ(view->betNum, 7) << c.what;
    }
}

} // namespace
