#pragma once
// One top-up product of the VIP window: its item icon, name, price, description and
// card state, its marks, a select border that follows the cell's toggle, and a click
// (throttled to one per 0.5 s) that starts the top-up.

#include "activities/shop/vip/VipTables.h"
#include "ui/framework/MView.h"

#include <memory>
#include <optional>
#include <string>

namespace Vek::Engine {
class UILabel;
class GameObject;
} // namespace Vek::Engine
namespace Vek::Core {
class ViewToggle;
}
namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Vip {

class VipService;

class VIPTopupCell : public Engine::CloneableComponent<VIPTopupCell, UI::MView> {
public:
    static constexpr float kClickGap = 0.5f;
    static constexpr int kYuanText = 442, kPriceText = 441, kDaysLeftText = 347, kForeverOwnedText = 447;
    static constexpr int kFlagMonthName = 443, kFlagMonthDesc = 444, kFlagForeverName = 445,
                         kFlagForeverDesc = 446;
    static constexpr int kForeverOwnedMessage = 43, kMonthCardFullMessage = 42, kMaxMonthDaysConst = 416;
    // The icon shows neither the count nor the background.
    static constexpr int kIconHideFlags = 18;
    static constexpr int kDescriptionWidth = 255;
    // The product cells select as radio buttons of one group.
    static constexpr int kToggleGroup = 28;

    VIPTopupCell() = default;
    VIPTopupCell(const VIPTopupCell& other) : CloneableComponent(other) {}

    // The service; VipService::instance unless set.
    VipService* service = nullptr;

    // A row of the service's top-up table, which outlives the window's cells.
    void Conf(const TopupConfig* row) { conf_ = row; }
    const TopupConfig* Conf() const { return conf_; }
    // What the cell shows for its row; empty without a row or service.
    struct Texts {
        std::string name, price, description;
    };
    Texts Describe();
    const std::shared_ptr<CommonUI::Item>& item() const { return item_; }
    // Finds the cell's parts and toggle; run once when the cell is made.
    void Init() override;
    void UpdateView();
    // Shows the select border while the toggle is on.
    void OnToggleHandler();
    // `now` is the engine time of the click.
    void OnClick(double now);
    const std::string& pricestr() const { return pricestr_; }
    std::string_view TypeName() const override { return "VIPTopupCell"; }

protected:
    void Awake() override;

private:
    VipService* Service() const;
    void SetText(const char* path, const std::string& text) const;

    const TopupConfig* conf_ = nullptr;
    std::shared_ptr<CommonUI::Item> item_;
    Core::ViewToggle* mToggle = nullptr;
    std::string pricestr_;
    std::optional<double> lastClickTime_;
};

// Days left of a month card with that many seconds: the whole days begun, less one.
int MonthCardDaysLeft(std::uint32_t seconds);

} // namespace Vek::Module::Vip
