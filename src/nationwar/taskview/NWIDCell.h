#pragma once
// One order on the decree scroll: its name, its description and, where the cell has
// one, its icon.

#include "engine/scene/Component.h"

namespace Vek::Module::NationWar {

class INationWarIDQuest;

class NWIDCell : public Engine::CloneableComponent<NWIDCell> {
public:
    NWIDCell() = default;
    NWIDCell(const NWIDCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWIDCell"; }

    void UpdateCell(const INationWarIDQuest* quest);
    void Remove();
};

} // namespace Vek::Module::NationWar
