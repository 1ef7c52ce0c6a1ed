#pragma once
// The equipment window (menu 36): one hero at a time with the six worn slots and the
// three accessory slots, the hero heads to switch heroes, and the tabbed page of the
// selected slot on the right. From here pieces are put on, replaced and taken off,
// sockets are filled or inspected, and the evolve, awakening and signet windows open.
// When the worn equipment changes, newly worn pieces animate and the hero's attribute
// gains float over the figure.

#include "items/core/IItemSubSys.h"
#include "items/equipwin/EquipRules.h"
#include "items/equipwin/EquipServices.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {

class AccessoryAnimation;
class BaseEquipPage;
class EqHeroState;
class EquipIcon;
class EquipmentMediator;
class JewelMainIcon;

class EquipmentView : public Engine::CloneableComponent<EquipmentView, UI::Window> {
public:
    static constexpr int kMenuId = 36;
    static constexpr int FORGE_SET = 12;
    static constexpr int kSlots = 9, kEquipSlots = 6, kPages = 6, kTabs = 3;
    static constexpr int kBreakMenu = 79, kBreakEquipmentPage = 1;
    static constexpr int kEquipSelectMenu = 113, kEquipEvolveMenu = 114, kAwakeForgeMenu = 129,
                         kSignetMenu = 610, kJewelMountMenu = 110, kJewelDetailMenu = 111;
    static constexpr int kMeltLevelConst = 1480, kTemperLevelConst = 715;
    static constexpr int kEmptySlotMessage = 130, kEmptyTabMessage = 132, kNothingBetterMessage = 134,
                         kSocketClosedMessage = 287, kNoJewelMessage = 131;
    static constexpr int kHeroFloatRise = 180;
    static constexpr const char* kArmSound = "audio_equip_arm";
    static constexpr const char* kDisarmSound = "audio_equip_disarm";

    EquipmentView();
    EquipmentView(const EquipmentView& other);
    ~EquipmentView() override;
    std::string_view TypeName() const override { return "EquipmentView"; }

    void Initialize();
    // Selects tab `page` as a tap on it would; before the window has initialised for its
    // showing, the tab is kept as the one it starts on.
    void TogglePage(int page);
    void UpdateEquipment(std::uint32_t uid);
    void UpdateSelectPanel();
    void UpdateJewelView();
    void LevelChange();
    void SignetChange();
    void PlayEvolveSuccess();
    void UpdataAccessory(std::uint32_t heroUid, int position);
    // The hero's accessories were unlocked: for the current hero the unlock animation
    // plays, after which the slots show them.
    void AccessoryOpened(std::uint32_t heroUid);
    // The unlock animation's steps.
    void HideWaitOpen();
    // Asks for the current hero's accessories to be unlocked.
    void OnClickOpenAccessory();
    void PlayEQMoveUp();
    void PlayAccessoryEnd();
    void Disarm();
    void HandleEquipItem(const ItemPtr& item);
    void OnClickEvolve();
    void OnClickSignet();
    // The melt button: the break window on its equipment page.
    void OnClickMelt();
    void Close();

    int CurTab() const { return curtab_; }
    int CurSlot() const { return curslot_; }
    int PageIndex() const;
    std::uint32_t CurrentHero() const { return currentHero_ ? currentHero_->uid : 0; }
    BaseEquipPage* Page(int index) const { return equipPages_[static_cast<std::size_t>(index)]; }
    EquipIcon* Icon(int slot) const { return eqIcons_[static_cast<std::size_t>(slot)]; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void BuildHeads();
    // The head of the hero shown wears the selection mark, the others none.
    void MarkHead(std::uint32_t uid);
    void setCurrentHero(const EquipHero& hero);
    void onHeadIconSelect(std::size_t index);
    void onToggle(int tab);
    bool changeToggleButton();
    void UpdateRightTable(const ItemPtr& item);
    void onSelectEquipment(const ItemPtr& item);
    void onChooseEquipment(int slot);
    void onClickAlter();
    void clickJewelIcon(JewelMainIcon* socket);
    void selectDefaultEquipment();
    void UpdateAccessoryContainer();
    void FloatGains();
    void SelectIcon(int slot);
    void ShowPages(bool shown);
    void SetTabEnabled(bool enabled);
    bool HasAccessories() const;
    ItemPtr SlotItem(int slot) const { return items_[static_cast<std::size_t>(slot)]; }
    const EquipServices* Services() const { return EquipServices::current; }

    std::array<EquipIcon*, kSlots> eqIcons_{};
    std::array<BaseEquipPage*, kPages> equipPages_{};
    std::array<ItemPtr, kSlots> items_{};
    // The ready-to-unlock block of the accessory slots, the melt button and the unlock
    // animation.
    Engine::Ref<Engine::GameObject> accessorywaitOpenContainer_, MeltBtn;
    Engine::Ref<AccessoryAnimation> accessoryAnimation_;
    std::vector<EquipHero> heroes_;
    std::optional<EquipHero> currentHero_;
    EqHeroState* hstate_ = nullptr;
    EquipRules::PropList cachedprop_;
    int curtab_ = -1;
    int curslot_ = 0;
    // The tab the next showing starts on (-1: tab 0), and whether this showing has
    // initialised.
    int initToggle_ = -1;
    bool inited_ = false;
    bool tabsEnabled_ = true;
    std::unique_ptr<EquipmentMediator> mediator_;
};

} // namespace Vek::Module::Inventory
