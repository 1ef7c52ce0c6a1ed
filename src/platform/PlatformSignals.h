#pragma once
// The platform's signals; the binding description pairs them with their commands.

#include "engine/inject/Signal.h"

namespace Vek::Core {

class PlatformLoginSignal : public Engine::Signal<> {};
class PlatformLogoutSignal : public Engine::Signal<> {};
class PlatformKeyRequestSignal : public Engine::Signal<> {};
class PlatformStartSignal : public Engine::Signal<> {};

} // namespace Vek::Core
