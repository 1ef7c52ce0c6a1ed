#include "widgets/controls/EffectMaterial.h"

#include "engine/ui/UIWidget.h"

#include <utility>

namespace Vek::Module::Widgets {
namespace {
struct Entry {
    Engine::Ref<const Engine::UIWidget> widget;
    EffectMaterialPtr material;
};

std::map<const Engine::UIWidget*, Entry>& Registry()
{
    static std::map<const Engine::UIWidget*, Entry> registry;
    return registry;
}

// Forgets widgets that were destroyed (an address may be reused by a new widget).
void Prune()
{
    std::erase_if(Registry(), [](const auto& item) { return !item.second.widget.Get(); });
}
} // namespace

EffectMaterialPtr WidgetMaterials::Of(const Engine::UIWidget* widget)
{
    Prune();
    auto found = Registry().find(widget);
    return found == Registry().end() ? nullptr : found->second.material;
}

void WidgetMaterials::Set(const Engine::UIWidget* widget, EffectMaterialPtr material)
{
    Prune();
    if (!widget)
        return;
    if (!material) {
        Registry().erase(widget);
        return;
    }
    Registry()[widget] = Entry{widget, std::move(material)};
}

std::size_t WidgetMaterials::Count()
{
    Prune();
    return Registry().size();
}

} // namespace Vek::Module::Widgets
