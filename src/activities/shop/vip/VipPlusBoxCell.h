#pragma once
// One VIP-plus box of the VIP window: its threshold of total top-up, whether it has
// been reached and claimed (its sprite, icons, caption, grey look and collider), its
// cycle-complete effect, and the press that claims it or says what is missing.

#include "ui/framework/MView.h"

#include <cstdint>
#include <string>

namespace Vek::Module::Vip {

class VipService;

class VipPlusBoxCell : public Engine::CloneableComponent<VipPlusBoxCell, UI::MView> {
public:
    static constexpr int kAheadText = 206, kNotReachedMessage = 2520;
    static constexpr int kAheadColour = 5, kClaimedColour = 6, kReachedColour = 9;
    static constexpr const char* kOpenSprite = "T_OpenAct_Open5";
    static constexpr const char* kClosedSprite = "T_OpenAct_Close5";
    static constexpr const char* kClaimedKey = "GuildTreasure2";
    static constexpr const char* kReachableKey = "vipPlusText";
    static constexpr float kGreySaturation = 0.f, kGreyContrast = 1.f;

    VipPlusBoxCell() = default;
    VipPlusBoxCell(const VipPlusBoxCell& other) : CloneableComponent(other) {}

    VipService* service = nullptr;

    // What the box shows; each setter writes it onto the box's widgets.
    enum class Look { Ahead, Claimed, Reachable };
    struct View {
        Look look = Look::Ahead;
        std::string sprite = kOpenSprite;
        bool grey = true, collider = true, icon1 = true, icon2 = false, totalShown = false, effect = false;
    };

    void SetDate(int exp, std::uint32_t s, int idx);
    void PlayEffect(bool isPlayerEffect);
    void SetIsOpen(int idx);
    void setSpriteName(std::string sStr);
    void OnClickVipPlus();
    std::uint32_t state() const { return state_; }
    int totalExp() const { return totalExp_; }
    const View& Shown() const { return view_; }
    std::string_view TypeName() const override { return "VipPlusBoxCell"; }

protected:
    // A press on the box claims it.
    void Awake() override;

private:
    VipService* Service() const;
    void Apply() const;

    int index_ = 0, openIndex_ = -1, totalExp_ = 0;
    std::uint32_t state_ = 0;
    View view_;
};

} // namespace Vek::Module::Vip
