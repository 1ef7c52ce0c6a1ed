#pragma once
// Attribute rows of the hero screens laid out two to a row: at most six attributes, in
// row grids stacked in a main grid, only as many rows as there are attributes.

#include "engine/scene/Component.h"
#include "widgets/controls/Prop.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class UIGrid;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {

// One attribute row: the attribute's name followed by a suffix, and its value.
class PropItem : public Engine::CloneableComponent<PropItem> {
public:
    Engine::UILabel* nameLabel = nullptr;
    Engine::UILabel* valueLabel = nullptr;
    void SetProp(const Prop& prop, const std::string& suffix);
    void RemapReferences(const Engine::CloneMap& map) override;
};

class PropGrid : public Engine::CloneableComponent<PropGrid> {
public:
    static constexpr int Max = 6;
    // Text shown after each attribute name (a colon in the text table).
    static constexpr long long kNameSuffixText = 239;

    Engine::UIGrid* mainGrid = nullptr;
    std::vector<Engine::UIGrid*> hGrids; // Max / 2 rows
    std::vector<PropItem*> items;        // Max rows
    int j = 0;                           // the last row in use

    void SetProps(const std::vector<Prop>& props);
    void clean();
    float GetHight() const;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // A grid built from a window template finds its parts by name: the main grid
    // "mainGrid" holding the row grids "row0" to "row2", and the attribute rows "prop0"
    // to "prop5", each with its "name" and "value" labels.
    void Awake() override;
};

} // namespace Vek::Module::Widgets
