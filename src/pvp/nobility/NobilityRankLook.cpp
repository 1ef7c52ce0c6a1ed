/*
 * Turns a lord and a faction into sprite names and a text flag, using no state beyond its two
 * arguments.
 */
#include "pvp/nobility/NobilityRankLook.h"

namespace Vek::Module::NationWar {

namespace {
constexpr std::uint32_t kKing = 32, kCrowned = 30;
}

NobilityRankLook NobilityRankLook::Of(std::uint32_t lord, std::uint32_t faction) {
    NobilityRankLook look;
    look.titleText = lord < kCrowned;
    if (lord == kKing)
        look.titleSprite = "T_King_" + std::to_string(faction);
    else if (lord >= kCrowned)
        look.titleSprite = "T_Nobility_Title_" + std::to_string(lord);
    // The suffix counts down from the king: 32 gives T_Crown_0, 31 gives 1, 30 gives 2. The bounds
    // keep the unsigned subtraction from wrapping.
    if (lord >= kCrowned && lord <= kKing) look.crownSprite = "T_Crown_" + std::to_string(kKing - lord);
    look.background = lord == kKing      ? "T_CommonUI_List_ItemBg2"
                      : lord == 31       ? "T_CommonUI_List_ItemBg1"
                      : lord == kCrowned ? "T_CommonUI_List_ItemBg3"
                                         : "T_CommonUI_List_ItemBg0";
    return look;
}

} // namespace Vek::Module::NationWar
