#pragma once
// The small window that shows one needed item with the owned and the required count,
// and buttons to find where the item comes from or to pay. From a template its parts
// are the children Icon, Name, Owned, Needed, BtnSource and BtnPay.

#include "core/Hook.h"
#include "ui/framework/Hook.h"
#include "ui/framework/Window.h"
#include "widgets/icons/ItemCost.h"

#include <functional>
#include <memory>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class ItemIcon;

class ItemDetailPanel : public Engine::CloneableComponent<ItemDetailPanel, UI::Window> {
public:
    static constexpr int kPayType = 1;
    std::string_view TypeName() const override { return "ItemDetailPanel"; }

    // Injected.
    ICostItemModel* itemModel = nullptr;
    ItemFactory* itemFactory = nullptr;
    UI::Multicast<>* itemChange = nullptr;
    Core::Hook<void(std::shared_ptr<Item>, bool)> sourceSignal{"ItemDetailPanel.sourceSignal"};

    ItemIcon* itemIcon = nullptr;
    Engine::UILabel *nameLabel = nullptr, *countLabel1 = nullptr, *countLabel2 = nullptr;
    Engine::UISprite *btnRed = nullptr, *btnPay = nullptr;
    std::function<void()> onClickSkillRoad;

    void SetItem(std::shared_ptr<ItemNum> itemNum, std::int32_t type, bool showTotal);
    virtual void SetCount();
    void OnClickToSource();
    void OnClickPaySilkRoad();
    std::int64_t Num() const { return num; }

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RefreshOwned();
    void ShowItem();

    std::int64_t num = 0;
    std::shared_ptr<Item> item;
    std::int32_t _type = 0;
    bool _showTotal = false;
    std::shared_ptr<ItemNum> _itemNum;
    int subscription_ = 0;
};

} // namespace Vek::Module::CommonUI
