#pragma once
// The merge window's mode selector: the five-star and the four-star button, the chosen
// one in its selected look with its star picture, the other in its plain look. Every
// click announces the mode on the merge state signal, also an unchanged one.

#include "engine/scene/Object.h"
#include "items/horseview/HorseMergeView.h"
#include "ui/framework/MView.h"

namespace Vek::Engine {
class UISprite;
}

namespace Vek::Module::Horse {

// One mode button: its selected look, its plain look and the star picture of its grade.
struct ShowBtn {
    Engine::Ref<Engine::UISprite> upBtn, downBtn, imageStar;

    void Show(bool chosen) const;
};

class HorseMergeSelect : public Engine::CloneableComponent<HorseMergeSelect, UI::MView> {
public:
    std::string_view TypeName() const override { return "HorseMergeSelect"; }

    MergeHorseState state = MergeHorseState::five;
    ShowBtn fiveBtn, fourBtn;

    void OnClickFive();
    void OnClickFour();
    void RefershData(MergeHorseState s);

protected:
    void Awake() override;

private:
    void RefershBtn();
};

} // namespace Vek::Module::Horse
