#pragma once
// A label styled by small ids into the shared colour lists, so templates and code
// name a colour by number and item or hero qualities map to colours through one table.

#include "engine/ui/UILabel.h"
#include "widgets/controls/ColorIdLabel.h"

#include <array>

namespace Vek::Module::CommonUI {

class UIColorLabel : public Engine::CloneableComponent<UIColorLabel, Engine::UILabel>,
                     public Widgets::IColorIdLabel {
public:
    static constexpr int FREE_COLOR_ID = 100;
    // Colour id by quality 0..10.
    static constexpr std::array<int, 11> qualityMap{0, 0, 2, 4, 1, 6, 7, 9, 17, 18, 18};

    std::string_view TypeName() const override { return "UIColorLabel"; }

    int MGradientId() const { return mGradientId; }
    int MOutlineId() const { return mOutlineId; }
    int MShadowId() const { return mShadowId; }
    int MColorId() const { return mColorId; }
    void MGradientId(int id) override;
    void MOutlineId(int id);
    void MShadowId(int id);
    void MColorId(int id) override;

    void UpdateColorLabel();
    void UpdateColorLabel(int gradientId, int outlineId, int shadowId, int colorId);
    void SetQualityColor(int quality);

    // Vertical gradient drawn over the text colour.
    bool applyGradient = false;
    Engine::Color gradientTop = Engine::Color::White();
    Engine::Color gradientBottom = Engine::Color::White();

    // Stored with the template; below 1 means none (colour: outside 0..99 keeps its own).
    int mGradientId = 0;
    int mOutlineId = 0;
    int mShadowId = 0;
    int mColorId = FREE_COLOR_ID;
};

// Lets window templates hold coloured labels ("Vek.Module.CommonUI.UIColorLabel"): a
// label's properties as texts, and the colour ids "mColorId", "mGradientId", "mOutlineId"
// and "mShadowId", applied after them (a colour id decides over "color").
void RegisterColorLabelTemplate();

} // namespace Vek::Module::CommonUI
