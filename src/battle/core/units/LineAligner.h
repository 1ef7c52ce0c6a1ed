#pragma once
// Stretches and turns a line object (1 unit along its local z at scale 1) so that it
// spans two objects, whatever turns or scales the object it hangs under: the link between
// two units. A span of no length keeps the line's
// direction and collapses its length. The three objects are held weakly: once one of them
// is gone the line stays where it was last put.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class LineAligner : public Engine::CloneableComponent<LineAligner> {
public:
    std::string_view TypeName() const override { return "LineAligner"; }

    Engine::Ref<Engine::GameObject> start;
    Engine::Ref<Engine::GameObject> end;
    Engine::Vector3 startOffset;
    Engine::Vector3 endOffset;
    Engine::Ref<Engine::GameObject> line;
    bool isUpdate = true;

    // Places the line; nothing while one of the three objects is missing.
    void AlignLine();

protected:
    void Start() override;
    void Update() override;
};

} // namespace Vek::Module::Battle
