#pragma once
// A tab that selects one page: selected, unselected, or switched off with a reason that
// a click on it reports. All tabs listen to one process-wide selection signal, so tabs
// with the same id in different windows select together.

#include "engine/inject/Signal.h"
#include "ui/framework/Hook.h"
#include "ui/framework/MView.h"

#include <functional>

namespace Vek::Engine {
class UISprite;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {

class TabButton : public Engine::CloneableComponent<TabButton, UI::MView> {
public:
    static constexpr const char* kPressSound = "audio_common_ui_tabbutton";
    // Caption looks: gradient and colour ids of a caption coloured by ids, for each state.
    static constexpr int kSelectedGradientId = 1;
    static constexpr int kSelectedColorId = 0;
    static constexpr int kUnselectedGradientId = 0;
    static constexpr int kUnselectedColorId = 13;

    TabButton() = default;
    TabButton(const TabButton& other);

    int id = 0;
    Engine::UISprite* lightBg = nullptr;
    Engine::UISprite* darkBg = nullptr;
    Engine::UILabel* label = nullptr;
    UI::Multicast<int> OnSelectHandler;
    UI::Multicast<int> OnEnableHandler;
    bool playAudio = true;

    bool IsTabSelect() const { return isTabSelect_; }
    bool IsTabEnable() const { return isTabEnable_; }

    void OnSelectChange(int selectedId);
    // Enables the tab, or disables it and keeps `onDisabledClick` for clicks on it.
    void OnEnableChange(bool enable, std::function<void(int)> onDisabledClick = {});
    virtual void OnPress(bool pressed);
    void OnClick();

    void AddListeners() override;
    void RemoveListeners() override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void ShowLook(bool selected);

    bool isTabSelect_ = false;
    bool isTabEnable_ = true;
    Engine::ListenerId listener_ = 0;
};

} // namespace Vek::Module::Widgets
