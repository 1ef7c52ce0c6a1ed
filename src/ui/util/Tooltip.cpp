/*
 * Turns a tooltip record into a filled and placed bubble. The manager passes the record to the
 * menu system as window data; the window's deferred-show callback casts it back, finds the
 * sub-view of its kind in the table built by Awake and lets that view fill itself. Placement comes
 * last because it reads the size that filling has just set.
 */
#include "ui/util/Tooltip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"

namespace Vek::Module::Tooltip {
void StringTooltip::ShowTooltip(const std::shared_ptr<ITooltipData>& data) {
    auto record = std::dynamic_pointer_cast<StringTooltipData>(data);
    if (!record) return;
    auto* bg = GetGameObject()->GetComponentAt<Engine::UIWidget>(kBgPath);
    auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(kLabelPath);
    if (label == nullptr || bg == nullptr) return;
    // Width and text are set before the size is read back, so the background fits the finished
    // label: a label of 200 by 40 gives 212 by 52.
    label->width(record->width);
    label->text(record->text);
    bg->SetDimensions(label->width() + kPadding, label->height() + kPadding);
    // showTooltip places the tip by the size of this main widget, so it has to match the
    // background.
    if (Engine::UIWidget* main = MWidget(); main && main != bg)
        main->SetDimensions(bg->width(), bg->height());
}

void CartTooltip::ShowTooltip(const std::shared_ptr<ITooltipData>& data) {
    auto record = std::dynamic_pointer_cast<CartTooltipData>(data);
    if (!record) return;
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(kLabel1Path))
        label->text(std::to_string(record->m1));
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(kLabel2Path))
        label->text(std::to_string(record->m2));
    auto* bg = GetGameObject()->GetComponentAt<Engine::UIWidget>(kBgPath);
    if (Engine::UIWidget* main = MWidget(); main && bg && main != bg)
        main->SetDimensions(bg->width(), bg->height());
}

// x is the tip's left edge, measured from the panel's centre: with a panel 1000 wide and a tip 200
// wide, x stays within -500 to 300.
float ToolTipPanelView::ClampX(float x, float tipWidth, float panelWidth) {
    if (x < -panelWidth / 2.f) return -panelWidth / 2.f;
    if (x > panelWidth / 2.f - tipWidth) return panelWidth / 2.f - tipWidth;
    return x;
}

void ToolTipPanelView::Awake() {
    Window::Awake();
    mP_ = MPanel();
    for (UI::MView* view : GetGameObject()->GetComponentsInChildren<UI::MView>(true)) {
        auto* tip = dynamic_cast<ITooltip*>(view);
        if (tip == nullptr) continue;
        // If two views share a kind, the later one takes the entry; both are hidden.
        tooltipDict_[tip->TipType()] = view;
        view->GetGameObject()->SetActive(false);
    }
    OnDeferShow.Add([this] { showTooltip(); });
}

UI::MView* ToolTipPanelView::SubView(TooltipType type) const {
    auto it = tooltipDict_.find(type);
    return it == tooltipDict_.end() ? nullptr : it->second;
}

void ToolTipPanelView::showTooltip() {
    tipData_ = std::dynamic_pointer_cast<ITooltipData>(data);
    if (!tipData_) return;
    UI::MView* view = SubView(tipData_->Tiptype());
    if (view == nullptr) return;
    view->GetGameObject()->SetActive(true);
    // The cast cannot give null, since Awake stores only views that are also an ITooltip.
    dynamic_cast<ITooltip*>(view)->ShowTooltip(tipData_);

    Engine::UIWidget* tip = view->MWidget();
    Engine::UIWidget* target = tipData_->Target();
    if (tip == nullptr || target == nullptr) return;
    Engine::GameObject* object = view->GetGameObject();
    // A target 100 wide and a tip 160 wide give -30. The offset is in the target's own space,
    // hence TransformPoint.
    const int dx = OffsetOverTarget(target->width(), tip->width());
    object->SetPosition(target->GetGameObject()->TransformPoint(
        {static_cast<float>(dx), static_cast<float>(tip->height() + kGapAboveTarget), 0.f}));
    object->SetLocalEulerAngles({});
    object->SetLocalScale(Engine::Vector3::One());
    if (mP_ == nullptr) return;
    const float panelWidth = mP_->GetViewSize().x;
    // Read back as a local position because the clamp limits are in panel units; y is kept when x
    // moves.
    Engine::Vector3 local = object->LocalPosition();
    const float x = ClampX(local.x, static_cast<float>(tip->width()), panelWidth);
    if (x != local.x) object->SetLocalPosition({x, local.y, 0.f});
}

void TooltipManager::ShowTooltip(std::shared_ptr<ITooltipData> data) {
    if (menuManager)
        menuManager->OpenMenu(UI::MenuId(UI::MenuType::Tooltip), std::shared_ptr<UI::IData>(std::move(data)));
}

void TooltipManager::HideTooltip() {
    if (menuManager && menuManager->CheckMenuVisible(UI::MenuId(UI::MenuType::Tooltip)))
        menuManager->CloseMenu(UI::MenuType::Tooltip);
}

} // namespace Vek::Module::Tooltip
