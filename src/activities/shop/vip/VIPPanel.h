#pragma once
// The VIP window (menu 28): a header with the VIP level and the way to the next, a
// top-up page listing the products (cards first) and a privilege page per level with
// its gift and privileges, which past the highest level becomes the VIP-plus page
// with its four boxes. It redraws on every show and on every change of the level,
// currencies, top-up total or top-up flags.

#include "activities/shop/vip/VipTables.h"
#include "engine/inject/Signal.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::Vip {

class VipService;
class VIPTopupCell;
class VIPPrivilegeCell;
class VipPlusBoxCell;

class VIPPanel : public Engine::CloneableComponent<VIPPanel, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::VIP);
    static constexpr int kToPrivilegeText = 439, kToTopupText = 440, kGiftTitleText = 129;
    static constexpr int kMonthCardConst = 414, kForeverCardConst = 415;
    static constexpr int kGiftBitBase = 9;

    VIPPanel() = default;
    VIPPanel(const VIPPanel& other) : CloneableComponent(other) {}

    VipService* service = nullptr;

    // The products the top-up page lists, in order: kinds 0 and 1 by their first-purchase
    // bit, dearest first, then the forever card (first, or last once owned; first in the
    // flag-1 edition) and the month card first of all.
    static std::vector<const TopupConfig*> TopupShowList(const TopupConfigSet& table,
                                                         std::uint32_t topupStatus, int monthCardId,
                                                         int foreverCardId, bool flag1);
    // A VIP gift of levels 1 to `vip` is unclaimed.
    static bool GiftRedPoint(std::uint32_t topupStatus, int vip);
    // Some box up to the last reached one is unclaimed.
    static bool VipPlusRedPoint(int lastBox, std::uint32_t boxState);

    void UpdateView();
    void UpdateTopupView();
    void UpdatePrivilegeView();
    void setRedPoints();
    bool judgeVipPlusRedPoint();
    void updateVipPlusData(bool play);
    void setVipPlusLabel();
    void OnVIPButtonClick();
    void OnPrivilegeLeftButtonClick();
    void OnPrivilegeRightButtonClick();
    void OnPrivilegeGiftButtonClick();
    void OnGetVipGift(int level);

    int privilege_currentSelectVipLevel() const { return selectedLevel_; }
    bool TopupPageShown() const;
    bool RedPointShown() const { return redPoint_; }
    const std::vector<const TopupConfig*>& topup_showConfigList() const { return topupRows_; }
    const std::vector<VIPTopupCell*>& TopupCells() const { return topupCells_; }
    const std::vector<VIPPrivilegeCell*>& PrivilegeCells() const { return privilegeCells_; }
    std::string_view TypeName() const override { return "VIPPanel"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VipService* Service() const;
    Engine::GameObject* Child(const char* path) const;
    void ShowChild(const char* path, bool shown) const;
    void SetLabel(const char* path, const std::string& text) const;
    std::vector<VipPlusBoxCell*> Boxes() const;

    int selectedLevel_ = -1;
    int maxVipLevel_ = 0;
    bool redPoint_ = false;
    std::vector<const TopupConfig*> topupRows_;
    std::vector<VIPTopupCell*> topupCells_;
    std::vector<VIPPrivilegeCell*> privilegeCells_;
    // The level page's gift slots and their name labels, same length, in template order.
    std::vector<Engine::GameObject*> privilege_itemIconList;
    std::vector<Engine::UILabel*> privilege_itemNameList;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Vip
