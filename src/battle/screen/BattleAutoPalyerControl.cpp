/*
 * Switches a battle's automatic play on a click and shows its state through three child images.
 * The flags live in the battle record, not here, so Initialization has to hand one over before a
 * click has an effect.
 */
#include "battle/screen/BattleAutoPalyerControl.h"

#include "battle/core/record/BattleVO.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::Battle {

void BattleAutoPalyerControl::Awake() {
    Engine::GameObject* self = GetGameObject();
    showImg = self->FindChild(kShowPath);
    hideImg = self->FindChild(kHidePath);
    lockImg = self->FindChild(kLockPath);
    Engine::UIEventListener::Get(self)->onClick = {[this](Engine::GameObject*) { OnClickAutoPlay(); }, this,
                                                   "OnClickAutoPlay"};
}

void BattleAutoPalyerControl::Initialization(BattleVO* record) {
    // A null record keeps the one set before.
    if (record == nullptr) return;
    vo = record;
    ChangeBtn();
}

void BattleAutoPalyerControl::ChangeBtn() {
    if (vo == nullptr) return;
    if (lockImg != nullptr) lockImg->SetActive(!vo->isAutoPlayChangeable);
    if (hideImg != nullptr) hideImg->SetActive(!vo->bAutoPlay);
    if (showImg != nullptr) showImg->SetActive(vo->bAutoPlay);
}

void BattleAutoPalyerControl::OnClickAutoPlay() {
    if (vo == nullptr) return;
    if (!vo->isAutoPlayChangeable) {
        Core::Debugger::Log(std::string("AutoPalyer is lock ====>>>> ") +
                            (vo->isAutoPlayChangeable ? "True" : "False"));
        return;
    }
    vo->bAutoPlay = !vo->bAutoPlay;
    // Listeners run after the flip and see the new value; the images are set last, so they also
    // show a change made by a listener.
    OnClick.Dispatch();
    ChangeBtn();
}

} // namespace Vek::Module::Battle
