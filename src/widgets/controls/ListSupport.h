#pragma once
// Helpers the list widgets and rebuilt controls share: logging a failed set-up, naming
// cell types, and copying templates under a container.

#include "engine/scene/GameObject.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vek::Engine {
class UIGrid;
class UITable;
class UIPanel;
class UIScrollView;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {

void LogListError(std::string_view message);

// A class name without its namespaces, for messages.
std::string ShortTypeName(const std::type_info& type);

// A copy of `prefab` under `container`, with the template's own scale when the template
// already lives under that container and unit scale otherwise.
Engine::GameObject* InstantiateUnder(const Engine::GameObject& prefab, Engine::GameObject* container);

// A copy of `prefab` as a fresh child: local position zero, no rotation, unit scale and
// the parent's layer.
Engine::GameObject* AddChildCopy(const Engine::GameObject& prefab, Engine::GameObject* parent);

// The size a list's view shows: its panel's region, else its own widget's size (zero
// without either).
Engine::Vector2 ListViewSize(const Engine::GameObject* view);

// Lets a finger on `cell` scroll `view`: every drag handle in the cell (inactive parts
// too) drives that view, and a cell whose own object takes touches but has no handle
// gets one. Nothing without a cell or a view.
void DragScrollOnto(Engine::GameObject* cell, Engine::UIScrollView* view);

// Destroys every child of `parent` at the end of the frame; they are deactivated now
// so that layouts made before then leave them out. A template kept among the children
// (`keep`) survives, so that the next rebuild still has it.
void DestroyChildren(Engine::GameObject* parent, const Engine::GameObject* keep = nullptr);

// The objects below `parent` named `prefix` followed by a number ("cell0", "cell12"),
// with that number, nearest first; of two with one number the nearer is kept. These are
// the editor's arrays of parts, as many as the template holds.
struct NumberedChild {
    std::size_t index;
    Engine::GameObject* object;
};
std::vector<NumberedChild> NumberedChildren(const Engine::GameObject* parent, std::string_view prefix);

} // namespace Vek::Module::Widgets
