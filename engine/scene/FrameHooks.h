#pragma once
// Switching a component's Update off and on. A frame visits every listed component, so one
// whose Update has nothing to do in some state (a widget without anchors) leaves the frame's
// list while in it, and a frame costs what it runs.

namespace Vek::Engine {

class Component;

// Whether the frame runs `component`'s Update (true at first). Off, it stays off through
// disabling and enabling, and a copy made meanwhile is off too; on again, it runs from the
// next frame while the component is enabled and started. Nothing for a class without an
// Update of its own.
void SetUpdating(Component& component, bool updating);

} // namespace Vek::Engine
