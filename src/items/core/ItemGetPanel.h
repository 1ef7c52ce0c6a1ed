#pragma once
// The strip of gained items inside the bag window: one item icon per gained item, made
// from the strip's icon template and reused, centred in a row on the background, which
// grows with the row.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"

#include <algorithm>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Inventory {

class ItemGetPanel : public Engine::CloneableComponent<ItemGetPanel> {
public:
    static constexpr const char* kIconTemplate = "ItemIcon";
    static constexpr int kIconSize = 92;
    static constexpr int kIconStep = 116;
    static constexpr int kIconY = 19;
    static constexpr int kMinWidth = 300;
    static constexpr int kDepthRaise = 15;

    ItemGetPanel() = default;
    // A copy makes its own icons.
    ItemGetPanel(const ItemGetPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ItemGetPanel"; }

    ItemGetPanel& Begin() {
        itemList.clear();
        return *this;
    }
    ItemGetPanel& Add(ItemPtr item) {
        itemList.push_back(std::move(item));
        return *this;
    }
    // Lays the strip out for the items added since Begin.
    void Done();
    void Close();

    // The x of icon i of n, and the background's width for n icons.
    static int IconX(int i, int n) { return -(n * kIconStep - 24) / 2 + 46 + kIconStep * i; }
    static int BackgroundWidth(int n) {
        return n == 0 ? kMinWidth : std::max(kMinWidth, n * kIconStep + 120);
    }

    std::vector<ItemPtr> itemList;
    const std::vector<Engine::Ref<Engine::GameObject>>& Icons() const { return iconList; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> iconList;
    Engine::UIWidget* uiw = nullptr;
    Engine::GameObject* itemIcon = nullptr;
};

} // namespace Vek::Module::Inventory
