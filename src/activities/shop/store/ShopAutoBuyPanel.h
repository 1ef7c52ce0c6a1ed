#pragma once
// The auto-buy settings window (menu 254): which kinds of goods a rotating shop buys
// by itself and, for the mysterious shop, up to five heroes whose shards and cards it
// takes too. Confirming sends the shop's new state word; the service applies it once
// the server accepts it, and the ticks then show what it holds.

#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vek::Module::Shop {

class ShopManager;

class ShopAutoBuyPanel : public Engine::CloneableComponent<ShopAutoBuyPanel, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::ShopAutoBuy);
    static constexpr std::size_t kSwitches = 6, kHeroSlots = 5;

    ShopAutoBuyPanel() = default;
    ShopAutoBuyPanel(const ShopAutoBuyPanel& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;

    // Hero ids one per byte from bit 0; only ids 1 to 255 fit a byte, others are left out.
    static std::uint64_t HeroWord(const std::vector<std::uint32_t>& heroes);
    // The state word of a confirm: switch i at bit i, and for the mysterious shop hero
    // slot k's id in bits 8(k + 1) to 8(k + 1) + 7.
    static std::uint64_t UpState(int type, const std::array<int, kSwitches>& switches,
                                 std::uint64_t heroWord);

    void OnInitPanel(int type);
    // Back from the hero choice: its hero word and the ticks carried there and back.
    void OnBeFormSelectPanel(int type, std::uint64_t heroStatus, std::uint64_t upStatus);
    void initUpStatusCheckBox();
    // The window's height, hero row and confirm button by the shop.
    void initHerosUI();
    void onCheckStatus(std::size_t cell);
    void OnClickSubmit();
    // To the hero choice with the shown heroes and the unsaved ticks.
    void OnClickSelectHero();
    // The hero slots of the shown hero word.
    void updateHeroList(std::uint64_t heroWord);
    void refreshStatus(int);
    const std::array<int, kSwitches>& Switches() const { return switches_; }
    std::uint64_t status() const { return status_; }
    std::string_view TypeName() const override { return "ShopAutoBuyPanel"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ShopManager* Manager() const;
    void ShowTick(std::size_t cell) const;

    int type_ = 1;
    std::uint64_t status_ = 0, upStatus_ = 0;
    std::array<int, kSwitches> switches_{};
    int listener_ = -1;
};

} // namespace Vek::Module::Shop
