/*
 * Draws one hero kind and turns a touch into one of three outcomes. SetData hooks the kind's
 * stateChange so that the lock and the picture follow a later activation without the list being
 * rebuilt. ShowState and selected both end in RefreshLook, which combines state and selection into
 * one look. A state of 1 means activated throughout.
 */
#include "items/sealview/SuccorHeroIcon.h"

#include "core/Debugger.h"
#include "engine/ui/UIEvents.h"
#include "items/seals/SealManager.h"
#include "items/sealview/SealViews.h"
#include "items/sealview/SuccorOpView.h"
#include "proto/HeroConfig.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/util/ColorUtil.h"

namespace Vek::Module::Seal {

void SuccorHeroIcon::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void SuccorHeroIcon::OnDestroy() {
    // A late state change of the kind finds the icon gone and does nothing.
    vo_.reset();
    onClick = nullptr;
}

void SuccorHeroIcon::SetData(std::shared_ptr<SuccorVO> vo, SealManager* manager) {
    // Unhooks the kind shown until now, whose state changes would otherwise still redraw this
    // icon.
    if (vo_) vo_->stateChange = nullptr;
    vo_ = std::move(vo);
    manager_ = manager;
    Engine::GameObject* self = GetGameObject();
    if (!vo_ || !vo_->hero) {
        SealViews::SetSprite(self, "Image", "");
        return;
    }
    Engine::Ref<SuccorHeroIcon> icon(this);
    vo_->stateChange = [icon] {
        if (auto* shown = icon.Get()) shown->ShowState();
    };
    ShowState();
    SealViews::SetSprite(self, "Image", "T_Hero_Head_" + vo_->hero->asset());
    SealViews::SetSprite(self, "Border",
                         "T_Head_Icon" + std::to_string(Utils::ColorUtil::PotentialToColorID(
                                             static_cast<int>(vo_->hero->potential()))));
    SealViews::SetLabel(self, "Name", SealViews::ColouredName(*vo_->hero));
    Core::Debugger::Log("SuccorHeroIcon: kind " + std::to_string(vo_->id()) +
                        (vo_->state() == 1 ? " activated" : " locked"));
}

void SuccorHeroIcon::ShowState() {
    if (!vo_ || IsDestroying()) return;
    SealViews::ShowChild(GetGameObject(), "Lock", vo_->state() != 1);
    RefreshLook();
}

void SuccorHeroIcon::RefreshLook() {
    // Normal needs an activated kind that is not chosen; a chosen one is dimmed like a locked one
    // and told apart by its Selected child.
    const bool normal = vo_ && !selected_ && vo_->state() == 1;
    SealViews::SetLook(GetGameObject(), "Image", normal ? SealViews::Look::Normal : SealViews::Look::Dim);
}

void SuccorHeroIcon::selected(bool value) {
    // Without a kind the mark stays off, so SetData has to come before selected(true).
    selected_ = value && vo_ != nullptr;
    SealViews::ShowChild(GetGameObject(), "Selected", selected_);
    RefreshLook();
}

void SuccorHeroIcon::OnClick() {
    if (!vo_) return;
    if (vo_->state() != 1) {
        SuccorOpView::Open(vo_);
        return;
    }
    // Asked only for activated kinds; a null manager skips the check and the choice goes ahead.
    if (manager_ && !manager_->CanSuccor(vo_->id())) {
        Sysmsg::SysmsgManager::Execute(kFightingMessage);
        return;
    }
    if (onClick) onClick(vo_);
}

} // namespace Vek::Module::Seal
