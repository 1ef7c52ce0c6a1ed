/*
 * Keeps one tree icon in step with its reforce and the shared point model, and answers clicks on
 * it. SetData binds the reforce and subscribes to its level; a level or selection change then runs
 * CheckState, which redraws from current values. A change of points alone does not reach the icon,
 * so its owner has to call CheckState.
 */
#include "items/sealview/ReforceIcon.h"

#include "engine/ui/UIEvents.h"
#include "items/seals/ReforceVO.h"
#include "items/seals/SealManager.h"
#include "items/sealview/ReforceOptView.h"
#include "items/sealview/SealViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Seal {

// Without a next level nothing is locked. Types below 4 compare the points earned with openPoint;
// the others compare total minus left, so 30 in total with 12 left counts as 18 spent, enough for
// an openPoint of 18 but not 20.
bool ReforceIcon::IsLocked(const ReforceVO& vo, const SuccorModel& model) {
    const ReforceConfig* next = vo.nextLevelConfig();
    if (!next) return false;
    if (vo.type < kFirstHType) return model.totPower < next->openPoint();
    return model.totHPower - model.leftHPower < next->openPoint();
}

ReforceIcon::Touch ReforceIcon::TouchOf(const ReforceVO& vo, const SuccorModel& model) {
    // A locked result implies a next row, which is why it can be dereferenced here without another
    // test.
    if (IsLocked(vo, model))
        return {vo.type < kFirstHType ? kNormalLockMessage : kHLockMessage,
                vo.nextLevelConfig()->openPoint()};
    // Within one select type only the chosen reforce may rise.
    if (vo.type != 0 && !vo.isSelected && model.HaSuper(vo.type)) return {kTakenMessage};
    return {0, 0, true};
}

ReforceIcon::~ReforceIcon() { level_.Remove(); }

void ReforceIcon::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void ReforceIcon::OnDestroy() { level_.Remove(); }

void ReforceIcon::SetData(std::shared_ptr<ReforceVO> vo, SealManager* manager) {
    // The subscription points at a signal inside the old reforce, so it must end before vo_ lets
    // go of that object.
    level_.Remove();
    vo_ = std::move(vo);
    manager_ = manager;
    if (!vo_) return;
    Engine::Ref<ReforceIcon> self(this);
    level_ = Engine::Subscription(&vo_->levelChange, vo_->levelChange.AddListener([self](bool) {
        if (auto* icon = self.Get()) icon->CheckState();
    }));
    CheckState();
}

void ReforceIcon::selected(bool value) {
    selected_ = value;
    CheckState();
}

void ReforceIcon::RefreshLevel() {
    Engine::GameObject* self = GetGameObject();
    SealViews::SetLabel(self, "Level", std::to_string(vo_->level()) + "/" + std::to_string(vo_->maxLevel));
    const ReforceConfig* row = vo_->config() ? vo_->config() : vo_->nextLevelConfig();
    if (row) SealViews::SetSprite(self, "Icon", row->assetName());
}

void ReforceIcon::CheckState() {
    if (!vo_ || !manager_ || IsDestroying()) return;
    const SuccorModel& model = manager_->model();
    RefreshLevel();
    isLock_ = IsLocked(*vo_, model);
    Engine::GameObject* self = GetGameObject();
    SealViews::ShowChild(self, "Lock", isLock_);
    // The look uses the icon's own selected_ flag, whereas TouchOf reads isSelected on the
    // reforce. A lock greys the icon whatever the other conditions say.
    const bool normal = !isLock_ && (vo_->title_type == 0 || vo_->title_type == kAlwaysShownTitle ||
                                     selected_ || !model.HaSuper(vo_->type));
    SealViews::SetLook(self, "Icon", normal ? SealViews::Look::Normal : SealViews::Look::Gray);
}

void ReforceIcon::OnClick() {
    if (!vo_ || !manager_) return;
    const Touch touch = TouchOf(*vo_, manager_->model());
    if (!touch.open) {
        Sysmsg::SysmsgManager::Execute(touch.message, Sysmsg::SysmsgManager::Args{touch.points});
        return;
    }
    ReforceOptView::Open(vo_);
}

} // namespace Vek::Module::Seal
