/*
 * Shows one H reforce and answers clicks on it, using the lock rule of ReforceIcon but not its
 * select type check, so a click leads either to the lock message or to the reforce window. SetData
 * binds the reforce and subscribes to its level, and a level change redraws through CheckState.
 * After a change of points alone, CheckState has to be called from outside.
 */
#include "items/sealview/ReforceIconH.h"

#include "engine/ui/UIEvents.h"
#include "heroes/core/HeroManager.h"
#include "items/seals/ReforceVO.h"
#include "items/seals/SealManager.h"
#include "items/sealview/ReforceIcon.h"
#include "items/sealview/ReforceOptView.h"
#include "items/sealview/SealViews.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Seal {

std::string ReforceIconH::StarSprite(const ReforceVO& vo) {
    const ReforceConfig* row = vo.config();
    // The current row's star is turned into a colour number for the suffix; a colour of 2 gives
    // "T_CommonUI_Star2".
    return kStarPrefix + std::to_string(row ? Hero::HeroManager::StarColor(row->star()) : 0);
}

ReforceIconH::~ReforceIconH() { level_.Remove(); }

void ReforceIconH::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void ReforceIconH::OnDestroy() { level_.Remove(); }

void ReforceIconH::SetData(std::shared_ptr<ReforceVO> vo, SealManager* manager) {
    // Ends the link to the old reforce's signal while vo_ still keeps that reforce alive.
    level_.Remove();
    vo_ = std::move(vo);
    manager_ = manager;
    if (!vo_) return;
    Engine::Ref<ReforceIconH> self(this);
    // The weak reference makes a late signal harmless once the icon is gone; the flag is ignored
    // because the redraw is the same either way.
    level_ = Engine::Subscription(&vo_->levelChange, vo_->levelChange.AddListener([self](bool) {
        if (auto* icon = self.Get()) icon->CheckState();
    }));
    CheckState();
}

void ReforceIconH::RefreshLevel() {
    Engine::GameObject* self = GetGameObject();
    SealViews::SetLabel(self, "Level", std::to_string(vo_->level()) + "/" + std::to_string(vo_->maxLevel));
    // All three stars share one sprite, so the rank shows in their colour, not in how many are
    // lit.
    const std::string star = StarSprite(*vo_);
    for (int i = 0; i < kStars; ++i) SealViews::SetSprite(self, "Stars/Star" + std::to_string(i), star);
}

void ReforceIconH::CheckState() {
    if (!vo_ || !manager_ || IsDestroying()) return;
    RefreshLevel();
    // An H reforce opens by the H points spent, whatever its select type.
    isLock_ = ReforceIcon::IsLocked(*vo_, manager_->model());
    Engine::GameObject* self = GetGameObject();
    // Without a current row the next row supplies the icon; with neither, the sprite stays as it
    // was.
    const ReforceConfig* row = vo_->config() ? vo_->config() : vo_->nextLevelConfig();
    if (row) SealViews::SetSprite(self, "Icon", row->assetName());
    SealViews::ShowChild(self, "Lock", isLock_);
    SealViews::SetLook(self, "Icon", isLock_ ? SealViews::Look::Gray : SealViews::Look::Normal);
}

void ReforceIconH::OnClick() {
    if (!vo_ || !manager_) return;
    if (ReforceIcon::IsLocked(*vo_, manager_->model())) {
        Sysmsg::SysmsgManager::Execute(kLockMessage,
                                       Sysmsg::SysmsgManager::Args{vo_->nextLevelConfig()->openPoint()});
        return;
    }
    ReforceOptView::Open(vo_);
}

} // namespace Vek::Module::Seal
