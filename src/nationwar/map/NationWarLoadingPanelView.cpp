/*
 * Runs a loading screen whose bar and hint line are both advanced by one shared step, Progress.
 * Init picks the background picture before the base window sets itself up, Start empties the bar,
 * and Show, Update and Refresh each run the step with the current frame time. The step reads a
 * counter object shared with whoever set mAssetList, so the bar moves as others lower remain.
 */
#include "nationwar/map/NationWarLoadingPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/map/NationWarWorld.h"

namespace Vek::Module::NationWar {

NationWarLoadingPorts& NationWarLoadingPorts::Current() {
    static NationWarLoadingPorts ports;
    return ports;
}

void NationWarLoadingPanelView::Init() {
    const NationWarLoadingPorts& ports = NationWarLoadingPorts::Current();
    // An unfilled hook tests false; with neither hook filled the picture is number 1.
    const bool nostalgic = ports.isNostalgic && ports.isNostalgic();
    const int picture =
        nostalgic ? kNostalgicBackground : (ports.drawBackground ? ports.drawBackground() : 1);
    // The template names its background "bg" when the window's own is not set. Its picture
    // is chosen before the base's set-up, which sizes it to cover the screen.
    if (!windowBG.Get()) windowBG = GetGameObject()->GetComponentAt<Engine::UIWidget>("bg");
    if (auto* background = dynamic_cast<Engine::UISprite*>(windowBG.Get()))
        background->spriteName = kBackground + std::to_string(picture);
    Window::Init();
}

void NationWarLoadingPanelView::Start() {
    Window::Start();
    if (auto* bar = GetGameObject()->GetComponentAt<Engine::UIProgressBar>("mProgressBar")) bar->value(0.f);
}

void NationWarLoadingPanelView::Show() {
    Window::Show();
    Progress(Engine::Time::DeltaTime());
}

void NationWarLoadingPanelView::Hide() {
    Window::Hide();
    GetGameObject()->SetActive(false);
}

void NationWarLoadingPanelView::Update() { Progress(Engine::Time::DeltaTime()); }

void NationWarLoadingPanelView::Refresh() { Progress(Engine::Time::DeltaTime()); }

void NationWarLoadingPanelView::Progress(float frameSeconds) {
    // Also guards the division below. The hint timer stands still in these cases too.
    if (!mAssetList || mAssetList->remain == 0 || mAssetList->count <= 0) return;
    // With a count of 20 and 5 remaining the bar stands at 15 / 20 = 0.75.
    if (auto* bar = GetGameObject()->GetComponentAt<Engine::UIProgressBar>("mProgressBar"))
        bar->value(static_cast<float>(mAssetList->count - mAssetList->remain) /
                   static_cast<float>(mAssetList->count));
    // cd starts at 0, so the first step that gets here asks for a hint at once. With cdMax at 60
    // the next one is due after about 59 seconds, when cd has fallen below 1.
    if (cd < 1.f) {
        cd = cdMax;
        const NationWarLoadingPorts& ports = NationWarLoadingPorts::Current();
        if (ports.hint) {
            if (const std::optional<std::string> hint = ports.hint()) {
                if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("hintInfoLabel"))
                    label->text(*hint);
            } else {
                Core::Debugger::Log("MainLoadingConfig = null");
            }
        }
    }
    if (cd > 0.f) cd -= frameSeconds;
}

} // namespace Vek::Module::NationWar
