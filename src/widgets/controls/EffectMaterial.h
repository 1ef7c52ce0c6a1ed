#pragma once
// The material a colour effect gives a widget: a shader by name and its parameters,
// held by the widget itself, so giving it a new one frees the one it replaces and a
// destroyed widget takes its material with it.

#include "engine/ui/Material.h"

#include <memory>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Widgets {

using EffectMaterial = Engine::Material;
using EffectMaterialPtr = Engine::MaterialPtr;

class WidgetMaterials {
public:
    static EffectMaterialPtr Of(const Engine::UIWidget* widget);
    // Null removes the widget's material.
    static void Set(Engine::UIWidget* widget, EffectMaterialPtr material);
};

} // namespace Vek::Module::Widgets
