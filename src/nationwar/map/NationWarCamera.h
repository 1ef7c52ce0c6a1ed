#pragma once
// A touch probe over the map: a press casts a ray from the camera through the pointer
// against the cities' layer and logs the city it meets. It only reports; the map's own
// touch handling is the drag layer's and the cities'.

#include "engine/scene/Component.h"

namespace Vek::Engine {
class Camera;
}

namespace Vek::Module::NationWar {

class NationWar;

class NationWarCamera : public Engine::CloneableComponent<NationWarCamera> {
public:
    static constexpr const char* kCityLayer = "City";

    NationWarCamera() = default;
    NationWarCamera(const NationWarCamera& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarCamera"; }

    Engine::Camera* camera = nullptr;
    NationWar* world = nullptr;

    // One frame: a press this frame casts the probe.
    void Probe();

protected:
    void Start() override;
    void Update() override { Probe(); }
};

} // namespace Vek::Module::NationWar
