/*
 * Connects the data layer's loading panel to the widgets of a window. Init builds the panel with
 * the window itself as its widget interface, Start passes it the opening parameters and Update
 * feeds it the frame time. The panel's output comes back through the three setters, which look
 * their widget up by path at the time of the call. The services are one shared object that Init
 * reads once, so it has to be filled before the window initialises.
 */
#include "loginview/MainLoadingWindow.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "loginview/LoginViewHost.h"

#include <any>

namespace Vek::Module::Loading {

MainLoadingWindow::Services& MainLoadingWindow::Services::Current() {
    static Services services;
    return services;
}

void MainLoadingWindow::Init() {
    Window::Init();
    const Services& services = Services::Current();
    MainLoadingPanelView::Setup setup;
    setup.widgets = this;
    setup.model = services.model.get();
    setup.platformManager = services.reporter.get();
    setup.nostalgicEdition = services.isNostalgic && services.isNostalgic();
    panel_ = std::make_unique<MainLoadingPanelView>(std::move(setup));
    OnDeferShow.Add([this] { panel_->OnShow(); });
    OnDeferHide.Add([this] { panel_->OnHide(); });
}

void MainLoadingWindow::Start() {
    // The panel takes its group before the window's start runs the deferred show, whose
    // report names the group.
    if (panel_) {
        // Parameters go by position. The pointer form of any_cast gives null on another type
        // instead of throwing, so a mismatch falls back to false or no group. The last argument
        // records only that a second entry exists: {true} gives true, null, false, and {false,
        // group} gives false, group, true.
        const std::vector<std::any>* values = parameters.get();
        const bool* battle = values && !values->empty() ? std::any_cast<bool>(&(*values)[0]) : nullptr;
        const auto* group = values && values->size() > 1
                                ? std::any_cast<std::shared_ptr<Core::ILoadList>>(&(*values)[1])
                                : nullptr;
        panel_->Start(battle && *battle, group ? *group : nullptr, values && values->size() > 1);
    }
    Window::Start();
}

void MainLoadingWindow::Update() {
    if (panel_) panel_->Update(Engine::Time::DeltaTime());
}

void MainLoadingWindow::SetProgress(float value) {
    if (auto* bar = GetGameObject()->GetComponentAt<Engine::UIProgressBar>("mProgressBar")) bar->value(value);
}

void MainLoadingWindow::SetHint(const std::string& text) {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("hintInfoLabel")) label->text(text);
}

void MainLoadingWindow::SetBackground(const std::string& textureName) {
    auto* background = GetGameObject()->GetComponentAt<Engine::UITexture>("bg");
    if (!background) return;
    // Without the picture the template's own dark cover stays.
    if (auto texture = Core::ILoginViewHost::Current().Texture(textureName))
        background->mainTexture = std::move(texture);
    else
        Core::Debugger::LogError("Texture is NULL : " + textureName);
}

} // namespace Vek::Module::Loading
