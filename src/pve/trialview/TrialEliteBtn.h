#pragma once
// One button of the trial's layer strip: its picture names its layer, "up" for the
// layer shown and "down" for the others, and a trail effect marks a layer newly
// opened. A touch raises TrialEliteOnClick with the button's layer.

#include "ui/framework/MView.h"

namespace Vek::Engine {
class GameObject;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Trial {

class TrialEliteBtn : public Engine::CloneableComponent<TrialEliteBtn, UI::MView> {
public:
    TrialEliteBtn() = default;
    TrialEliteBtn(const TrialEliteBtn& other) : CloneableComponent(other) {}

    int index = 0;
    Engine::UISprite* image = nullptr;
    Engine::GameObject* tEffect = nullptr;

    // Binds the button to its layer and shows it unselected.
    void SetDate(int layer);
    void SetSelected(bool selected);
    void ShowEffect(bool shown);
    void OnClick();
    void RemapReferences(const Engine::CloneMap& map) override;
    std::string_view TypeName() const override { return "TrialEliteBtn"; }

protected:
    void Awake() override;

private:
    void TakeParts();
};

} // namespace Vek::Module::Trial
