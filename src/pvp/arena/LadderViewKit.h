#pragma once
// The widget steps the arena and nobility windows repeat, on the descendant at `path`
// of `root`; a missing descendant is skipped.

#include "ui/text/Localized.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine
namespace Vek::Module::Inventory {
class ItemNum;
}

namespace Vek::Module::NationWar::LadderView {

using Utils::Text;
void SetLabel(Engine::GameObject* root, std::string_view path, std::string text);
void SetShown(Engine::GameObject* root, std::string_view path, bool shown);
void SetSprite(Engine::GameObject* root, std::string_view path, std::string sprite);
void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name);
// Of the tabs "tab0" .. "tab<count - 1>", only `selected` shows its "selected" mark.
void MarkTab(Engine::GameObject* root, int count, int selected);

// The item icon at `path` shows the item and count (the count hidden with `withCount`
// false); without an item factory or an icon nothing changes.
void SetItem(Engine::GameObject* root, std::string_view path, int id, int num, bool withCount = true);
// The list's cells "item0", "item1", ... show the items in order; the surplus cells are
// hidden, and items beyond the cells are left out.
void SetItems(Engine::GameObject* root, std::string_view path, const std::vector<Inventory::ItemNum>& items);

} // namespace Vek::Module::NationWar::LadderView
