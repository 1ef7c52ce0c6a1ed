#pragma once
// The marker of an injectable class of the system: `single` binds it as one
// instance (otherwise a new instance per request), `autogen` makes the module
// initialisation create it eagerly. Classes carry it through their entry in the
// type registry (see CoreInjectables.h).

#include "engine/inject/TypeRegistry.h"

namespace Vek::Core {

using InjectItemAttribute = Engine::InjectableInfo;

} // namespace Vek::Core
