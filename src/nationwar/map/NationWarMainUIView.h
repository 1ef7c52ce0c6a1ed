#pragma once
// The world's main interface: the own food, honour and current city over the map. Shown
// by the controller once the world has loaded; it follows the own record's changes.

#include "ui/framework/MView.h"

namespace Vek::Module::NationWar {

class NationWarModel;

class NationWarMainUIView : public Engine::CloneableComponent<NationWarMainUIView, UI::MView> {
public:
    NationWarMainUIView() = default;
    NationWarMainUIView(const NationWarMainUIView& other) : CloneableComponent(other) {}

    NationWarModel* model = nullptr;
    void Refresh();
};

} // namespace Vek::Module::NationWar
