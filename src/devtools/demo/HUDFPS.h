#pragma once
// A demo scene's frame-rate readout. It holds its settings and counters only; nothing
// draws it.

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/UIDefs.h"

#include <string>

namespace Vek::Module::DevTools {

class HUDFPS final : public Engine::CloneableComponent<HUDFPS> {
public:
    Engine::Rect startRect{10.f, 10.f, 75.f, 50.f};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f; // seconds between readings
    int nbDecimal = 1;
    float accum = 0.f;
    int frames = 0;
    Engine::Color color = Engine::Color::White();
    std::string sFPS;
    std::string style; // the readout's text style by name
    std::string_view TypeName() const override { return "HUDFPS"; }
};

} // namespace Vek::Module::DevTools
