#pragma once
// The report panel of the escort-cart scene: the player's cart fights, newest first, one
// row each with the outcome, the other player, his battle points, the fight's age and its
// line, and replay and share buttons. A row's buttons send "OnPlayButtonClick" and
// "OnShareButtonClick" with its report up the object tree; the panel answers them.
// Showing the panel asks for the reports after the newest one held and clears the
// new-report mark.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "guild/cart/model/CartModel.h"
#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Module::Cart {

class CartReportCell : public Engine::CloneableComponent<CartReportCell, UI::MView> {
public:
    static constexpr long long kBattlePointText = 56;

    CartReportCell() = default;
    CartReportCell(const CartReportCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartReportCell"; }

    void Report(const CartReportVO& report);
    const CartReportVO& Report() const { return report_; }
    // Hands the message and the report to the first ancestor that answers it.
    void SendUp(const char* message) const;

protected:
    void Awake() override;

private:
    CartReportVO report_;
};

class CartReportPanel : public Engine::CloneableComponent<CartReportPanel> {
public:
    static constexpr int kShareMessage = 914, kShareMenu = 430;

    CartReportPanel() = default;
    CartReportPanel(const CartReportPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartReportPanel"; }

    void SetModel(CartModel* cartModel);
    void Clean();
    void Show();
    void Hide();
    void OnShareButtonClick(const CartReportVO& report);
    void OnPlayButtonClick(const CartReportVO& report);
    // Rebuilds the rows from the model's reports.
    void RefreshList();
    const std::vector<CartReportCell*>& Cells() const { return cells_; }

protected:
    void Awake() override;
    void OnDestroy() override { Clean(); }

private:
    CartModel* model_ = nullptr;
    std::vector<CartReportCell*> cells_;
    Engine::Subscription reportListener_;
};

} // namespace Vek::Module::Cart
