/*
 * Shows one slot and keeps the row in step with it. SetData swaps the slot, listens to its state
 * and level changes and draws once; after that each change calls Refresh, which redraws the row
 * from the slot's present values. Forget drops the listeners whenever the slot is replaced or the
 * row is destroyed. A click hands the slot, its index and the seal to the refine window, unless
 * the slot has no further level.
 */
#include "items/sealview/SealPropTitleItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/seals/SealItem.h"
#include "items/sealview/SealUpSetView.h"
#include "items/sealview/SealViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Seal {

void SealPropTitleItem::Awake() {
    SealViews::OnClick(
        GetGameObject(), "", [this] { OnClickItem(); }, this);
    Component::Awake();
}

void SealPropTitleItem::OnDestroy() {
    Forget();
    Component::OnDestroy();
}

// The ids belong to the slot held now, so this must run before vo_ is replaced. The slot is shared
// and may outlive the row, whose address its listeners capture.
void SealPropTitleItem::Forget() {
    if (vo_) {
        vo_->stateChange.RemoveListener(stateId_);
        vo_->levelChange.RemoveListener(levelId_);
    }
    vo_ = nullptr;
}

void SealPropTitleItem::SetData(std::shared_ptr<SealPropVO> slot, std::shared_ptr<SealItem> seal) {
    Forget();
    // A row may be filled before it first shows: its labels are taken on the first fill.
    if (!bound_) {
        bound_ = true;
        nameLable = GetGameObject()->GetComponentAt<Engine::UILabel>("Name");
        levelLable = GetGameObject()->GetComponentAt<Engine::UILabel>("Level");
    }
    vo_ = std::move(slot);
    seal_ = std::move(seal);
    if (vo_) {
        stateId_ = vo_->stateChange.AddListener([this] { Refresh(); });
        levelId_ = vo_->levelChange.AddListener([this] { Refresh(); });
    }
    Refresh();
}

void SealPropTitleItem::Refresh() {
    Engine::GameObject* self = GetGameObject();
    // Without a slot, or without a config row for it, the whole row is hidden.
    const SealPropConfig* row = vo_ ? vo_->config() : nullptr;
    self->SetActive(row != nullptr);
    if (!row) return;
    SealViews::SetSprite(self, "Icon", row->assetsName());
    const bool open = vo_->isOpen();
    if (Engine::UILabel* name = nameLable.Get())
        name->text(Utils::StringUtils::AddColor(open ? row->name() : vo_->getTips(),
                                                open ? kOpenColour : kClosedColour));
    if (Engine::UILabel* level = levelLable.Get()) {
        level->GetGameObject()->SetActive(open);
        if (open) level->text("+" + std::to_string(vo_->level()));
    }
    // A slot not open yet stands greyed out.
    SealViews::SetLook(self, "Icon", open ? SealViews::Look::Normal : SealViews::Look::Gray);
}

void SealPropTitleItem::OnClickItem() {
    if (otherPlayer || !vo_ || !seal_) return;
    // A missing config for the next level means the top is reached: at level 7 with no row for 8,
    // the message comes instead of the window.
    if (!vo_->getConfig(vo_->level() + 1)) {
        Sysmsg::SysmsgManager::Execute(kTopLevelMessage);
        return;
    }
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!menus) return;
    menus->OpenMenu(SealViews::kUpSetMenu, [slot = vo_, at = index, seal = seal_](UI::Window& window) {
        if (auto* view = dynamic_cast<SealUpSetView*>(&window)) view->SetPropVO(slot, at, seal);
    });
}

} // namespace Vek::Module::Seal
