/*
 * Shows and hides one guide object in answer to two events of the hero heads. SetData hooks the
 * heads; a full gauge then leads to ShowBattleHelper and a cast to HideBattleHelper, each through
 * a variant for long or short rows that picks the step number. showIndex links the two: it holds
 * the step now hinted, or 0 for none, and only a cast matching it marks a step as done.
 */
#include "battle/screen/BattleHelperController.h"

#include "battle/screen/BattleHeadControl.h"
#include "battle/screen/BattleUIHeroCell.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace Vek::Module::Battle {

void BattleHelperController::Awake() {
    guide_ = GetGameObject()->FindChild(kGuidePath);
    if (guide_ != nullptr) guide_->SetActive(false);
}

// Call this after the row is built: it hooks the heads present in the list at that moment. Calling
// it again first drops the earlier listeners, so no head reports twice. Without heads only the two
// ports are set.
void BattleHelperController::SetData(std::function<bool(int)> done, std::function<void(int)> mark,
                                     BattleHeadControl* heads) {
    Detach();
    stepDone = std::move(done);
    markStep = std::move(mark);
    if (heads == nullptr) return;
    const std::vector<BattleUIHeroCell*>& cells = heads->heroCellList;
    // A short row hints every head, one step on from its index; a long one the middle three.
    const bool small = cells.size() < 4;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With three heads, indexes 0 to 2 are all hooked. With five, only 1, 2 and 3 are, and the
        // outer two never raise a hint.
        if (!small && (i < 1 || i > 3)) continue;
        BattleUIHeroCell* head = cells[i];
        // small is captured by value, so a head keeps the numbering chosen here even if the row
        // grows later. The ids are stored with the head because Detach needs them to remove the
        // listeners.
        const Engine::ListenerId full =
            head->MpFullAction.AddListener([this, small](int index, BattleUIHeroCell* cell) {
                if (small)
                    MpFullActionSmall(index, cell);
                else
                    MpFullAction(index, cell);
            });
        const Engine::ListenerId cast = head->CastingSkillAction.AddListener(
            [this, small](int index, BattleUIHeroCell* cell, bool success) {
                if (small)
                    CastingSkillActionSmall(index, cell, success);
                else
                    CastingSkillAction(index, cell, success);
            });
        hooked_.push_back({head, full, cast});
    }
}

void BattleHelperController::MpFullAction(int index, BattleUIHeroCell* head) {
    Core::Debugger::Log("Show BattleHelpController MpFullAction index = " + std::to_string(index));
    ShowBattleHelper(head, index);
}

// Index 0 becomes step 1, which keeps it apart from the 0 in showIndex that means no hint.
void BattleHelperController::MpFullActionSmall(int index, BattleUIHeroCell* head) {
    Core::Debugger::Log("Show BattleHelpController MpFullAction Small index = " + std::to_string(index + 1) +
                        " arg1 = " + std::to_string(index));
    ShowBattleHelper(head, index + 1);
}

void BattleHelperController::CastingSkillAction(int index, BattleUIHeroCell* head, bool success) {
    Core::Debugger::Log("Hide BattleHelpController CastingSkillAction index = " + std::to_string(index) +
                        "  bool = " + (success ? "True" : "False"));
    HideBattleHelper(head, index, success);
}

// Must shift the index exactly as MpFullActionSmall does, or the cast would not match the hinted
// step.
void BattleHelperController::CastingSkillActionSmall(int index, BattleUIHeroCell* head, bool success) {
    Core::Debugger::Log(
        "Hide BattleHelpController CastingSkillAction Small index = " + std::to_string(index + 1) +
        " arg1 = " + std::to_string(index) + "  bool = " + (success ? "True" : "False"));
    HideBattleHelper(head, index + 1, success);
}

// A step already done changes nothing, not even a hint that is showing. Otherwise the latest full
// gauge takes over the single guide. Only x moves: a head at -200 puts the guide at -135.
void BattleHelperController::ShowBattleHelper(BattleUIHeroCell* head, int step) {
    if (stepDone && stepDone(step)) return;
    showIndex = step;
    if (guide_ == nullptr || head == nullptr) return;
    Engine::Vector3 at = guide_->LocalPosition();
    at.x = head->GetGameObject()->LocalPosition().x + kHintOffsetX;
    guide_->SetLocalPosition(at);
    if (!guide_->ActiveSelf()) guide_->SetActive(true);
}

// A cast from any hooked head takes the hint away, even a failed one. With step 2 hinted, a cast
// for step 3 hides the guide but marks nothing, so step 2 can be hinted again.
void BattleHelperController::HideBattleHelper(BattleUIHeroCell*, int step, bool success) {
    if (step == showIndex && success && markStep) markStep(step);
    showIndex = 0;
    if (guide_ != nullptr && guide_->ActiveSelf()) guide_->SetActive(false);
}

// The listeners capture this controller, so they must be gone before it is destroyed. A head whose
// reference now reads null is skipped.
void BattleHelperController::Detach() {
    for (const Hooked& hooked : hooked_) {
        BattleUIHeroCell* head = hooked.head.Get();
        if (head == nullptr) continue;
        head->MpFullAction.RemoveListener(hooked.full);
        head->CastingSkillAction.RemoveListener(hooked.cast);
    }
    hooked_.clear();
}

} // namespace Vek::Module::Battle
