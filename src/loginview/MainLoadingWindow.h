#pragma once
// The main loading window (menu 21): the loading logic of the data layer's panel on the
// window's progress bar ("mProgressBar"), hint line ("hintInfoLabel") and background
// picture ("bg", a texture loaded by its list name). The pre-load after the game login opens it with (false,
// its group); a battle's asset load with (true, its group).

#include "core/Hook.h"
#include "data/MainLoading.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Module::Loading {

class MainLoadingWindow : public Engine::CloneableComponent<MainLoadingWindow, UI::Window>,
                          private IMainLoadingWidgets {
public:
    // What the window reads of the rest of the client; the wiring fills it.
    struct Services {
        Core::Hook<std::shared_ptr<MainLoadingModel>> model{"MainLoadingWindow.Services.model"};
        Core::Hook<std::shared_ptr<ILoadingReporter>> reporter{"MainLoadingWindow.Services.reporter"};
        Core::Hook<bool()> isNostalgic{"MainLoadingWindow.Services.isNostalgic"};
        static Services& Current();
    };

    MainLoadingWindow() = default;
    MainLoadingWindow(const MainLoadingWindow& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "MainLoadingWindow"; }

    void Init() override;
    float Progress() const { return panel_ ? panel_->progress() : 0.f; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetProgress(float value) override;
    void SetHint(const std::string& text) override;
    void SetBackground(const std::string& textureName) override;

    std::unique_ptr<MainLoadingPanelView> panel_;
};

} // namespace Vek::Module::Loading
