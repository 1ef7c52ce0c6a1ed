/*
 * Shows one reforce and requests its next level. Open passes the reforce to SetData through the
 * menu manager's callback; SetData subscribes to its level and draws the window through Refresh. A
 * click compares the cost with the pool and sends the reforce's id to the seal manager. The level
 * is not changed here: the window redraws when levelChange fires.
 */
#include "items/sealview/ReforceOptView.h"

#include "core/Debugger.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/seals/ReforceVO.h"
#include "items/seals/SealManager.h"
#include "items/sealview/ReforceIcon.h"
#include "items/sealview/SealViews.h"
#include "proto/ItemConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Seal {

void ReforceOptView::Open(std::shared_ptr<ReforceVO> vo) {
    if (!UI::MenuManager::instance) return;
    UI::MenuManager::instance->OpenMenu(SealViews::kReforceMenu,
                                        [reforce = std::move(vo)](UI::Window& window) {
                                            // The callback receives a plain Window, so the cast
                                            // finds this view; the captured shared pointer keeps
                                            // the reforce alive until then.
                                            if (auto* view = dynamic_cast<ReforceOptView*>(&window))
                                                view->SetData(reforce);
                                        });
}

int ReforceOptView::BuyRefusal(const ReforceVO& vo, const SuccorModel& model) {
    const ReforceConfig* next = vo.nextLevelConfig();
    // The result is 0 at the top level too, so it does not prove that there is something to buy;
    // OnClick tests for a next row first.
    if (!next) return 0;
    const bool h = vo.type >= ReforceIcon::kFirstHType;
    const int pool = h ? model.leftHPower : model.leftPower;
    // Holding exactly the cost is enough: a pool of 5 pays a cost of 5, a pool of 4 does not. The
    // type decides both the pool and the message.
    if (pool < next->levelUpCost()) return h ? kShortHMessage : kShortMessage;
    return 0;
}

ReforceOptView::~ReforceOptView() { level_.Remove(); }

void ReforceOptView::Awake() {
    Engine::GameObject* self = GetGameObject();
    reforceLabel = self->GetComponentAt<Engine::UILabel>("Name");
    SealViews::OnClick(
        self, "BtnBuy", [this] { OnClick(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kReforceMenu);
        },
        this);
    Window::Awake();
}

void ReforceOptView::OnDestroy() {
    level_.Remove();
    Window::OnDestroy();
}

void ReforceOptView::SetData(std::shared_ptr<ReforceVO> vo) {
    level_.Remove();
    vo_ = std::move(vo);
    if (vo_) {
        Engine::Ref<ReforceOptView> self(this);
        level_ = Engine::Subscription(&vo_->levelChange, vo_->levelChange.AddListener([self](bool rose) {
            if (auto* view = self.Get()) view->Refresh(rose);
        }));
    }
    // Passing false draws the window without the level-up effect, which is kept for a rise
    // reported by the signal.
    Refresh(false);
}

void ReforceOptView::Refresh(bool rose) {
    if (!vo_ || IsDestroying()) return;
    Engine::GameObject* self = GetGameObject();
    if (rose) SealViews::PlayOnce(self, "Particle", kLevelUpClip);
    const ReforceConfig* next = vo_->nextLevelConfig();
    // The window describes what would be bought, so at level 2 it shows the row of level 3. At the
    // top the current row is shown instead, the cost is blank and Info takes the place of the buy
    // button.
    const ReforceConfig* row = next ? next : vo_->config();
    SealViews::SetLabel(self, "Cost", next ? std::to_string(next->levelUpCost()) : "");
    SealViews::ShowChild(self, "BtnBuy", next != nullptr);
    SealViews::ShowChild(self, "Info", next == nullptr);
    if (!row) return;
    SealViews::SetSprite(self, "Icon", row->assetName());
    if (reforceLabel) reforceLabel->text(row->name());
    SealViews::SetLabel(self, "Describe", row->describe());
    SealViews::SetLabel(
        self, "Level",
        SealViews::Text(kLevelText) + std::to_string(row->level()) + SealViews::Text(kLevelUnitText));
    // Uses the same type threshold as BuyRefusal, so the icon names the pool the cost is checked
    // against.
    const std::uint32_t pointItem = vo_->type >= ReforceIcon::kFirstHType ? kHPointItem : kPointItem;
    const Core::PB::ItemConfig* item = SealViews::itemModel && SealViews::itemModel->factory
                                           ? SealViews::itemModel->factory->GetConfig(pointItem)
                                           : nullptr;
    if (item) SealViews::SetSprite(self, "ItemImage", item->icon());
}

void ReforceOptView::OnClick() {
    SealManager* manager = SealViews::sealManager;
    if (!vo_ || !manager || !vo_->nextLevelConfig()) return;
    // This check just reads the pool; no points are deducted here before the request goes out.
    if (const int refusal = BuyRefusal(*vo_, manager->model())) {
        Sysmsg::SysmsgManager::Execute(refusal);
        return;
    }
    Core::Debugger::Log("ReforceOptView: reforce " + std::to_string(vo_->id) + " to level " +
                        std::to_string(vo_->level() + 1));
    manager->SealReforceUp(vo_->id);
}

} // namespace Vek::Module::Seal
