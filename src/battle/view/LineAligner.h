#pragma once
// Stretches and turns a line object (1 unit along its local z at scale 1) so that it
// spans two objects: the link between two units. A span of no length keeps the line's
// direction and collapses its length.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class LineAligner : public Engine::CloneableComponent<LineAligner> {
public:
    std::string_view TypeName() const override { return "LineAligner"; }

    Engine::GameObject* start = nullptr;
    Engine::GameObject* end = nullptr;
    Engine::Vector3 startOffset;
    Engine::Vector3 endOffset;
    Engine::GameObject* line = nullptr;
    bool isUpdate = true;

    void AlignLine();

protected:
    void Start() override;
    void Update() override;
};

} // namespace Vek::Module::Battle
