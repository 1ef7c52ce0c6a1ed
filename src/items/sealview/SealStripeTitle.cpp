/*
 * Binds one cell to a seal's stripe, draws it and opens the activation window on a touch. SetData
 * drops the previous stripe's listener, looks up the new stripe and the row to show, and listens
 * for its level. From then on RefreshView and the level listener redraw the cell. Refresh has to
 * run before RefreshEffect, because it sets the hasEffect_ that RefreshEffect reads.
 */
#include "items/sealview/SealStripeTitle.h"

#include "core/Debugger.h"
#include "items/seals/SealItem.h"
#include "items/sealview/SealStripeActView.h"
#include "items/sealview/SealViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ColorEffect.h"

#include <algorithm>

namespace Vek::Module::Seal {

const SealStripeConfig* SealStripeTitle::ShownRow(const SealItem& seal, int index) {
    // Level 0 has no look of its own here: max(0, 1) shows row 1, while a stripe at level 3 shows
    // row 3.
    if (const std::shared_ptr<SealStripeVO> vo = seal.FindStripe(index))
        return vo->getConfig(std::max(vo->level(), 1));
    // Without a levelled stripe an index outside 0 .. kStepStripes - 1 gives null, which SetData
    // shows as a closed cell.
    if (index < 0 || index >= SealItem::kStepStripes) return nullptr;
    return seal.StripeConfig(index);
}

std::optional<SealStripeTitle::ActTarget> SealStripeTitle::ClickTarget(const SealItem& seal, int index) {
    const SealStripeConfig* shown = ShownRow(seal, index);
    if (!shown) return std::nullopt;
    if (!seal.StripeIsAct(index)) return ActTarget{shown, kActTitle};
    const std::shared_ptr<SealStripeVO> vo = seal.FindStripe(index);
    // An active levelled stripe at level 3 asks for row 4 and gets the upgrade title. At its top,
    // or for an active one-step stripe, next is null and the touch opens nothing.
    const SealStripeConfig* next = vo ? vo->getConfig(vo->level() + 1) : nullptr;
    if (next) return ActTarget{next, kUpgradeTitle};
    return std::nullopt;
}

void SealStripeTitle::Awake() {
    SealViews::OnClick(
        GetGameObject(), "", [this] { OnClickItem(); }, this);
    Component::Awake();
}

void SealStripeTitle::OnDestroy() {
    Forget();
    Component::OnDestroy();
}

void SealStripeTitle::Forget() {
    // The listener captures the bare cell, so it must come off the old stripe before vo_ is
    // replaced and before the cell dies.
    if (vo_) vo_->levelChange.RemoveListener(levelId_);
    vo_ = nullptr;
    config_ = nullptr;
}

void SealStripeTitle::SetData(std::shared_ptr<SealItem> seal) {
    Forget();
    seal_ = std::move(seal);
    if (!seal_) return;
    // The cell's index must already be set, as both the stripe and its row are looked up by it.
    vo_ = seal_->FindStripe(index);
    if (vo_) levelId_ = vo_->levelChange.AddListener([this] { OnLevelChange(); });
    config_ = ShownRow(*seal_, index);
    if (!config_) {
        ShowClosed(true);
        SealViews::ShowChild(GetGameObject(), "Effect", false);
        return;
    }
    Refresh();
    RefreshEffect();
}

void SealStripeTitle::RemapReferences(const Engine::CloneMap& map) {
    closeSprite_ = map.Map(closeSprite_.Get());
}

void SealStripeTitle::ShowClosed(bool closed) {
    if (!closeSprite_) closeSprite_ = GetGameObject()->FindChild("Close");
    if (closeSprite_) closeSprite_->SetActive(closed);
    SealViews::ShowChild(GetGameObject(), "Name", !closed);
    SealViews::ShowChild(GetGameObject(), "Icon", !closed);
}

void SealStripeTitle::Refresh() {
    Engine::GameObject* self = GetGameObject();
    if (!seal_ || !config_) return;
    // The limit itself is enough: with a limit of 4 a seal of colour 3 closes the cell and one of
    // colour 4 opens it.
    if (seal_->Color() < config_->showLimit()) {
        ShowClosed(true);
        return;
    }
    ShowClosed(false);
    isAct_ = seal_->StripeIsAct(index);
    SealViews::SetSprite(self, "Icon", config_->assetsName());
    SealViews::SetLabel(
        self, "Name",
        Utils::StringUtils::AddColor(config_->name(), isAct_ ? kActiveColour : kInactiveColour));
    Engine::GameObject* icon = self->FindChild("Icon");
    auto* effect = icon ? icon->GetComponent<Widgets::ColorEffect>() : nullptr;
    // The colour effect is added on the first refresh and found again on later ones, so the icon
    // doesn't collect several.
    if (icon && !effect) effect = icon->AddComponent<Widgets::ColorEffect>();
    if (effect) {
        if (isAct_)
            effect->ToNormal(false);
        else
            effect->ToGray(false, kGraySaturation, kGrayContrast);
    }
    hasEffect_ = isAct_;
}

void SealStripeTitle::RefreshEffect() {
    Engine::GameObject* self = GetGameObject();
    const bool shown = hasEffect_ && config_ != nullptr;
    SealViews::ShowChild(self, "Effect", shown);
    if (shown) SealViews::SetSprite(self, "Effect", kEffectPrefix + std::to_string(config_->index()));
}

void SealStripeTitle::PlayBurst() {
    SealViews::PlayOnce(GetGameObject(), "Particle", kBurstClip);
    Core::Debugger::Log("SealStripeTitle: stripe " + std::to_string(index) + " of seal " +
                        std::to_string(seal_ ? seal_->UniqueId() : 0) + " lit");
}

void SealStripeTitle::RefreshView() {
    if (!seal_) return;
    // isAct_ still holds the state last drawn. The comparison has to come before Refresh
    // overwrites it, or the step from inactive to active would go unseen and the burst would not
    // play.
    if (!isAct_ && seal_->StripeIsAct(index)) PlayBurst();
    Refresh();
    RefreshEffect();
}

void SealStripeTitle::OnLevelChange() {
    if (!seal_ || !vo_) return;
    PlayBurst();
    // The row depends on the level, so it is fetched again before the redraw; otherwise the old
    // level's name and picture would stay.
    config_ = vo_->getConfig(std::max(vo_->level(), 1));
    Refresh();
    RefreshEffect();
}

void SealStripeTitle::OnClickItem() {
    if (otherPlayer || !seal_) return;
    const std::optional<ActTarget> target = ClickTarget(*seal_, index);
    if (!target) return;
    Core::Debugger::Log("SealStripeTitle: stripe " + std::to_string(index) + " opens the activation of row " +
                        std::to_string(target->row->id()) + "/" + std::to_string(target->row->index()) + "/" +
                        std::to_string(target->row->level()));
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!menus) return;
    // The callback holds its own copies of the seal, row and title, so it needs nothing from the
    // cell when the window is filled.
    menus->OpenMenu(SealViews::kStripeActMenu,
                    [seal = seal_, row = target->row, title = target->title](UI::Window& window) {
                        if (auto* view = dynamic_cast<SealStripeActView*>(&window))
                            view->SetSealItem(seal, row, title);
                    });
}

} // namespace Vek::Module::Seal
