#pragma once
// The escort carts as the client mirrors them from the server: the constants of the
// feature, the day's counters, the own cart, the carts on the map and the reports,
// with the reward rules the panels show and the signals the scene follows.
//
// Colours come from 3-bit fields: a colour outside 0-4 never indexes the five colour
// tables; it has no reward and no name, and is logged.

#include "battle/results/ShareReplayView.h"
#include "engine/inject/Signal.h"
#include "guild/cart/model/CartVO.h"
#include "items/core/ItemNum.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
}

namespace Vek::Module::Cart {

// A cart fight of the player: the other player, the replay, the outcome and the age.
struct CartReportVO : Battle::CommonReplayVO {
    std::uint64_t replayKey = 0; // the full replay id (params2)
};

class CartModel {
public:
    static constexpr std::size_t kColours = 5;
    static constexpr std::array<long long, kColours> kCartNameTexts{62, 63, 64, 65, 66};
    static constexpr std::array<long long, kColours> kCartName2Texts{67, 68, 69, 70, 71};
    static constexpr long long kLevelSuffixText = 72, kRobWonText = 73, kRobLostText = 74,
                               kRobbedWonText = 75, kRobbedLostText = 76;
    // The sprite prefixes of a cart of each colour and of the flag of each faction.
    static constexpr std::array<const char*, kColours> FIX{"a", "b", "c", "d", "e"};
    static constexpr std::array<const char*, 3> FAXTION{"f", "g", "h"};

    explicit CartModel(std::shared_ptr<Core::UserData> user = nullptr);

    // Constants (read by the service's initConfig).
    int CartRefreshGold = 10;
    int CartCleanTime = 20;
    int cleanCDGold = 60;
    int cartAdd = 50;
    int cartRobScale = 10;
    std::string cartText;
    std::array<std::vector<Inventory::ItemNum>, kColours> items;
    std::vector<int> rewardLevels;
    std::optional<Inventory::ItemNum> excessItem;

    bool isAddition = false;
    std::uint32_t leftRob = 0, leftCart = 0, freeRefreshNum = 0;
    std::uint32_t currentType = 0;
    int vipType = 0;
    int pkCDTime = 0;
    bool hasNewReport = false;
    bool hideWhite = false;
    CartPtr MyCart;
    std::vector<CartPtr> CartPlayers;
    std::vector<CartReportVO> CartReportVOs; // newest first
    std::uint64_t lastReportId = 0;

    Engine::Signal<const std::vector<CartPtr>&> CartsChange;
    Engine::Signal<> MyCartChange;
    Engine::Signal<std::uint32_t> RemoveNpc;
    Engine::Signal<std::uint32_t> RemoveCart;
    Engine::Signal<> ReportChange;
    Engine::Signal<> NewReportChange;
    Engine::Signal<> RemoveMyCart;
    Engine::Signal<> CurrentTypeChange;
    Engine::Signal<const std::string&, const std::string&> MyCartFinish;
    // Once a second, and whenever the rob cooldown changes.
    Engine::Signal<> OnSecond;

    std::shared_ptr<Core::UserData> userData() const { return user_; }
    void SetUserData(std::shared_ptr<Core::UserData> user) { user_ = std::move(user); }
    std::uint32_t OwnId() const;
    std::uint32_t OwnFaction() const;
    int LordLevel() const;

    // The colour's name (texts 62-66 / 67-71); empty, and logged, for a bad colour.
    static std::string CartNames(std::uint32_t colour);
    static std::string CartNames2(std::uint32_t colour);
    static bool ValidColour(std::uint32_t colour, const char* where);

    float cartAddScale(bool bonus) const;
    float cartAddScale() const { return cartAddScale(isAddition); }
    int getRewardLevel(int lordLevel) const;
    std::optional<Inventory::ItemNum> cartReward(std::uint32_t colour) const;
    std::optional<Inventory::ItemNum> cartReward(std::uint32_t colour, bool bonus, int lordLevel) const;
    std::optional<Inventory::ItemNum> cartReward2(std::uint32_t colour, bool bonus, int cartLevel) const;
    std::optional<Inventory::ItemNum> robScale(std::uint32_t colour, bool bonus, int cartLevel) const;
    std::string rewardLevelName() const;
    std::string rewardLevelName2(int cartLevel) const;
    CartPtr findVO(std::uint32_t id, bool npc) const;
    bool IsOwn(const CartVO& cart) const { return cart.playerId == OwnId(); }
    // The line of a report; `itemName` names the loot's item (the item factory's name).
    std::string GetCartReplayDescribe(const CartReportVO& report,
                                      const std::function<std::string(int itemId)>& itemName) const;

private:
    std::optional<Inventory::ItemNum> RewardAt(std::uint32_t colour, bool bonus, std::size_t entry) const;
    std::shared_ptr<Core::UserData> user_;
};

} // namespace Vek::Module::Cart
