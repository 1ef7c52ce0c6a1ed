#include "battle/screen/BattleAutoPalyerControl.h"

#include "battle/core/record/BattleVO.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::Battle {

void BattleAutoPalyerControl::Awake() {
    Engine::GameObject* self = GetGameObject();
    show_ = self->FindChild(kShowPath);
    hide_ = self->FindChild(kHidePath);
    lock_ = self->FindChild(kLockPath);
    Engine::UIEventListener::Get(self)->onClick = {[this](Engine::GameObject*) { OnClickAutoPlay(); }, this,
                                                   "OnClickAutoPlay"};
}

void BattleAutoPalyerControl::Initialization(BattleVO* record) {
    if (record == nullptr) return;
    vo = record;
    ChangeBtn();
}

void BattleAutoPalyerControl::ChangeBtn() {
    if (vo == nullptr) return;
    if (lock_ != nullptr) lock_->SetActive(!vo->isAutoPlayChangeable);
    if (hide_ != nullptr) hide_->SetActive(!vo->bAutoPlay);
    if (show_ != nullptr) show_->SetActive(vo->bAutoPlay);
}

void BattleAutoPalyerControl::OnClickAutoPlay() {
    if (vo == nullptr) return;
    if (!vo->isAutoPlayChangeable) {
        Core::Debugger::Log(std::string("AutoPalyer is lock ====>>>> ") +
                            (vo->isAutoPlayChangeable ? "True" : "False"));
        return;
    }
    vo->bAutoPlay = !vo->bAutoPlay;
    OnClick.Dispatch();
    ChangeBtn();
}

} // namespace Vek::Module::Battle
