/*
 * Each To* method stores a mode with its amounts in the effect's fields and then calls Apply,
 * which visits the object's own widget or its whole tree and branches on the widget's kind.
 * Sprites go through two maps shared by the whole program: one caches base and derived atlases by
 * name, the other counts the effects using each name. MarkUsed raises those counts and OnDestroy
 * lowers them, so the two must stay in step. The temporary pair shows the normal look while the
 * stored mode stays put, which is what lets it be brought back.
 */
#include "widgets/controls/ColorEffect.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "widgets/controls/MaskedHSLTexture.h"

#include <charconv>
#include <utility>
#include <vector>

namespace Vek::Module::Widgets {

using Engine::UIWidget;

namespace {
constexpr char kDerivedMark = '%';

// Shortest text that reads back as the same float: atlases made for different amounts
// never share a name (truncating would make 0.5 and 0.9 share the first one's look).
std::string Exact(float value) {
    // to_chars writes no terminating zero, so the string is built from the range it reports. The
    // shortest form of a float fits well within 32 characters.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Cuts at the first mark, so "ui%gray_0_0_1" gives "ui"; a name without a mark comes back whole.
std::string BaseName(const std::string& atlasName) {
    const auto mark = atlasName.find(kDerivedMark);
    return mark == std::string::npos ? atlasName : atlasName.substr(0, mark);
}
} // namespace

// Maps 0..255 onto 0..1: 255 becomes 1.0 and 51 becomes 0.2.
Engine::Color Color32::ToColor() const {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
}

// Built on the first call and then shared. Neither this map nor atlCount takes a lock, so effects
// have to be used from one thread.
std::map<std::string, ColorEffect::SharedAtlas>& ColorEffect::grayAtlas() {
    static std::map<std::string, SharedAtlas> cache;
    return cache;
}

std::map<std::string, int>& ColorEffect::atlCount() {
    static std::map<std::string, int> counts;
    return counts;
}

void ColorEffect::LogCaches() {
    for (const auto& [name, count] : atlCount())
        Engine::EngineLog::Write(Engine::LogType::Info,
                                 "ColorEffect count " + name + " " + std::to_string(count));
    for (const auto& [name, shared] : grayAtlas())
        Engine::EngineLog::Write(
            Engine::LogType::Info,
            "ColorEffect atlas " + name + " " + (shared.atlas ? shared.atlas->name : std::string("-")));
}

// Reads the stored etype and amounts, so the fields must be set before sprites are handled. A
// fresh effect greyed with saturation 0 and contrast 1 turns "ui" into "ui%gray_0_0_1"; the first
// 0 is colparam.r, which ToGray leaves as it was.
std::string ColorEffect::DerivedName(const std::string& baseName) const {
    std::string suffix;
    switch (etype) {
        case ColorEffectType::Gray:
            suffix = "gray_" + std::to_string(colparam.r) + "_" + Exact(saturation) + "_" + Exact(contrast);
            break;
        case ColorEffectType::Addtive:
            suffix = "addtive_" + std::to_string(colparam.r) + "_" + std::to_string(colparam.g) + "_" +
                     std::to_string(colparam.b) + "_" + std::to_string(colparam.a);
            break;
        case ColorEffectType::HSLAdjust:
            suffix = "hsl_" + Exact(brightness) + "_" + Exact(saturation) + "_" + Exact(contrast);
            break;
        case ColorEffectType::Normal:
            // Normal has no derived atlas, so the base name is the answer.
            return baseName;
    }
    return baseName + kDerivedMark + suffix;
}

// Resets every amount as well as the mode, so nothing of the earlier look is left for
// TemporaryRecover, which does nothing in Normal.
void ColorEffect::ToNormal(bool recursive) {
    etype = ColorEffectType::Normal;
    fparam = 0.f;
    colparam = Color32::White();
    brightness = saturation = contrast = 0.f;
    isRecusive = recursive;
    Apply(recursive, etype);
}

void ColorEffect::ToGray(bool recursive, float saturationAmount, float contrastAmount) {
    etype = ColorEffectType::Gray;
    saturation = saturationAmount;
    contrast = contrastAmount;
    fparam = 0.f;
    isRecusive = recursive;
    Apply(recursive, etype);
}

void ColorEffect::ToAddtive(bool recursive, Color32 color) {
    etype = ColorEffectType::Addtive;
    colparam = color;
    fparam = 0.f;
    brightness = saturation = contrast = 0.f;
    isRecusive = recursive;
    Apply(recursive, etype);
}

void ColorEffect::ToHSL(bool recursive, float brightnessAmount, float saturationAmount,
                        float contrastAmount) {
    etype = ColorEffectType::HSLAdjust;
    colparam = Color32::White();
    brightness = brightnessAmount;
    saturation = saturationAmount;
    contrast = contrastAmount;
    fparam = 0.f;
    isRecusive = recursive;
    Apply(recursive, etype);
}

// Passes Normal to Apply without touching etype or the amounts; TemporaryRecover depends on them.
void ColorEffect::TemporaryToNormal() { Apply(isRecusive, ColorEffectType::Normal); }

// Runs the stored mode through its own To* method again, handing it the stored values, so the
// fields end up unchanged.
void ColorEffect::TemporaryRecover() {
    switch (etype) {
        case ColorEffectType::Gray:
            return ToGray(isRecusive, saturation, contrast);
        case ColorEffectType::Addtive:
            return ToAddtive(isRecusive, colparam);
        case ColorEffectType::HSLAdjust:
            return ToHSL(isRecusive, brightness, saturation, contrast);
        case ColorEffectType::Normal:
            return;
    }
}

void ColorEffect::OnComposeChange() {
    Engine::GameObject* self = GetGameObject();
    // Uses the stored etype, so a composition change after TemporaryToNormal brings the stored
    // mode back. It does not go through Apply, so no hook is subscribed to while one is being run.
    for (UIWidget* widget : self->GetComponentsInChildren<UIWidget>(true)) ApplyTo(widget, etype);
}

void ColorEffect::Apply(bool recursive, ColorEffectType type) {
    Engine::GameObject* self = GetGameObject();
    if (!recursive) {
        // The object may have no widget of its own; ApplyTo ignores null.
        ApplyTo(self->GetComponent<UIWidget>(), type);
        return;
    }
    for (UIWidget* widget : self->GetComponentsInChildren<UIWidget>(true)) ApplyTo(widget, type);
    ListenToGrayAssists();
}

void ColorEffect::ListenToGrayAssists() {
    for (Engine::Component* component : GetGameObject()->GetComponentsInChildren<Engine::Component>(true)) {
        // IGrayAssist is not derived from Component, so only a dynamic_cast can find it on one.
        auto* assist = dynamic_cast<IGrayAssist*>(component);
        if (!assist) continue;
        auto known = composeListeners_.find(component);
        // Applying a mode again would otherwise stack up callbacks, so the old one is removed
        // before a new one is added. The Ref is asked first because the map's key is a bare
        // address, which a later component could reuse; the old id means nothing to that one's
        // hook.
        if (known != composeListeners_.end() && known->second.first.Get())
            assist->OnComposeChanged().Remove(known->second.second);
        // The callback holds a plain this, which is why OnDestroy has to remove it.
        const int id = assist->OnComposeChanged().Add([this] { OnComposeChange(); });
        composeListeners_[component] = {Engine::Ref<Engine::Component>(component), id};
    }
}

void ColorEffect::ApplyTo(UIWidget* widget, ColorEffectType type) {
    if (!widget) return;
    // The kind decides the static_cast in the methods called here, so it must match the widget's
    // real class.
    switch (widget->kind()) {
        case UIWidget::Kind::Texture:
            return ApplyToTexture(widget, type);
        case UIWidget::Kind::Sprite:
            return ApplyToSprite(widget, type);
        case UIWidget::Kind::Label:
            return ApplyToLabel(widget, type);
        case UIWidget::Kind::Widget:
            return;
    }
}

// Only the shader choice follows the type passed in; the amounts come from the fields. Each call
// makes a new material, and sharing one is up to the caller, as ApplyToSprite does through the
// cache.
EffectMaterialPtr ColorEffect::ModeMaterial(ColorEffectType type, Engine::TexturePtr mainTexture) const {
    auto material = std::make_shared<EffectMaterial>();
    if (mainTexture) material->textures["_MainTex"] = std::move(mainTexture);
    switch (type) {
        case ColorEffectType::Normal:
            material->shader = kNormalShader;
            break;
        case ColorEffectType::Gray:
            material->shader = kGrayShader;
            material->floats["_SaturationAmount"] = saturation;
            material->floats["_ContrastAmount"] = contrast;
            break;
        case ColorEffectType::Addtive:
            material->shader = kAdditiveShader;
            material->colors["_Addtive"] = colparam.ToColor();
            break;
        case ColorEffectType::HSLAdjust:
            material->shader = kHslShader;
            material->floats["_BrightnessAmount"] = brightness;
            material->floats["_SaturationAmount"] = saturation;
            material->floats["_ContrastAmount"] = contrast;
            break;
    }
    return material;
}

void ColorEffect::ApplyToTexture(UIWidget* widget, ColorEffectType type) {
    auto* texture = static_cast<Engine::UITexture*>(widget);
    auto* masked = widget->GetComponent<MaskedHSLTexture>();
    // A texture with this companion takes Normal and the additive tint as a colour; Gray and
    // HSLAdjust fall through and get a material like other textures.
    if (masked && type == ColorEffectType::Normal) return masked->ChangeColor(Engine::Color::Clear());
    if (masked && type == ColorEffectType::Addtive) return masked->ChangeColor(colparam.ToColor());
    // The new material replaces (and frees) the one an earlier mode gave the widget.
    WidgetMaterials::Set(widget, ModeMaterial(type, texture->mainTexture));
}

void ColorEffect::ApplyToSprite(UIWidget* widget, ColorEffectType type) {
    auto* sprite = static_cast<Engine::UISprite*>(widget);
    if (!sprite->atlas) return;
    // A reference into the atlas itself, so it must not be read once sprite->atlas has been
    // reassigned.
    const std::string& atlasName = sprite->atlas->name;
    const bool derived = atlasName.find(kDerivedMark) != std::string::npos;
    if (type == ColorEffectType::Normal) {
        // A sprite still on its base atlas was never changed here, so its material is left alone.
        if (!derived) return;
        auto base = grayAtlas().find(BaseName(atlasName));
        if (base != grayAtlas().end() && base->second.atlas) sprite->atlas = base->second.atlas;
        WidgetMaterials::Set(widget, nullptr);
        return;
    }
    if (!derived) {
        // The base is cached before the sprite leaves it, since going back to Normal finds it by
        // name. try_emplace keeps the entry another effect may have made already.
        grayAtlas().try_emplace(atlasName, SharedAtlas{sprite->atlas, nullptr});
        MarkUsed(atlasName);
    }
    // Starting from the base name keeps suffixes from piling up: a sprite on "ui%gray_0_0_1" moves
    // to "ui%hsl_..." and not to a name with two marks.
    const std::string key = DerivedName(BaseName(atlasName));
    auto cached = grayAtlas().find(key);
    if (cached == grayAtlas().end()) {
        // The copy needs its own name, because the mark in it is how later calls recognise a
        // derived atlas. Its material is made once and shared by all sprites on this key.
        auto copy = std::make_shared<Engine::UIAtlas>(*sprite->atlas);
        copy->name = key;
        cached = grayAtlas().emplace(key, SharedAtlas{copy, ModeMaterial(type, copy->texture)}).first;
    }
    // Names from earlier modes stay counted too; they are released in OnDestroy, not when the mode
    // changes.
    MarkUsed(key);
    sprite->atlas = cached->second.atlas;
    // The renderer draws a sprite with its widget's material: the derived atlas's mode.
    WidgetMaterials::Set(widget, cached->second.material);
}

void ColorEffect::ApplyToLabel(UIWidget* widget, ColorEffectType type) {
    Engine::GameObject* object = widget->GetGameObject();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        auto* companion = dynamic_cast<IColorEffectLabel*>(object->ComponentAt(i));
        if (!companion) continue;
        // ApplyColorEffect has no room for the three HSL amounts, so that mode has its own call.
        if (type == ColorEffectType::HSLAdjust)
            companion->ApplyHSL(brightness, saturation, contrast);
        else
            companion->ApplyColorEffect(type, fparam, colparam);
        // Only the first companion found is told.
        return;
    }
}

void ColorEffect::MarkUsed(const std::string& name) {
    // emplace reports true only for a name new to this effect, so an effect counts once however
    // many sprites use the atlas: two effects with five sprites each give 2.
    if (usedAtlas.emplace(name, name).second) ++atlCount()[name];
}

void ColorEffect::OnDestroy() {
    for (auto& [key, listener] : composeListeners_) {
        (void)key;
        // A component that is already gone yields null here and is skipped.
        if (auto* assist = dynamic_cast<IGrayAssist*>(listener.first.Get()))
            assist->OnComposeChanged().Remove(listener.second);
    }
    composeListeners_.clear();
    for (const auto& [name, unused] : usedAtlas) {
        (void)unused;
        auto count = atlCount().find(name);
        // At 2 or more other effects remain, so 2 drops to 1 and the atlas stays; at 1 this was
        // the last user and both entries go.
        if (count != atlCount().end() && count->second >= 2) {
            --count->second;
            continue;
        }
        if (count != atlCount().end()) atlCount().erase(count);
        // Derived atlases die with their last user; base atlases only leave the cache.
        grayAtlas().erase(name);
    }
    usedAtlas.clear();
}

void SetButtonPressable(Engine::GameObject* button, bool pressable) {
    if (!button) return;
    auto* effect = button->GetComponent<ColorEffect>();
    // Added even when the button is pressable, so a later call finds it in place.
    if (!effect) effect = button->AddComponent<ColorEffect>();
    if (pressable)
        effect->ToNormal(true);
    else
        effect->ToGray(true, 0.f, 1.f);
    // The collider is optional; without one only the colours change.
    if (auto* collider = button->GetComponent<Engine::UICollider>()) collider->SetEnabled(pressable);
}

} // namespace Vek::Module::Widgets
