#pragma once
// One layout of the item tip: the base shows the icon, the coloured name and the
// title strip; each item kind adds its own lines and reports its height.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "widgets/icons/ItemModel.h"

#include <memory>

namespace Vek::Engine {
class UILabel;
class UISprite;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class ItemIcon;
class UIColorLabel;

class ItemTipsContent : public Engine::CloneableComponent<ItemTipsContent> {
public:
    static constexpr int kDefaultWidth = 268;

    ItemTipsContent() = default;
    ItemTipsContent(const ItemTipsContent& other);

    virtual void ApplyHideFlag();
    virtual int Width() const { return width; }
    virtual void UpdateView(const std::shared_ptr<Item>& it);
    virtual void Layout();
    virtual void OnInit() {}
    // Fills the parts still unset from the content's children by name, so a content
    // built from a window template finds its labels ("Icon", "Name", "TitleBack", "Back").
    virtual void FindParts();

    void Initialize();
    bool Inited() const { return inited; }
    const std::shared_ptr<Item>& Data() const { return data; }
    void Data(std::shared_ptr<Item> item);
    int TipsHideFlag() const { return tipHideFlag; }
    void TipsHideFlag(int flags);
    int Height() const { return height; }

    Engine::UITexture* titleBack = nullptr;
    Engine::UISprite* tipback = nullptr;
    ItemIcon* icon = nullptr;
    UIColorLabel* nameLabel = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;

    // The owning subsystem's view of an item it hands out, as the tip of its kind reads
    // it (null when it has none); items that already are such a view need no hook.
    static Core::Hook<std::shared_ptr<Item>(const std::shared_ptr<Item>&)> tipsItem;

protected:
    // The item as the kind `Kind` of tip reads it, or null.
    template <class Kind>
    static std::shared_ptr<Kind> TipsView(const std::shared_ptr<Item>& it) {
        if (auto kind = std::dynamic_pointer_cast<Kind>(it)) return kind;
        return it && tipsItem ? std::dynamic_pointer_cast<Kind>(tipsItem(it)) : nullptr;
    }

    int tipHideFlag = 0;
    std::shared_ptr<Item> data;
    bool inited = false;
    int width = kDefaultWidth;
    int height = 0;
};

// Every item without a layout of its own: its description and count.
class CommonItemTipsContent : public Engine::CloneableComponent<CommonItemTipsContent, ItemTipsContent> {
public:
    static constexpr long long STR_COUNT = 362;

    void UpdateView(const std::shared_ptr<Item>& it) override;
    void ApplyHideFlag() override;
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::UILabel* labeldesc = nullptr;
    Engine::UILabel* labelCount = nullptr;
};

} // namespace Vek::Module::CommonUI
