#pragma once
// The report panel of the escort-cart scene: the player's cart fights, newest first, one
// row each with the outcome, the other player (icon, name and flag), his battle points,
// the fight's age and its line, and replay and share buttons. The rows sit in a recycling
// list, so a long history makes views only for the rows in sight. A row's buttons send
// "OnPlayButtonClick" and "OnShareButtonClick" with its report up the object tree; the
// panel answers them. Showing the panel asks for the reports after the newest one held
// and clears the new-report mark.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "guild/cart/model/CartModel.h"
#include "ui/framework/MView.h"
#include "widgets/controls/ProxyList.h"

namespace Vek::Core {
class PacketManager;
}

namespace Vek::Module::Cart {

class CartReportCell : public Engine::CloneableComponent<CartReportCell, UI::MView> {
public:
    static constexpr long long kBattlePointText = 56;

    CartReportCell() = default;
    CartReportCell(const CartReportCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartReportCell"; }

    // Draws the report; an empty one (the list hiding the row) only clears the fields.
    void source(const CartReportVO& report);
    const CartReportVO& source() const { return report_; }
    // Hands the message and the report to the first ancestor that answers it.
    void SendUp(const char* message) const;

protected:
    void Awake() override;

private:
    CartReportVO report_;
};

class CartReportCellProxy
    : public Engine::CloneableComponent<CartReportCellProxy,
                                        Widgets::ProxyListCell<CartReportCell, CartReportVO>> {};

// The rows of the report panel; its proxies make their rows from the hidden "itemTemplate"
// child of the list. The proxy showing report k is named "Row<k>".
class CartReprotList
    : public Engine::CloneableComponent<
          CartReprotList, Widgets::ProxyList<CartReportCellProxy, CartReportCell, CartReportVO>> {
public:
    std::string_view TypeName() const override { return "CartReprotList"; }

protected:
    void Configure() override;
    void UpdateCells() override;
};

class CartReportPanel : public Engine::CloneableComponent<CartReportPanel> {
public:
    static constexpr int kShareMessage = 914, kShareMenu = 430;

    CartReportPanel() = default;
    CartReportPanel(const CartReportPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartReportPanel"; }

    // The request builder the reports request goes out through.
    Core::PacketManager* packet = nullptr;

    void SetModel(CartModel* cartModel);
    void SetPackManager(Core::PacketManager* packetManager) { packet = packetManager; }
    void Clean();
    void Show();
    void Hide();
    void OnShareButtonClick(const CartReportVO& report);
    void OnPlayButtonClick(const CartReportVO& report);
    // Hands the model's reports to the list, which lays them out at the end of the frame.
    void RefreshList();
    CartReprotList* reprotList() const;

protected:
    void Awake() override;
    void OnDestroy() override { Clean(); }

private:
    CartModel* model_ = nullptr;
    Engine::Subscription reportListener_;
};

} // namespace Vek::Module::Cart
