#pragma once
// The material a colour effect gives a widget: a shader by name and its parameters. The
// widget toolkit draws a widget with the material registered for it; registering a new
// one frees the one it replaces, so re-applying effects never piles materials up.

#include "engine/ui/Color.h"
#include "engine/ui/Texture2D.h"

#include <map>
#include <memory>
#include <string>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Widgets {

struct EffectMaterial {
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, Engine::Color> colors;
    std::map<std::string, Engine::TexturePtr> textures;
};

using EffectMaterialPtr = std::shared_ptr<EffectMaterial>;

class WidgetMaterials {
public:
    static EffectMaterialPtr Of(const Engine::UIWidget* widget);
    // Null removes the widget's material.
    static void Set(const Engine::UIWidget* widget, EffectMaterialPtr material);
    // Materials of widgets that no longer exist are dropped here too.
    static std::size_t Count();
};

} // namespace Vek::Module::Widgets
