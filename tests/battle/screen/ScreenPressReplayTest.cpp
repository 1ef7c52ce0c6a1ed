// The screen's presses are battle input like any other: the lord's story fought shown
// under the battle screen, auto-play off, heads and a lord button pressed and turned into
// casts by the screen's after-frame input, its casts saved as the battle's replay; the
// same battle run headless with that replay gives the same digest at every step (the
// shown step's state read after the frame's presses, where the replay lands them), the
// same result and the same stars.

#include "../core/scene/BattleRun.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/record/BattleReplayVO.h"
#include "battle/screen/BattleHeadControl.h"
#include "battle/screen/BattleMasterSkillCell.h"
#include "battle/screen/BattleMasterSkillControl.h"
#include "battle/screen/BattleUIHeroCell.h"
#include "battle/screen/BattleUIPanelView.h"
#include "engine/ui/UISprite.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Engine::GameObject;

// The parts of the battle screen the presses go through: the head row with its head
// template and the lord's panel with its button template.
BattleUIPanelView* BuildPressScreen(BattleMasterSkillControl*& lordPanel) {
    GameObject* ui = GameObject::Create("BattleUI");
    GameObject* row = GameObject::Create("HeadRow", ui);
    GameObject::Create(BattleHeadControl::kContainerPath, row);
    GameObject* head = GameObject::Create(BattleHeadControl::kTemplatePath, row);
    head->AddComponent<Engine::UISprite>()->width(130);
    GameObject::Create(BattleUIHeroCell::kTrianglePath, head);
    GameObject::Create(BattleUIHeroCell::kHpPath, head)->AddComponent<Engine::UISprite>()->width(110);
    GameObject::Create(BattleUIHeroCell::kDropPath, head);
    head->AddComponent<BattleUIHeroCell>();
    GameObject* lord = GameObject::Create("Master", row);
    GameObject* panel = GameObject::Create(BattleMasterSkillControl::kPanelPath, lord);
    GameObject* button = GameObject::Create("SkillTemplate", panel);
    GameObject::Create(BattleMasterSkillCell::kGlowPath, button);
    button->AddComponent<BattleMasterSkillCell>();
    lordPanel = lord->AddComponent<BattleMasterSkillControl>();
    row->AddComponent<BattleHeadControl>();
    return ui->AddComponent<BattleUIPanelView>();
}

TEST(ScreenPressReplayTest, PressesThroughTheScreenAreReplayedHeadlessAsTheSameBattle) {
    constexpr std::int32_t kSeed = 31;
    Core::Testing::LogCapture log;
    std::vector<std::uint64_t> shownDigests;
    std::shared_ptr<BattleReplayVO> replay;
    bool shownWin = false;
    int shownStar = 0;
    int headPresses = 0;
    int lordPresses = 0;
    {
        auto presenter = std::make_shared<RecordingPresenter>();
        presenter->holdFrames = 3;
        BattlePresenter::Use(presenter);
        Testing::BattleRun run({.fixture = Testing::kDemoLordsStory,
                                .seed = kSeed,
                                .logicOnly = false,
                                .autoPlayA = false,
                                .saveReplay = true});
        run.vo.bAutoPlay = false;
        BattleMasterSkillControl* lordPanel = nullptr;
        BattleUIPanelView* screen = BuildPressScreen(lordPanel);
        screen->world = run.world;
        screen->battleVO(&run.vo);
        bool listed = false;
        std::size_t steppedBefore = 0;
        for (int frame = 0; run.ends == 0 && frame < 12000; ++frame) {
            presenter->Tick();
            run.world->Frame();
            if (run.world->state() != BattleState::BATTLE || run.world->legionA == nullptr) {
                steppedBefore = run.digests.size();
                continue;
            }
            if (!listed) {
                screen->InitHeroList(run.world->legionA);
                MasterAI* lord = run.world->legionA->master;
                ASSERT_NE(lord, nullptr);
                lordPanel->InitSkillDataList(lord->masterSkills, &run.vo, lord, 0);
                listed = true;
            }
            // The screen mirrors the battle, the player presses, the screen casts after the frame.
            const double lordGauge = lordPanel->masterMp;
            screen->UpdateHeroCells();
            if (lordPanel->masterMp != lordGauge) lordPanel->ChangeMasterMp();
            if (frame % 90 == 0)
                for (BattleUIHeroCell* head : screen->heroHeadControl->heroCellList)
                    if (head->hp > 0.0 && head->mp >= head->mpMax) {
                        head->OnClick();
                        ++headPresses;
                        break;
                    }
            // The first button whose skill is still unused takes the press.
            if (lordPanel->PanelShown())
                for (BattleMasterSkillCell* button : lordPanel->skillListCells) {
                    button->OnClick();
                    if (button->IsClick()) {
                        ++lordPresses;
                        break;
                    }
                }
            const std::size_t stepped = run.digests.size();
            screen->CheckUserInput();
            screen->CheckUserMasterInput();
            // A replay lands a press within the step it was made after, so the step's state is
            // read with this frame's presses in it.
            if (stepped > 0 && stepped == steppedBefore + 1) run.digests.back() = BattleDigest::Compute();
            steppedBefore = stepped;
        }
        EXPECT_EQ(run.ends, 1) << "the shown battle ends";
        shownDigests = run.digests;
        replay = run.vo.replayVO;
        shownWin = run.vo.resultVO.isWin;
        shownStar = run.vo.resultVO.star;
        BattlePresenter::Use(nullptr);
    }
    EXPECT_GT(headPresses, 0);
    EXPECT_GT(lordPresses, 0);
    EXPECT_GT(log.Count("Lord of side 0 casts master skill"), 0) << "a lord button cast";
    ASSERT_TRUE(replay);
    EXPECT_FALSE(replay->steps.empty()) << "the presses were recorded";

    Testing::BattleRun headless({.fixture = Testing::kDemoLordsStory,
                                 .seed = kSeed,
                                 .autoPlayA = false,
                                 .autoPlayB = false,
                                 .replay = replay});
    for (int frame = 0; headless.ends == 0 && frame < 12000; ++frame) headless.world->Frame();
    EXPECT_EQ(headless.ends, 1) << "the headless battle ends";
    for (std::size_t i = 0; i < std::min(shownDigests.size(), headless.digests.size()); ++i)
        ASSERT_EQ(headless.digests[i], shownDigests[i]) << "step " << i;
    EXPECT_EQ(headless.digests.size(), shownDigests.size());
    EXPECT_EQ(headless.vo.resultVO.isWin, shownWin);
    EXPECT_EQ(headless.vo.resultVO.star, shownStar);
}

} // namespace
} // namespace Vek::Module::Battle
