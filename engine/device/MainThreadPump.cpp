#include "engine/device/MainThreadPump.h"

#include "engine/device/MainThread.h"

namespace Vek::Engine {

void MainThreadPump::Update() { MainThread::RunPending(); }

} // namespace Vek::Engine
