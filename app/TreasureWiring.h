#pragma once
// The red heroes' treasures in the client: the treasure tables, the treasure service's
// ports, its place in the hero service and the hero record, and the entries that open
// the treasure window (the home city's option, another player's panel).

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
struct OptionFeatures;
}

namespace Vek::App {

// The tables, and the script actions of the treasure window's requests:
// precious-put, precious-forge, precious-upgrade and precious-recast, each
// <hero uid> <treasure id> <position, type or the treasure taken instead>.
void RegisterTreasureParts();

void PlugTreasure(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::OptionFeatures* cityOptions);

} // namespace Vek::App
