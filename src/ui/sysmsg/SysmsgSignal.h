#pragma once
// The one way every part of the client shows a system message: message id, format
// arguments, OK callback (receives the row id) and close callback.

#include "engine/inject/Signal.h"
#include "ui/text/FormatArg.h"

#include <functional>
#include <vector>

namespace Vek::Core {

using SysmsgArgs = std::vector<Utils::FormatArg>;
using SysmsgOk = std::function<void(int)>;
using SysmsgClose = std::function<void()>;

class SysmsgSignal : public Engine::Signal<int, SysmsgArgs, SysmsgOk, SysmsgClose> {};

} // namespace Vek::Core
