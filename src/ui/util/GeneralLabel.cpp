/*
 * Colours a label and its outline from a palette id, optionally changed by a stored effect. The
 * effect setters save their parameters and run ApplyColor again for the current id. Each run
 * starts from the palette colour, so effects replace one another and do not add up.
 */
#include "ui/util/GeneralLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>

namespace Vek::Utils {
namespace {

// The clamp means saturation and contrast above 1 act like 1.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

} // namespace

// The label is not copied, so a clone looks up the one on its own object in Awake.
GeneralLabel::GeneralLabel(const GeneralLabel& other)
    : CloneableComponent(other),
      color(other.color),
      effectCache(other.effectCache),
      floatCache(other.floatCache),
      colorCache(other.colorCache),
      brightness(other.brightness),
      saturation(other.saturation),
      contrast(other.contrast) {}

void GeneralLabel::Awake() {
    if (label == nullptr) label = GetGameObject()->GetComponent<Engine::UILabel>();
    if (label) ApplyColor(color);
}

// Applies brightness, then saturation, then contrast around 0.5, and returns alpha 1. Red (1, 0,
// 0) with b 1, s 0 and c 0.5 has luminance 0.2125, so each channel ends at 0.35625.
Engine::Color GeneralLabel::ContrastSaturationBrightness(Engine::Color colour, float b, float s, float c) {
    const float r = colour.r * b, g = colour.g * b, bl = colour.b * b;
    const float lum = r * 0.2125f + g * 0.7154f + bl * 0.0721f;
    const float sr = Lerp(lum, r, s), sg = Lerp(lum, g, s), sb = Lerp(lum, bl, s);
    return {Lerp(0.5f, sr, c), Lerp(0.5f, sg, c), Lerp(0.5f, sb, c), 1.f};
}

// The alpha of c2 is its share: white at 0.25 over black gives 0.25 per channel, opaque.
Engine::Color GeneralLabel::OverLay(Engine::Color c1, Engine::Color c2) {
    const float a = c2.a;
    return {c1.r * (1.f - a) + c2.r * a, c1.g * (1.f - a) + c2.g * a, c1.b * (1.f - a) + c2.b * a, 1.f};
}

void GeneralLabel::ApplyColor(int colorId) {
    // Stored before the checks, so the effect setters later work on this id even if nothing was
    // drawn now.
    currentColor_ = colorId;
    const auto& palette = ColorUtil::COLOR_BY_ID();
    if (label == nullptr || colorId < 0 || colorId >= static_cast<int>(palette.size())) return;
    Engine::Color main = palette[colorId];
    Engine::Color outline = ColorUtil::glowList()[colorId];
    switch (effectCache) {
        case ColorEffectType::HSLAdjust:
            main = ContrastSaturationBrightness(main, brightness, saturation, contrast);
            // The outline starts black, but contrast below 1 lifts it towards grey: 0.5 gives
            // 0.25.
            outline = ContrastSaturationBrightness(outline, brightness, saturation, contrast);
            break;
        case ColorEffectType::Addtive:
            main = OverLay(main, colorCache);
            outline = OverLay(outline, colorCache);
            break;
        case ColorEffectType::Gray:
            main = ContrastSaturationBrightness(main, 1.f, saturation, contrast);
            outline = ContrastSaturationBrightness(outline, 1.f, saturation, contrast);
            break;
        case ColorEffectType::Normal:
            break;
    }
    label->color = main;
    label->effectStyle = Engine::UILabel::Effect::Outline;
    label->effectDistance = {1.f, 1.f};
    label->effectColor = outline;
}

// A quality outside the map leaves the label as it is.
void GeneralLabel::ApplyQualityColor(int quality) {
    if (quality < 0 || quality >= static_cast<int>(qualityMap.size())) return;
    ApplyColor(qualityMap[quality]);
}

void GeneralLabel::ColorEffect(ColorEffectType type, float value, Engine::Color colour) {
    effectCache = type;
    floatCache = value;
    colorCache = colour;
    ApplyColor(currentColor_);
}

void GeneralLabel::ColorHSL(float b, float s, float c) {
    effectCache = ColorEffectType::HSLAdjust;
    brightness = b;
    saturation = s;
    contrast = c;
    ApplyColor(currentColor_);
}

void GeneralLabel::ColorGray(float s, float c) {
    effectCache = ColorEffectType::Gray;
    saturation = s;
    contrast = c;
    ApplyColor(currentColor_);
}

} // namespace Vek::Utils
