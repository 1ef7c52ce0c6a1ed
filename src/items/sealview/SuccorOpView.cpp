/*
 * Shows one SuccorVO in a popup and lets the player pay an item to activate it. Open hands the VO
 * over through the menu's window callback, SetVO stores it and fills the labels, and OnClick
 * compares the held items with the price before it calls SealManager. The price is read from the
 * manager's model both when drawn and when clicked, so a click goes by the model's value at that
 * moment, not by the printed text.
 */
#include "items/sealview/SuccorOpView.h"

#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "items/seals/SealManager.h"
#include "items/sealview/SealViews.h"
#include "proto/HeroConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Seal {

void SuccorOpView::Open(std::shared_ptr<SuccorVO> vo) {
    if (!UI::MenuManager::instance) return;
    // The callback owns a share of the VO, so the VO lives until the window is there, whatever the
    // caller does with its own pointer.
    UI::MenuManager::instance->OpenMenu(SealViews::kSuccorOpenMenu,
                                        [kind = std::move(vo)](UI::Window& window) {
                                            if (auto* view = dynamic_cast<SuccorOpView*>(&window))
                                                view->SetVO(kind);
                                        });
}

void SuccorOpView::Awake() {
    Engine::GameObject* self = GetGameObject();
    SealViews::OnClick(
        self, "BtnOk", [this] { OnClick(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kSuccorOpenMenu);
        },
        this);
    Window::Awake();
}

void SuccorOpView::OnDestroy() {
    if (auto* avatar = GetGameObject()->GetComponentAt<CommonUI::UIAvatar>("Avatar")) avatar->Clean();
    Window::OnDestroy();
}

void SuccorOpView::SetVO(std::shared_ptr<SuccorVO> vo) {
    vo_ = std::move(vo);
    const Core::PB::HeroConfig* row = vo_ ? vo_->hero : nullptr;
    // A null VO, a VO without a hero row or a missing manager leaves the labels as they were.
    if (!row || !SealViews::sealManager) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* avatar = self->GetComponentAt<CommonUI::UIAvatar>("Avatar"))
        avatar->UpdateView(static_cast<int>(row->id()), true, false);
    SealViews::SetLabel(self, "Name", SealViews::ColouredName(*row));
    SealViews::SetLabel(self, "Job", row->unitTypeName());
    SealViews::SetLabel(self, "Type", row->typeName());
    SealViews::SetLabel(self, "Potential", std::to_string(row->potential()));
    SealViews::SetLabel(self, "Cost", std::to_string(SealViews::sealManager->model().item.num));
    // Type 0 borrows the sprite of type 1: 0 and 1 both give "UnitType_1", 3 gives "UnitType_3".
    SealViews::SetSprite(self, "UnitType",
                         "UnitType_" + std::to_string(row->heroType() == 0 ? 1 : row->heroType()));
}

void SuccorOpView::OnClick() {
    SealManager* manager = SealViews::sealManager;
    if (!vo_ || !manager) return;
    const SuccorModel& model = manager->model();
    // Holding exactly the price is enough: at a price of 10, 9 held shows the message and keeps
    // the window open, 10 goes on.
    if (SealViews::Held(model.item.id) < model.item.num) {
        Sysmsg::SysmsgManager::Execute(kShortMessage);
        return;
    }
    Core::Debugger::Log("SuccorOpView: activating assisting hero " + std::to_string(vo_->id()));
    manager->SealReforceActive(vo_->id());
    if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kSuccorOpenMenu);
}

} // namespace Vek::Module::Seal
