/*
 * Links one running battle with its on-screen controls in both directions. The parts are looked up
 * in Awake and tested for null before use, because a layout may lack some of them. A battle begins
 * with battleVO for its record and InitHeroList for the heads; world is set from outside, and
 * ClearUI drops both pointers, which stops the per-frame work. Update copies unit values into the
 * controls, then LateUpdate acts on pending presses with those copied values. Dialogs arrive
 * through menu manager callbacks, which hold a Ref and ask it again whether the screen still
 * exists.
 */
#include "battle/screen/BattleUIPanelView.h"

#include "battle/core/legion/Legion.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/Troop.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/results/BattleResultView1.h"
#include "battle/screen/BattleAutoPalyerControl.h"
#include "battle/screen/BattleHeadControl.h"
#include "battle/screen/BattleHelperController.h"
#include "battle/screen/BattleMasterSkillCell.h"
#include "battle/screen/BattleMasterSkillControl.h"
#include "battle/screen/BattleUIHeroCell.h"
#include "battle/screen/PopUpTextContainer.h"
#include "battle/screen/SetITemAnimation.h"
#include "battle/screen/StopBattle.h"
#include "battle/view/FullscreenText.h"
#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"

#include <string>

namespace Vek::Module::Battle {

// Both hooks are static, so all instances of the screen share one pair. InitHeroList hands the
// helper whatever Plugged() returns at that moment.
Core::Hook<bool(int)> BattleUIPanelView::guideStepDone{"BattleUIPanelView.guideStepDone"};
Core::Hook<void(int)> BattleUIPanelView::markGuideStep{"BattleUIPanelView.markGuideStep"};

void BattleUIPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    ratText = self->GetComponentAt<Engine::UILabel>(kWavePath);
    battleTimerContainer = self->FindChild(kTimerPath);
    battleTimerLabel = self->GetComponentAt<Engine::UILabel>(kTimerLabelPath);
    exitBtn = self->FindChild(kExitPath);
    copperCount = self->GetComponentAt<Engine::UILabel>(kCopperPath);
    chestCount = self->GetComponentAt<Engine::UILabel>(kChestPath);
    heroHeadControl = self->GetComponentInChildren<BattleHeadControl>(true);
    autoBtn = self->GetComponentInChildren<BattleAutoPalyerControl>(true);
    helper = self->GetComponentInChildren<BattleHelperController>(true);
    flyItemAnimation = self->GetComponentInChildren<SetITemAnimation>(true);
    propText_profab = self->FindChild(kPopTextTemplatePath);
    fullScreenText_profabe = self->FindChild(kFullScreenTextTemplatePath);
    // The sources are hidden before they are copied, so MakeFromTemplate has to switch its copy on
    // itself.
    for (Engine::GameObject* source : {propText_profab, fullScreenText_profabe})
        if (source != nullptr) source->SetActive(false);
    if (propText_profab != nullptr)
        popText = MakeFromTemplate(*propText_profab, kPopTextPath)->GetComponent<PopUpTextContainer>();
    if (fullScreenText_profabe != nullptr) {
        Engine::GameObject* holder = MakeFromTemplate(*fullScreenText_profabe, kFullScreenTextPath);
        fullScreenText = holder->AddComponent<FullscreenText>();
        fullScreenText->darkMask = holder->FindChild(kFullScreenMaskPath);
        if (fullScreenText->darkMask != nullptr) fullScreenText->darkMask->SetActive(false);
        // Entries are pushed in the order of kFullScreenStylePaths: Relief is 0, EnemyRelief is 1.
        // A missing style still takes its place, so the ones after it keep their index. Keep this
        // order in step with the numbers of FullTextStyle, which PlayFullScreenStyle passes on as
        // an int.
        for (const char* path : kFullScreenStylePaths) {
            Engine::GameObject* style = holder->FindChild(path);
            // The templates wait hidden; a text shows a copy.
            if (style != nullptr) style->SetActive(false);
            // A style the template lacks shows nothing and does not keep its waiter waiting.
            fullScreenText->entries.push_back({style, style != nullptr ? kFullScreenTextSeconds : 0.0f});
        }
    }
    if (exitBtn != nullptr)
        Engine::UIEventListener::Get(exitBtn)->onClick = {[this](Engine::GameObject*) { ShowPausePanel(); },
                                                          this, "ShowPausePanel"};
    if (Engine::GameObject* touch = self->FindChild(kScreenTouchPath))
        Engine::UIEventListener::Get(touch)->onClick = {
            [this](Engine::GameObject*) { OnClickScreenCompelet(); }, this, "OnClickScreenCompelet"};
    // The base class wakes last, when the part pointers and click handlers above are already in
    // place.
    Window::Awake();
}

Engine::GameObject* BattleUIPanelView::MakeFromTemplate(const Engine::GameObject& source, const char* name) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* copy = Engine::Object::Instantiate(source, self);
    copy->SetName(name);
    copy->SetActive(true);
    copy->SetLayer(self->Layer());
    // These values are relative to the parent, so the copy lands exactly on the screen's origin;
    // the offset, rotation and scale authored on the template are dropped.
    copy->SetLocalPosition({0.f, 0.f, 0.f});
    copy->SetLocalEulerAngles({0.f, 0.f, 0.f});
    copy->SetLocalScale({1.f, 1.f, 1.f});
    return copy;
}

// The callbacks set here are stored in other components and may run later than this screen lives,
// so they capture a Ref and do nothing once it yields null.
void BattleUIPanelView::Start() {
    Window::Start();
    Engine::Ref<BattleUIPanelView> self(this);
    if (popText != nullptr)
        popText->PopUpSilverAction = [self](int amount) {
            if (BattleUIPanelView* screen = self.Get()) screen->GetCopperAction(amount);
        };
    if (flyItemAnimation != nullptr)
        flyItemAnimation->PopUpBoxAction = [self] {
            if (BattleUIPanelView* screen = self.Get()) screen->GetChestAction();
        };
    // The label text is itself the running total, with no separate counter behind it, so it must
    // hold a number before the first GetCopperAction or GetChestAction.
    if (copperCount != nullptr) copperCount->text("0");
    if (chestCount != nullptr) chestCount->text("0");
    if (autoBtn != nullptr)
        autoBtn->OnClick.AddListener([self] {
            if (BattleUIPanelView* screen = self.Get()) screen->OnClickAutoBtn();
        });
    // A record may have been set before Start; the timer box then keeps the visibility
    // UpDateBattleTimer gave it.
    if (_vo == nullptr && battleTimerContainer != nullptr) battleTimerContainer->SetActive(false);
}

// Callers may wait on the completion, so it also runs when there is no text to show. That covers a
// layout without the template and the time after ExitBattle, which drops fullScreenText.
void BattleUIPanelView::PlayFullScreenStyle(FullTextStyle style, std::function<void()> completion) {
    if (fullScreenText == nullptr) {
        if (completion) completion();
        return;
    }
    // The completion is stored before playing starts, so a text that ends at once, such as an
    // entry of 0 seconds, already finds it.
    fullScreenText->compelet = std::move(completion);
    fullScreenText->PlayFullscreenText(static_cast<int>(style));
}

void BattleUIPanelView::OnClickScreenCompelet() { OnClickScreenEvent.Invoke(); }

// Without a record this is false for every type, so a test written as !Is(...) passes when no
// battle is set.
bool BattleUIPanelView::Is(int type) const { return _vo != nullptr && _vo->battleType == type; }

// Passing null only forgets the record and leaves the controls as they are; ClearUI does the full
// reset. The auto-play switch is initialised only when the record lets it be seen.
void BattleUIPanelView::battleVO(BattleVO* record) {
    _vo = record;
    if (record == nullptr) return;
    if (autoBtn != nullptr) {
        autoBtn->GetGameObject()->SetActive(record->isAutoPlayVisible);
        if (record->isAutoPlayVisible) autoBtn->Initialization(record);
    }
    // A chapter battle keeps the exit button in whatever state it already has; the other types
    // force it on.
    if (exitBtn != nullptr && !Is(kChapterType)) exitBtn->SetActive(true);
    UpDateBattleTimer();
}

void BattleUIPanelView::UpDateBattleTimer() {
    if (_vo == nullptr) return;
    if (battleTimerContainer != nullptr) battleTimerContainer->SetActive(_vo->isShowBattleTimer);
    if (exitBtn == nullptr) return;
    // A missing config counts as type 0, which gives the close picture; a nonzero type gives the
    // fast-forward one. OnOpenPausePanel derives the dialog's type in the same way, so button and
    // dialog agree.
    const int stopType = _vo->config != nullptr ? _vo->config->stopBtnType() : 0;
    if (auto* sprite = exitBtn->GetComponent<Engine::UISprite>())
        sprite->spriteName = stopType != 0 ? kFastForwardSprite : kCloseSprite;
}

void BattleUIPanelView::InitHeroList(const Legion* sideA) {
    if (heroHeadControl == nullptr || sideA == nullptr) return;
    // This points into the record instead of copying, so it is valid only while the record lives.
    // It is set before the heads are built from the heroes.
    heroHeadControl->heroInfos = _vo != nullptr ? &_vo->heroInfosA : nullptr;
    heroHeadControl->InitHeroList(sideA->heroes);
    if (!Is(kChapterType) && !Is(kReplayType) && helper != nullptr)
        helper->SetData(guideStepDone.Plugged(), markGuideStep.Plugged(), heroHeadControl);
}

void BattleUIPanelView::Reinforcements(HeroAI* hero, bool atEnd) {
    if (heroHeadControl != nullptr) heroHeadControl->Reinforcements(hero, atEnd);
}

void BattleUIPanelView::SetHudText(const std::string& name, BattleTextChannel channel,
                                   Engine::Vector3 position, const std::string& text) {
    if (popText != nullptr) popText->SetHudText(name, channel, position, text);
}

void BattleUIPanelView::FlySchedularItem(const std::vector<std::int64_t>& items, Engine::Vector3 position) {
    if (flyItemAnimation != nullptr) flyItemAnimation->PlayFlyItem(items, position);
}

void BattleUIPanelView::FinishFlyAnimation() {
    if (flyItemAnimation != nullptr) flyItemAnimation->FinishAnimation();
}

void BattleUIPanelView::ClearnFlyAnimation() {
    if (flyItemAnimation != nullptr) flyItemAnimation->ClearnAnimation();
}

// Reads the total back from the label and writes the sum: a label of "120" and an amount of 35
// give "155".
void BattleUIPanelView::GetCopperAction(int amount) {
    if (copperCount == nullptr) return;
    copperCount->text(std::to_string(Utils::StringUtils::ToInt32(copperCount->text()) + amount));
}

void BattleUIPanelView::GetChestAction() {
    if (chestCount == nullptr) return;
    chestCount->text(std::to_string(Utils::StringUtils::ToInt32(chestCount->text()) + 1));
}

void BattleUIPanelView::Update() {
    if (_vo == nullptr) return;
    // Outside the BATTLE state the heads are not refreshed and keep the values last copied.
    if (world != nullptr && world->state() == BattleState::BATTLE) UpdateHeroCells();
    if (battleTimerLabel != nullptr) {
        // Clamped before the cast, because a negative int turned unsigned becomes huge: -1 would
        // read as 4294967295 seconds, whereas the clamp shows zero.
        battleTimerLabel->text(
            Utils::TimeToString::ToMMSS(static_cast<std::uint32_t>(std::max(_vo->timeLeft, 0))));
        if (battleTimerContainer != nullptr) battleTimerContainer->SetActive(_vo->timeLeft > 0);
    }
}

// Pairs heads with units by heroId, not by pointer, so a head may hold a different HeroAI object
// from the one fighting. The inner loop does not stop at a match, so the last troop with that id
// wins.
void BattleUIPanelView::UpdateHeroCells() {
    if (world == nullptr || world->legionA == nullptr || heroHeadControl == nullptr) return;
    const Legion& sideA = *world->legionA;
    for (BattleUIHeroCell* head : heroHeadControl->heroCellList) {
        const HeroAI* found = nullptr;
        for (const Troop* troop : sideA.troops)
            if (troop != nullptr && troop->hero != nullptr && head->Heroai() != nullptr &&
                troop->hero->heroId == head->Heroai()->heroId)
                found = troop->hero;
        // With no matching troop the head keeps its previous numbers instead of being zeroed.
        if (found == nullptr) continue;
        head->hpMax = found->hpMax;
        head->hp = found->hp;
        head->mpMax = found->mpMax;
        head->mp = found->mp();
        head->vgMp = found->energy();
        head->vgMpMax = found->energyMax;
    }
    if (BattleMasterSkillControl* lord = heroHeadControl->battleUIMasterSkill) {
        const MasterAI* master = sideA.master;
        // Without a master the gauge reads 100 of 100, that is, full.
        lord->maxMasterMp = master != nullptr ? master->mpMax : 100.0;
        lord->masterMp = master != nullptr ? master->mp() : 100.0;
    }
}

// Runs after Update, so the input tests see the values copied in the same frame. With LogicOnly
// set or no world, no press is handled and the helper is hidden.
void BattleUIPanelView::LateUpdate() {
    if (_vo == nullptr) return;
    const bool shown = !BattleUtility::LogicOnly && world != nullptr;
    const BattleState state = world != nullptr ? world->state() : BattleState::INVALID;
    if (shown && state == BattleState::BATTLE) {
        CheckUserInput();
        UpdateHelperShown(true);
    } else {
        UpdateHelperShown(false);
    }
    // NEXT_LEAVE is let through so that CheckUserMasterInput can close the skill buttons and drop
    // their presses; it casts only in BATTLE.
    if (shown && (state == BattleState::BATTLE || state == BattleState::NEXT_LEAVE)) CheckUserMasterInput();
}

// Chapter and replay battles are skipped here just as InitHeroList gives the helper no data for
// them. The current state is compared first because this runs every frame and SetActive is needed
// only on a change.
void BattleUIPanelView::UpdateHelperShown(bool shown) {
    if (helper == nullptr || Is(kChapterType) || Is(kReplayType)) return;
    if (helper->GetGameObject()->ActiveSelf() != shown) helper->GetGameObject()->SetActive(shown);
}

// Needs a record: _vo is read here without a test, and LateUpdate has already returned if it is
// null.
void BattleUIPanelView::CheckUserInput() {
    if (world == nullptr || world->legionA == nullptr || heroHeadControl == nullptr) return;
    const Legion& sideA = *world->legionA;
    for (BattleUIHeroCell* head : heroHeadControl->heroCellList) {
        if (head->Heroai() == nullptr) continue;
        const auto troop = sideA.troopDic.find(head->Heroai()->heroId);
        if (troop == sideA.troopDic.end()) continue;
        HeroAI* hero = troop->second != nullptr ? troop->second->hero : nullptr;
        head->isLock = hero != nullptr && hero->state() == UnitState::CONTROLLED;
        // Auto-play discards presses, so one made meanwhile does not fire when the player takes
        // control again. The lock flag above is still refreshed.
        if (_vo->bAutoPlay) {
            head->IsClick(false);
            continue;
        }
        // A press on a head whose troop is gone waits for it.
        if (!head->IsClick() || hero == nullptr) continue;
        // A hero that is dead, controlled or already casting gets no cast, and the press is still
        // used up below instead of waiting for a better moment.
        if (hero->state() != UnitState::DIE && hero->state() != UnitState::CONTROLLED && !hero->IsCasting())
            hero->CastDefaultSkill();
        // Tests the head's values from Update, not the hero's current ones, so a gauge changed by
        // the cast just above does not matter. With mpMax 10, a head at 10 passes and one at 9.5
        // does not.
        if (head->hp > 0.0 && head->mp >= head->mpMax) head->CastingSkillSuccess(true);
        head->IsClick(false);
    }
}

void BattleUIPanelView::CheckUserMasterInput() {
    if (world == nullptr || world->legionA == nullptr || heroHeadControl == nullptr) return;
    BattleMasterSkillControl* lord = heroHeadControl->battleUIMasterSkill;
    if (lord == nullptr) return;
    // The list is copied, so the loop and its indices stay valid even if a cast changes the
    // control's own list.
    const std::vector<BattleMasterSkillCell*> cells = lord->skillListCells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        BattleMasterSkillCell* cell = cells[i];
        // Each cell counts as open until the test below closes it, so buttons reopen by themselves
        // in the first frame after auto-play ends.
        cell->isOpenState = true;
        if (world->state() != BattleState::BATTLE || _vo->bAutoPlay) {
            cell->isOpenState = false;
            cell->IsClick(false);
            continue;
        }
        if (!cell->IsClick()) continue;
        MasterAI* master = world->legionA->master;
        // Without a master the press is neither cast nor cleared; it stays pending for a later
        // frame.
        if (master == nullptr) continue;
        // A cast the lord refuses (its gauge already spent this frame) drops the press all the same.
        master->CastMasterSkill(static_cast<int>(i));
        cell->IsClick(false);
    }
}

// Passes the record's flag on as it stands and does not toggle it, so bAutoPlay must already hold
// the new value when the click is reported.
void BattleUIPanelView::OnClickAutoBtn() {
    if (world != nullptr && world->legionA != nullptr && _vo != nullptr)
        world->legionA->SetAutoPlay(_vo->bAutoPlay);
}

// The world is paused before the dialog is requested, so the battle stands still while the window
// opens. stopBattle is filled only in OnOpenPausePanel. ContinueBattle and QuickBattle lift the
// pause with the same kUIPause reason.
void BattleUIPanelView::ShowPausePanel() {
    if (stopBattle.Get() != nullptr) {
        Core::Debugger::LogWarning("Open BattleStopPanel is error ====== stopBattle not is null");
        return;
    }
    Core::Debugger::LogWarning("Open BattleStopPanel ");
    if (world != nullptr) world->GlobalPause(kUIPause);
    if (menuManager == nullptr) return;
    Engine::Ref<BattleUIPanelView> self(this);
    menuManager->OpenMenu(kBattleStopMenuId, [self](UI::Window& window) {
        if (BattleUIPanelView* screen = self.Get()) screen->OnOpenPausePanel(window);
    });
}

void BattleUIPanelView::OnOpenPausePanel(UI::Window& window) {
    auto* dialog = dynamic_cast<StopBattle*>(&window);
    if (dialog == nullptr) return;
    stopBattle = dialog;
    dialog->type = _vo != nullptr && _vo->config != nullptr ? _vo->config->stopBtnType() : 0;
    OnPauseRoll();
    Core::Debugger::LogWarning("Open BattleStopPanel Compelet ====== battleVO.OnPause()");
    Engine::Ref<BattleUIPanelView> self(this);
    dialog->ContinueBattleAction = [self] {
        if (BattleUIPanelView* screen = self.Get()) screen->ContinueBattle();
    };
    dialog->ExitBattleAction = [self] {
        if (BattleUIPanelView* screen = self.Get()) screen->ExitBattle();
    };
    dialog->QuickBattleAction = [self] {
        if (BattleUIPanelView* screen = self.Get()) screen->QuickBattle();
    };
    // Comes last, so the dialog shows itself with its type and its three actions already set.
    dialog->OnEventShow();
}

// Only closes the dialog and forgets it; ContinueBattle resumes the head effects and the world
// afterwards.
void BattleUIPanelView::HidePausePanel() {
    if (stopBattle.Get() == nullptr || _vo == nullptr) return;
    Core::Debugger::LogWarning("Close BattleStopPanel Out ====== battleVO.OnResume()");
    if (menuManager != nullptr) menuManager->CloseMenu(kBattleStopMenuId);
    stopBattle = nullptr;
}

void BattleUIPanelView::ContinueBattle() {
    HidePausePanel();
    OnResumeRoll();
    if (world != nullptr) world->GlobalResume(kUIPause);
}

void BattleUIPanelView::QuickBattle() {
    if (world != nullptr) {
        // This screen's own pause is lifted first, so the quick result does not start under it.
        world->GlobalResume(kUIPause);
        // A positive quicklyFrame in the record wins: 600 gives 600 frames. Zero, a negative value
        // or no record falls back to kQuickFrames, 18000.
        world->QuickResult(_vo != nullptr && _vo->quicklyFrame > 0 ? _vo->quicklyFrame : kQuickFrames);
    }
    if (StopBattle* dialog = stopBattle.Get()) dialog->ClearContents();
    if (menuManager != nullptr) menuManager->CloseMenu(kBattleStopMenuId);
}

void BattleUIPanelView::ExitBattle() {
    if (_vo != nullptr) {
        // Marked before Exit, so whatever Exit sets off already reads the result as cancelled.
        _vo->resultVO.isCancel = true;
        _vo->Exit();
    }
    // A text still showing is left to end by itself; the screen shows no further one.
    fullScreenText = nullptr;
    if (menuManager != nullptr) menuManager->CloseMenu(kBattleStopMenuId);
}

void BattleUIPanelView::OnPauseRoll() {
    if (heroHeadControl != nullptr) heroHeadControl->OnPauseRoll();
}

void BattleUIPanelView::OnResumeRoll() {
    if (heroHeadControl != nullptr) heroHeadControl->OnResumeRoll();
}

void BattleUIPanelView::_CoShowResultPanel() {
    // A delayed call rather than a routine: the window may be hidden while the battle ends.
    Engine::Ref<BattleUIPanelView> self(this);
    // The delay is fixed when the call is made: 0.5 seconds for a battle played to its end, none
    // for a quick result or without a record.
    const float delay = _vo != nullptr && !_vo->isQuickResult ? kResultDelay : 0.f;
    Core::CallUtil::Instance().SetTimeOut(
        [self] {
            if (BattleUIPanelView* screen = self.Get()) screen->OpenResultPanel();
        },
        delay);
}

void BattleUIPanelView::OpenResultPanel() {
    if (menuManager == nullptr) {
        // No window manager: the battle leaves as the result window would on closing.
        if (_vo != nullptr) _vo->Exit();
        return;
    }
    Engine::Ref<BattleUIPanelView> self(this);
    menuManager->OpenMenu(kBattleResultMenuId, [self](UI::Window& window) {
        if (BattleUIPanelView* screen = self.Get()) screen->OnOpenResultPanel(window);
    });
}

void BattleUIPanelView::OnOpenResultPanel(UI::Window& window) {
    auto* result = dynamic_cast<BattleResultView1*>(&window);
    // The window may open after ClearUI has dropped the record, and then there is no result to
    // fill in.
    if (result == nullptr || _vo == nullptr) return;
    result->battleSchedular = world;
    result->NewCreatUIText(*_vo);
}

void BattleUIPanelView::ClearUI() {
    // The dialog may stay alive for a while after this, and the screen itself lives on, so the Ref
    // in its actions would still resolve. Emptying them keeps a late press from acting on the next
    // battle.
    if (StopBattle* dialog = stopBattle.Get()) {
        dialog->QuickBattleAction = nullptr;
        dialog->ContinueBattleAction = nullptr;
        dialog->ExitBattleAction = nullptr;
    }
    stopBattle = nullptr;
    // The counters add to the text of their labels, so without this reset the next battle would
    // count on from this one's totals.
    if (copperCount != nullptr) copperCount->text("0");
    if (chestCount != nullptr) chestCount->text("0");
    if (heroHeadControl != nullptr) {
        heroHeadControl->ClearFinish();
        if (heroHeadControl->battleUIMasterSkill != nullptr) heroHeadControl->battleUIMasterSkill->Clear();
    }
    if (menuManager != nullptr) menuManager->CloseMenu(kBattleStopMenuId);
    ClearnFlyAnimation();
    // With both pointers null, Update and LateUpdate return at once until the next record is set.
    world = nullptr;
    _vo = nullptr;
    // battleVO leaves this button alone for chapter battles, so the state set here is the one such
    // a battle starts with.
    if (exitBtn != nullptr) exitBtn->SetActive(true);
    Core::Debugger::Log("BattleUIPanelView released!");
}

} // namespace Vek::Module::Battle
