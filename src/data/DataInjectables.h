#pragma once
// The asset subsystem's entries in the type registry, for binding descriptions that name
// them ("Vek.Core.AssetManager", "Vek.Core.AssetListSignal", "Vek.Core.AssetListCommand").

#include "engine/inject/Signal.h"

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

// Held by the asset manager through injection; nothing dispatches it.
class AssetListSignal final : public Engine::Signal<> {};

class AssetListCommand {
public:
    void Execute();
};

void RegisterDataInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Core
