/*
 * Keeps a percentage label in step with a progress bar: Awake finds both and hooks the bar's
 * change callback, which runs ForceUpdate.
 */
#include "pve/herosoulview/UIProgressBarPre.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "pve/herosoulview/HSDupRules.h"

namespace Vek::Module::HeroSoulDup {

void UIProgressBarPre::Awake() {
    Engine::GameObject* self = GetGameObject();
    bar_ = Engine::Ref<Engine::UIProgressBar>(self->GetComponent<Engine::UIProgressBar>());
    pre_ = Engine::Ref<Engine::UILabel>(self->GetComponentAt<Engine::UILabel>("pre"));
    if (Engine::UIProgressBar* bar = bar_.Get()) bar->onChange = [this] { ForceUpdate(); };
}

void UIProgressBarPre::ForceUpdate() {
    const Engine::UIProgressBar* bar = bar_.Get();
    if (!bar) return;
    newPre = bar->value();
    // An unchanged value skips rebuilding the text. oldPre starts at -1, outside a bar's range, so
    // even a first value of 0 is written.
    if (newPre == oldPre) return;
    oldPre = newPre;
    if (Engine::UILabel* label = pre_.Get()) label->text(BarPercent(newPre));
}

} // namespace Vek::Module::HeroSoulDup
