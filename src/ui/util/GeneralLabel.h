#pragma once
// A label coloured from a colour id or a quality, with its matching outline, and
// optionally passed through a grey, additive or brightness/saturation/contrast step.

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

#include <array>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Utils {

enum class ColorEffectType : int { Normal = 0, Gray = 1, Addtive = 2, HSLAdjust = 3 };

class GeneralLabel : public Engine::CloneableComponent<GeneralLabel> {
public:
    // Quality 0..10 to colour id.
    static constexpr std::array<int, 11> qualityMap{0, 0, 2, 4, 1, 6, 7, 9, 17, 18, 19};

    GeneralLabel() = default;
    GeneralLabel(const GeneralLabel& other);

    Engine::UILabel* label = nullptr; // the label on the same object when unset
    int color = 0;
    ColorEffectType effectCache = ColorEffectType::Normal;
    float floatCache = 0.f;
    Engine::Color colorCache = Engine::Color::White();
    float brightness = 1.f, saturation = 1.f, contrast = 1.f;

    void ApplyColor(int colorId);
    void ApplyQualityColor(int quality);
    void ColorEffect(ColorEffectType type, float value, Engine::Color colour);
    void ColorHSL(float b, float s, float c);
    void ColorGray(float s, float c);
    int currentColor() const { return currentColor_; }

    // Brightness, then saturation around the luminance, then contrast around mid grey;
    // both blends clamp their factor to 0..1. Alpha becomes 1.
    static Engine::Color ContrastSaturationBrightness(Engine::Color colour, float b, float s, float c);
    // c1 under c2 by c2's alpha; alpha becomes 1.
    static Engine::Color OverLay(Engine::Color c1, Engine::Color c2);

    std::string_view TypeName() const override { return "GeneralLabel"; }

protected:
    void Awake() override;

private:
    int currentColor_ = 0;
};

} // namespace Vek::Utils
