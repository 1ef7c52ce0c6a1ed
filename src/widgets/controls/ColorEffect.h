#pragma once
// Greys out, tints or colour-adjusts a widget or a whole tree of widgets. Textures get a
// material with the mode's shader, sprites move to a derived copy of their atlas whose
// material uses it, labels are told the mode through their colour-effect companion.
// Derived atlases are shared by every effect and freed with the last effect using one.

#include "engine/scene/Component.h"
#include "engine/ui/UIAtlas.h"
#include "ui/framework/Hook.h"
#include "widgets/controls/EffectMaterial.h"

#include <cstdint>
#include <map>
#include <string>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Widgets {

enum class ColorEffectType { Normal = 0, Gray = 1, Addtive = 2, HSLAdjust = 3 };

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    Engine::Color ToColor() const;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// What a label offers the colour effect (the general-label companion on its object).
class IColorEffectLabel {
public:
    virtual ~IColorEffectLabel() = default;
    virtual void ApplyColorEffect(ColorEffectType type, float fparam, Color32 colparam) = 0;
    virtual void ApplyHSL(float brightness, float saturation, float contrast) = 0;
};

// What a grey-assist component offers: a hook run when the composition of its tree
// changed (widgets added or swapped), after which the effect must be applied again.
class IGrayAssist {
public:
    virtual ~IGrayAssist() = default;
    virtual UI::Hook& OnComposeChanged() = 0;
};

class ColorEffect : public Engine::CloneableComponent<ColorEffect> {
public:
    static constexpr const char* kNormalShader = "Unlit/Transparent Colored";
    static constexpr const char* kGrayShader = "Unlit/Transparent Grayscale";
    static constexpr const char* kAdditiveShader = "Unlit/Transparent ColorAdditive";
    static constexpr const char* kHslShader = "Unlit/Transparent AdjustHSL";

    // Shared by every effect: base atlases under their own name, derived ones under
    // "<base>%<mode suffix>", with the number of effects using each name.
    struct SharedAtlas {
        Engine::AtlasPtr atlas;
        EffectMaterialPtr material; // none for base atlases
    };
    static std::map<std::string, SharedAtlas>& grayAtlas();
    static std::map<std::string, int>& atlCount();
    // Every cached atlas and count, one log line each (the console's listing).
    static void LogCaches();

    ColorEffectType etype = ColorEffectType::Normal;
    float fparam = 0.f;
    Color32 colparam{};
    float brightness = 0.f;
    float saturation = 0.f;
    float contrast = 0.f;
    bool isRecusive = false;
    std::map<std::string, std::string> usedAtlas;

    void ToNormal(bool recursive);
    void ToGray(bool recursive, float saturationAmount, float contrastAmount);
    void ToAddtive(bool recursive, Color32 color);
    void ToHSL(bool recursive, float brightnessAmount, float saturationAmount, float contrastAmount);
    void TemporaryToNormal();
    void TemporaryRecover();
    // Applies the stored mode to every widget of the tree again (its composition changed).
    void OnComposeChange();

    // The derived-atlas name of the current mode for a base atlas.
    std::string DerivedName(const std::string& baseName) const;

protected:
    void OnDestroy() override;

private:
    void Apply(bool recursive, ColorEffectType type);
    void ApplyTo(Engine::UIWidget* widget, ColorEffectType type);
    void ApplyToTexture(Engine::UIWidget* widget, ColorEffectType type);
    void ApplyToSprite(Engine::UIWidget* widget, ColorEffectType type);
    void ApplyToLabel(Engine::UIWidget* widget, ColorEffectType type);
    EffectMaterialPtr ModeMaterial(ColorEffectType type, Engine::TexturePtr mainTexture) const;
    void MarkUsed(const std::string& name);
    void ListenToGrayAssists();

    // Subscriptions to grey-assist hooks, by component, so that none is made twice.
    std::map<const Engine::Component*, std::pair<Engine::Ref<Engine::Component>, int>> composeListeners_;
};

// A button that refuses touches greys its whole tree through its colour effect (one is added
// where it has none), so it keeps its own colours for when it takes them again.
void SetButtonPressable(Engine::GameObject* button, bool pressable);

} // namespace Vek::Module::Widgets
