/*
 * Fills a window with the player's count of one item and leads from there to two other windows.
 * Awake binds the buttons and registers openPanel for the window's show event, which reads the
 * item from the inventory again each time it runs. Inventory, texts and menus are reached through
 * the manager's ports; an unset port leaves a text empty or its step undone.
 */
#include "activities/shop/store/GetSoulWayPanelView.h"

#include "activities/shop/store/ShopManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::Shop {
namespace {

std::string Coloured(const char* colour, const std::string& text) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}

void SetLabel(Engine::GameObject* root, const char* path, const std::string& text) {
    Engine::GameObject* child = root->FindChild(path);
    if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

} // namespace

// A manager set on the component wins over the shared instance. Both may be null, so callers test
// the result.
ShopManager* GetSoulWayPanelView::Manager() const { return manager ? manager : ShopManager::instance; }

void GetSoulWayPanelView::Awake() {
    const std::pair<const char*, void (GetSoulWayPanelView::*)()> buttons[] = {
        {"goBreakView", &GetSoulWayPanelView::goBreakView},
        {"goHeroSoulFb", &GetSoulWayPanelView::goHeroSoulFb},
        {"closeBtn", &GetSoulWayPanelView::Hide}};
    for (const auto& [name, action] : buttons)
        if (Engine::GameObject* button = GetGameObject()->FindChild(name))
            Engine::UIEventListener::Get(button)->onClick = {
                // The member pointer is copied under a new name because C++17 does not let a
                // lambda capture a structured binding.
                [this, act = action](Engine::GameObject*) { (this->*act)(); }, this, name};
    OnDeferShow.Add([this] { openPanel(); });
    Window::Awake();
}

void GetSoulWayPanelView::openPanel() {
    ShopManager* m = Manager();
    // Without a manager, a port or an item, the labels and icon keep what they last showed.
    const auto item = m && m->ports.inventoryItem ? m->ports.inventoryItem(soulId) : nullptr;
    if (!item) return;
    const auto text = [m](int id) { return m->ports.text ? m->ports.text(id) : std::string(); };
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "nameLabel", Utils::StringUtils::AddColor(item->FullName(), item->Color()));
    SetLabel(self, "ownLabel",
             Coloured("d7bd70", text(kOwnText) + " ") + Coloured("47af2f", std::to_string(item->Count())) +
                 Coloured("d7bd70", " " + text(kPieceText)));
    if (Engine::GameObject* icon = self->FindChild("itemIcon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>()) sprite->spriteName = item->AssetName();
}

void GetSoulWayPanelView::goBreakView() {
    if (ShopManager* m = Manager(); m && m->ports.openMenu) m->ports.openMenu(kBreakMenu);
}

void GetSoulWayPanelView::goHeroSoulFb() {
    ShopManager* m = Manager();
    if (!m) return;
    // This window closes before the dungeon's menu opens, while goBreakView leaves it open.
    if (m->ports.closeMenu) m->ports.closeMenu(kMenuId);
    if (m->ports.openMenu) m->ports.openMenu(kSoulDungeonMenu);
}

} // namespace Vek::Module::Shop
