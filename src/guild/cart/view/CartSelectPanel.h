#pragma once
// The select panel of the escort-cart scene: the colour of the next cart with one cell per
// colour, the reward of that colour (and the extra item), free and paid refreshes and the
// start button. A colour change runs the selection animation: the highlight cycles four
// times over the cells from the old colour on, one step per 8 frames speeding up to one
// per 2, and the final refresh selects the new colour; start and refresh are ignored
// meanwhile. A long press on a cell shows its colour's reward in the panel's tooltip.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <vector>

namespace Vek::Core {
class PacketManager;
}

namespace Vek::Module::Cart {

class CartModel;
class CartSelectCell;

// The reward bubble of a long-pressed cell: one item cell.
class CartTooltips : public Engine::CloneableComponent<CartTooltips, UI::MView> {
public:
    CartTooltips() = default;
    CartTooltips(const CartTooltips& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartTooltips"; }

    void ShowTooltip(int itemId, int count);
};

class CartSelectCell : public Engine::CloneableComponent<CartSelectCell, UI::MView> {
public:
    static constexpr float gapTime = 0.5f;
    static constexpr float kTipLeft = 200.f, kTipUp = 110.f;

    CartSelectCell() = default;
    CartSelectCell(const CartSelectCell& other) : CloneableComponent(other), id(other.id) {}
    std::string_view TypeName() const override { return "CartSelectCell"; }

    int id = 0;
    bool isLongPressed = false;
    float meTime = 0.f;
    CartTooltips* tooltops = nullptr;
    const CartModel* model = nullptr;

    void Select(bool selected);
    bool Selected() const;
    void OnPress(bool isDown);
    // One frame of `seconds` while pressed.
    void Tick(float seconds);

protected:
    void Awake() override;
    void Update() override;
};

class CartSelectPanel : public Engine::CloneableComponent<CartSelectPanel> {
public:
    static constexpr long long kGoldText = 87, kNameText = 88;
    static constexpr int kBestColourMessage = 119, kRefreshMaxMessage = 116;
    static constexpr float kExtraX = -97.f, kExtraY = -177.f;

    CartSelectPanel() = default;
    CartSelectPanel(const CartSelectPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartSelectPanel"; }

    // The selection animation's state.
    bool _isOnEnable = false;
    int _oldId = 0;
    std::uint32_t _id = 0;
    int _gap = 5;
    int actionIndex = 200;
    int maxNum = 25;
    int num = 0;
    std::uint32_t time = 0;
    float fix = 8.f;
    bool _isRun = false;

    // The request builder the start and the refreshes go out through.
    Core::PacketManager* packet = nullptr;

    void SetModel(CartModel* cartModel);
    void SetPackManager(Core::PacketManager* packetManager) { packet = packetManager; }
    void Clean();
    void Show();
    void Hide();
    void StartCart();
    void Refresh();
    void FreeRefresh() { Refresh(); }
    void RefreshMax();
    void requestRefresh(std::uint32_t type);
    void SelectedId(std::uint32_t index, bool animate);
    // One frame of the selection animation.
    void Frame();
    // The cell highlighted now (its selected mark shown), -1 for none.
    int Highlighted() const;
    const std::vector<CartSelectCell*>& Cells() const { return cells_; }

protected:
    void Awake() override;
    void Update() override { Frame(); }
    void OnDestroy() override { Clean(); }

private:
    // The colour cells, found once and given the model.
    void FindCells();
    void Idle();
    void ResetButtons();
    void resetData(bool animate);
    void refreshData();

    CartModel* model_ = nullptr;
    std::vector<CartSelectCell*> cells_;
    Engine::Subscription typeListener_;
};

} // namespace Vek::Module::Cart
