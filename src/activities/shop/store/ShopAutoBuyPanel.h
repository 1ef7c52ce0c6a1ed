#pragma once
// The auto-buy settings window (menu 254): which kinds of goods a rotating shop buys
// by itself and, for the mysterious shop, up to five heroes whose shards and cards it
// takes too. Confirming sends the shop's new state word; the service applies it once
// the server accepts it, and the ticks then show what it holds.

#include "activities/shop/store/ShopPorts.h"
#include "ui/framework/MView.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Shop {

class ShopManager;

// One switch: its name "itemName" and its tick "checkBox"; a cell without a name hides.
class ShopAutoBuyCell : public Engine::CloneableComponent<ShopAutoBuyCell, UI::MView> {
public:
    ShopAutoBuyCell() = default;
    ShopAutoBuyCell(const ShopAutoBuyCell& other) : CloneableComponent(other) {}

    int index = 0;
    // 1 while the switch is on.
    int status = 0;

    void SetData(const std::string& name, int switchIndex);
    void SetCheckBoxStatus(int on);
    // A touch on the cell turns the switch over.
    void onCheckStatus();
    std::string_view TypeName() const override { return "ShopAutoBuyCell"; }

protected:
    void Awake() override;
};

// One hero slot: its background by the hero's colour and the hero's head "heroImage".
class ShopAutoBuyHeroCell : public Engine::CloneableComponent<ShopAutoBuyHeroCell> {
public:
    // The bit offset of the slot's byte in the shop's state word.
    int index = 0;
    std::optional<ShopHero> vo;

    int heroid() const;
    void SetData(const std::optional<ShopHero>& hero, int slot);
    void ClearAll();
    std::string_view TypeName() const override { return "ShopAutoBuyHeroCell"; }
};

class ShopAutoBuyPanel : public Engine::CloneableComponent<ShopAutoBuyPanel, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::ShopAutoBuy);
    static constexpr std::size_t kSwitches = 6, kHeroSlots = 5;

    ShopAutoBuyPanel() = default;
    ShopAutoBuyPanel(const ShopAutoBuyPanel& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;
    // The switch cells and the hero slots of the template, in order.
    std::vector<ShopAutoBuyCell*> lists;
    std::vector<ShopAutoBuyHeroCell*> heroLists;

    // Hero ids one per byte from bit 0; only ids 1 to 255 fit a byte, others are left out.
    static std::uint64_t HeroWord(const std::vector<std::uint32_t>& heroes);
    // The state word of a confirm: switch i at bit i, and for the mysterious shop hero
    // slot k's id in bits 8(k + 1) to 8(k + 1) + 7.
    static std::uint64_t UpState(int type, const std::array<int, kSwitches>& switches,
                                 std::uint64_t heroWord);

    void OnInitPanel(int type);
    // Back from the hero choice: its hero word and the ticks carried there and back.
    void OnBeFormSelectPanel(int type, std::uint64_t heroStatus, std::uint64_t upStatus);
    // The switch cells named by the shop's label list, then their ticks.
    void initUpStatus();
    void initUpStatusCheckBox();
    // The window's height, hero row and confirm button by the shop.
    void initHerosUI();
    void initHeros();
    // The hero slots of the mysterious shop's chosen heroes.
    void initHeroList();
    void OnClickSubmit();
    // To the hero choice with the shown heroes and the unsaved ticks.
    void OnClickSelectHero();
    // The hero slots of the shown hero word.
    void updateHeroList(std::uint64_t heroWord);
    void refreshStatus(int);
    // Switch i's state, 0 for a switch the template lacks.
    std::array<int, kSwitches> Switches() const;
    std::uint64_t status() const { return status_; }
    std::string_view TypeName() const override { return "ShopAutoBuyPanel"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ShopManager* Manager() const;

    int type_ = 1;
    std::uint64_t status_ = 0, upStatus_ = 0;
    int listener_ = -1;
};

} // namespace Vek::Module::Shop
