#pragma once
// How far a service, model or manager has come in its set-up: the data
// initialisation starts the next service only once the previous one reports Inited.

namespace Vek::Core {

enum class InitState : int { None = 0, Init = 1, Inited = 2 };

} // namespace Vek::Core
