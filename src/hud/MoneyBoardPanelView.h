#pragma once
// The HUD's money board: a row of currency cells showing the currencies the current
// window asks for, laid out from the left with the list's last entry as the row's
// horizontal offset.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UIWidget;
} // namespace Vek::Engine
namespace Vek::Core {
enum class CurrencyType : int;
class UserCurrencyChangeSignal;
} // namespace Vek::Core

namespace Vek::Module::MainUI {

class MoneyCell;
struct HudServices;

// One entry of the board. The template names each cell object after its currency
// ("Gold", "Silver", "Stamina", "Iron", "Voucher"); a cell with a "Button" child
// shows its plus button.
struct MoneyCellVO {
    MoneyCell* moneyCell = nullptr;
    bool isShowCell = false;
    bool isShowButton = false;
    Core::CurrencyType type{};
};

// The currency a cell object of this name stands for; none for other names.
std::optional<Core::CurrencyType> CurrencyOfCellName(std::string_view name);

class MoneyBoardPanelView : public Engine::CloneableComponent<MoneyBoardPanelView, UI::MView> {
public:
    static constexpr int kCellWidth = 130;
    static constexpr const char* kContainerPath = "Container";
    static constexpr const char* kTipsBgPath = "Tips";
    static constexpr const char* kTipsLabelPath = "Tips/Label";

    MoneyBoardPanelView() = default;
    MoneyBoardPanelView(const MoneyBoardPanelView& other) : CloneableComponent(other), gap(other.gap) {}

    HudServices* services = nullptr;
    float gap = 10.f;

    void Init() override;
    void UpdateView(const std::optional<std::vector<std::int32_t>>& moneyBoardIds);
    void LayoutMoneyBoard();
    void UpdateMoneyBoard(Core::CurrencyType mtype);
    void OnCurrencyChange(Core::CurrencyType type, std::int64_t amount);

    const std::vector<MoneyCellVO>& MoneyVOs() const { return moneyVOs_; }
    Engine::GameObject* Container() const { return container_; }
    Engine::UIWidget* TipsBg() const { return tipsBg_; }

    void AddListeners() override;
    void RemoveListeners() override;
    std::string_view TypeName() const override { return "MoneyBoardPanelView"; }

private:
    std::vector<MoneyCellVO> moneyVOs_;
    Engine::GameObject* container_ = nullptr;
    Engine::UIWidget* tipsBg_ = nullptr;
    Engine::UILabel* tipsLabel_ = nullptr;
    Core::UserCurrencyChangeSignal* subscribed_ = nullptr;
    Engine::ListenerId currencyListener_ = 0;
};

} // namespace Vek::Module::MainUI
