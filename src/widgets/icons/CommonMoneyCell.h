#pragma once
// A cell that shows how much of one currency the player holds, live: it follows the
// currency's item while enabled and reports each new count.

#include "ui/framework/MView.h"
#include "widgets/icons/ItemModel.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Core {
enum class CurrencyType : int;
}
namespace Vek::Engine {
class UISprite;
}

namespace Vek::Module::CommonUI {

class UIColorLabel;

// What the money cell reads of the item model.
class ICurrencyItemModel {
public:
    virtual ~ICurrencyItemModel() = default;
    // The player's item of that currency, made with count 0 when missing; the same
    // object on every call.
    virtual std::shared_ptr<Item> GetCurrencyItem(Core::CurrencyType type) = 0;
};

class CommonMoneyCell : public Engine::CloneableComponent<CommonMoneyCell, UI::MView> {
public:
    CommonMoneyCell() = default;
    // A copy follows no item until it starts.
    CommonMoneyCell(const CommonMoneyCell& other);
    std::string_view TypeName() const override { return "CommonMoneyCell"; }

    ICurrencyItemModel* itemModel = nullptr; // injected
    Engine::UISprite* bg = nullptr;
    Engine::UISprite* icon = nullptr;
    Engine::UISprite* button = nullptr;
    UIColorLabel* label = nullptr;
    Core::CurrencyType cType{};
    std::function<void()> OnCellClick;
    std::function<void(std::int64_t)> OnChange;

    const std::shared_ptr<Item>& item() const { return item_; }
    void Refresh();
    // The click handler of the cell's button.
    void OnClick();

    void AddListeners() override;
    void RemoveListeners() override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<Item> item_;
    int subscription_ = 0; // 0: not subscribed
};

} // namespace Vek::Module::CommonUI
