#pragma once
// A component that fixes the render queue of the 3D renderers below it (an effect or a model
// drawn among the interface panels). The window layers ask such components, whatever layer
// they are made in, for the highest queue they fix.

namespace Vek::Module::UI {

class IFixedRenderQueue {
public:
    virtual ~IFixedRenderQueue() = default;
    // The queue it gives its renderers now.
    virtual int FixedRenderQueue() const = 0;
};

} // namespace Vek::Module::UI
