/*
 * Keeps the order of a context's start-up steps and the pointer by which the first context is
 * found.
 */
#include "engine/inject/Context.h"

namespace Vek::Engine {
namespace {
Context* firstContext = nullptr;
}

Context::Context(bool autoStart) : autoStart_(autoStart) {
    if (!firstContext) firstContext = this;
}

Context::~Context() {
    if (firstContext == this) firstContext = nullptr;
}

Context* Context::First() { return firstContext; }

void Context::Start() {
    if (started_) return;
    // Set before the steps run, so a nested Start returns at once.
    started_ = true;
    MapBindings();
    PostBindings();
    if (autoStart_) Launch();
}

} // namespace Vek::Engine
