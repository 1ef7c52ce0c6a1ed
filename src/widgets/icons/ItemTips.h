#pragma once
// The item tip window: one content view per tip style, made on first use, placed
// beside the touched object.

#include "ui/framework/Window.h"
#include "widgets/icons/ItemTipsTarget.h"

#include <vector>

namespace Vek::Engine {
class UIPanel;
}

namespace Vek::Module::CommonUI {

class ItemTipsContent;

class ItemTips : public Engine::CloneableComponent<ItemTips, UI::Window>, public IItemTipsTarget {
public:
    ItemTips() = default;
    ItemTips(const ItemTips& other);
    std::string_view TypeName() const override { return "ItemTips"; }

    void ShowTips(std::shared_ptr<Item> it, Engine::GameObject* target) override;
    const std::shared_ptr<Item>& Data() const { return data_; }
    void Data(std::shared_ptr<Item> item);
    int TipHideFlag() const { return tipHideFlag; }
    void TipHideFlag(int flags) override;
    void ChangeContent(int content);
    void Layout(ItemTipsContent* itc, Engine::GameObject* target);
    ItemTipsContent* CurrentContent() const { return currentContent; }

    Engine::UIPanel* panel = nullptr;
    Engine::GameObject* tipContainer = nullptr;
    std::vector<ItemTipsContent*> contentTemplates;

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // A window built from a template names its parts: the panel on itself, the
    // "Container" for the made contents and one "Contents/Style<N>" per tip style.
    void FindParts();

    std::vector<ItemTipsContent*> created;
    int tipHideFlag = 0;
    std::shared_ptr<Item> data_;
    ItemTipsContent* currentContent = nullptr;
};

} // namespace Vek::Module::CommonUI
