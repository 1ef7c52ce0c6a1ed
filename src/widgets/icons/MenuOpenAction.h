#pragma once
// The small window that announces a newly opened feature: its name, its picture and a
// star animation played from the start.

#include "ui/framework/Window.h"

#include <string>

namespace Vek::Engine {
class Animation;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class UIImage;

class MenuOpenAction : public Engine::CloneableComponent<MenuOpenAction, UI::Window> {
public:
    static constexpr const char* kStarClip = "star_common_animation";
    std::string_view TypeName() const override { return "MenuOpenAction"; }

    Engine::Animation* StarPanelAnimation = nullptr;
    Engine::UILabel* skillName = nullptr;
    UIImage* skillAssets = nullptr;

    void Play(const std::string& name, const std::string& icon);
    void Stop() { Hide(); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // A window from a template finds its unset parts by name: the label "Name", the
    // picture "Picture" and the star animation under "Stars"; a click on "Bg" closes it.
    void Awake() override;
};

} // namespace Vek::Module::CommonUI
