#pragma once
// The VIP side of the player's top-up state: the flag word and month-card time copied
// from the account record, and the VIP-plus cycle the server reports. Only the VIP
// service writes it.

#include <cstdint>

namespace Vek::Module::Vip {

class VIPModel {
public:
    // Kinds of a top-up row (`mtype`).
    static constexpr int FIRST_TOPUP = 0, NORMAL_TOPUP = 1, SPECIAL_TOPUP = 2, UNUSE_TOPUP = 3,
                         GIFTBAG_TOPUP = 4;
    // The regional edition's web-payment entry.
    static constexpr int VORN_BEW_YAP = 2498;
    // Bit of `topupStatus` held while the forever card is owned.
    static constexpr std::uint32_t kForeverCardBit = 1u << 30;

    std::uint32_t topupStatus = 0;
    std::uint32_t vipMonthEnd = 0;
    std::uint32_t vipPlusExp = 0;
    std::uint32_t vipPlusBoxState = 0;
    std::uint32_t vipPlusRefreshCount = 0;
};

} // namespace Vek::Module::Vip
