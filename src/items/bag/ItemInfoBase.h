#pragma once
// Base of the bag's info panels: it shows one item (its icon and its name in its
// quality colour), follows the item's changes while shown and forgets it when
// disabled, so that showing the panel again starts afresh. Panels extend InitView
// (what the item is) and UpdateView (what changes with its count).

#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <string>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Inventory {

class ItemView;
struct BagServices;

class ItemInfoBase : public Engine::CloneableComponent<ItemInfoBase, UI::MView> {
public:
    static constexpr int STR_OWN = 469, STR_PIECE = 470, STR_CURRENT_OWN = 472;

    ItemInfoBase() = default;
    ItemInfoBase(const ItemInfoBase& other) : CloneableComponent(other) {}

    CommonUI::ItemIcon* icon = nullptr;
    Engine::UILabel* nameLabel = nullptr;
    ItemView* view = nullptr;

    const ItemPtr& Source() const { return source; }
    void Source(ItemPtr item);

    // "owned N pieces" in the caption and value colours, with the given owned text.
    static std::string CountLine(int ownText, std::int64_t count);
    static std::string Text(int id);

protected:
    void Awake() override;
    void OnDisable() override;
    virtual void InitView();
    virtual void UpdateView();
    const BagServices* Services() const;
    // Sets the label at `path` under the panel.
    void SetLabel(const char* path, const std::string& text) const;
    // Binds a click on the child at `path`.
    void OnClick(const char* path, std::function<void()> action);
    Engine::GameObject* Child(const char* path) const;
    // Shows or hides `child` (when there is one) and moves it to local x.
    static void Place(Engine::GameObject* child, bool shown, float x);

    ItemPtr source;

private:
    void Leave();
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
