/*
 * Reads and replaces the material a widget holds; a null widget reads as null and is ignored on
 * writing.
 */
#include "widgets/controls/EffectMaterial.h"

#include "engine/ui/UIWidget.h"

#include <utility>

namespace Vek::Module::Widgets {

EffectMaterialPtr WidgetMaterials::Of(const Engine::UIWidget* widget) {
    return widget ? widget->material : nullptr;
}

void WidgetMaterials::Set(Engine::UIWidget* widget, EffectMaterialPtr material) {
    if (widget) widget->material = std::move(material);
}

} // namespace Vek::Module::Widgets
