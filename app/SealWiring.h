#pragma once
// Plugs the seals into the client: the seal screens' templates, the seal manager and
// inventory the screens reach, and the home city's assisting-hero options.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::ImperialCity {
struct OptionFeatures;
}

namespace Vek::App {

// The template components; before the templates are read.
void RegisterSealParts();

void PlugSeals(Core::ModuleContext& context, Module::ImperialCity::OptionFeatures* cityOptions);

} // namespace Vek::App
