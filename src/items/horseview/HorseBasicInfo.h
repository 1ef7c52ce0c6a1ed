#pragma once
// The basic horse line of the horse screens: the name in its quality colour and a star
// row of one lit star per star of the horse.

#include "engine/scene/Object.h"
#include "ui/framework/MView.h"

#include <string>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::CommonUI {
class StarList;
}

namespace Vek::Module::Horse {

class HorseBasicInfo : public Engine::CloneableComponent<HorseBasicInfo, UI::MView> {
public:
    static constexpr int kMaxStars = 5;

    std::string_view TypeName() const override { return "HorseBasicInfo"; }

    using MView::Show;
    // The name in its colour and a row of starCount stars lit in that colour, centred under
    // the name.
    void Show(const std::string& name, int color, int starCount);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> labelHorseName;
    Engine::Ref<CommonUI::StarList> starContainer;
};

// The star sprite of an item colour: "T_CommonUI_Star2" to "T_CommonUI_Star7"; none for
// colours 0 and 1 or beyond 7.
std::string StarSprite(int color);

// The star row of a horse panel ("Star0" to "Star4" under `stars`): the first `count` shown
// in the star sprite of `color` and laid out side by side, centred, without padding.
void ShowStarRow(Engine::GameObject* stars, int count, int color);

} // namespace Vek::Module::Horse
