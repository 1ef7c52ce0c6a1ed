/*
 * Finds a descendant by path and changes one widget on it. All the helpers share the same lookup
 * and do nothing when the object or its widget is absent, so one drawing routine can serve
 * templates that lack some parts.
 */
#include "pvp/arena/LadderViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemNum.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::NationWar::LadderView {

namespace {
// An empty path means the root itself, and a null root gives null for any path, so callers test
// only the result.
Engine::GameObject* At(Engine::GameObject* root, std::string_view path) {
    return root ? (path.empty() ? root : root->FindChild(path)) : nullptr;
}
} // namespace

using Utils::Text;

void SetLabel(Engine::GameObject* root, std::string_view path, std::string text) {
    Engine::GameObject* target = At(root, path);
    if (auto* label = target ? target->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* target = At(root, path)) target->SetActive(shown);
}

void SetSprite(Engine::GameObject* root, std::string_view path, std::string sprite) {
    Engine::GameObject* target = At(root, path);
    if (auto* widget = target ? target->GetComponent<Engine::UISprite>() : nullptr)
        widget->spriteName = std::move(sprite);
}

void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name) {
    Engine::GameObject* target = At(root, path);
    if (!target) return;
    // The closure owns the action and drops the clicked object that the listener passes in, so
    // callers can bind plain functions without arguments.
    Engine::UIEventListener::Get(target)->onClick = {
        [call = std::move(action)](Engine::GameObject*) { call(); }, owner, name};
}

void MarkTab(Engine::GameObject* root, int count, int selected) {
    // Every tab is written, which also clears the earlier mark. With count 3 and selected 1, tab1
    // is marked and tab0 and tab2 are not; a selection outside the range leaves no mark at all.
    for (int tab = 0; tab < count; ++tab)
        SetShown(root, "tab" + std::to_string(tab) + "/selected", tab == selected);
}

void SetItem(Engine::GameObject* root, std::string_view path, int id, int num, bool withCount) {
    Engine::GameObject* target = At(root, path);
    auto* icon = target ? target->GetComponent<CommonUI::ItemIcon>() : nullptr;
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    if (!icon || !factory) return;
    // These flags name what the icon hides, so the count disappears by adding its bit to the mask.
    icon->ItmHideFlag(withCount ? CommonUI::Mole : CommonUI::Mole | CommonUI::ItemCount);
    icon->MItem(factory->MakeItem(id, num));
}

void SetItems(Engine::GameObject* root, std::string_view path, const std::vector<Inventory::ItemNum>& items) {
    Engine::GameObject* list = At(root, path);
    if (!list) return;
    // The loop ends at the first name it cannot find, so cells must be numbered without gaps. With
    // 5 cells and 2 items, item0 and item1 are filled and item2 to item4 are hidden.
    for (std::size_t cell = 0;; ++cell) {
        const std::string name = "item" + std::to_string(cell);
        Engine::GameObject* target = list->FindChild(name);
        if (!target) break;
        target->SetActive(cell < items.size());
        if (cell < items.size()) SetItem(list, name, items[cell].id, items[cell].num);
    }
}

} // namespace Vek::Module::NationWar::LadderView
