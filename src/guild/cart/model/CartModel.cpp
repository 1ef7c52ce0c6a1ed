/*
 * Answers questions about the carts from the state the model holds: names, rewards, loot and
 * report lines. The reward queries end in RewardAt, which checks the colour, picks the entry and
 * adds the bonus; robScale then takes the robber's share. A lord level is first turned into an
 * index by getRewardLevel, while a cart level already is one.
 */
#include "guild/cart/model/CartModel.h"

#include "core/Debugger.h"
#include "guild/cart/model/CartWords.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Cart {

namespace {

using Utils::Text;

} // namespace

CartModel::CartModel(std::shared_ptr<Core::UserData> user) : user_(std::move(user)) {}

// Without user data the id, faction and level read as 0.
std::uint32_t CartModel::OwnId() const { return user_ ? user_->Account.playerId : 0; }
std::uint32_t CartModel::OwnFaction() const { return user_ ? user_->Account.faction : 0; }
int CartModel::LordLevel() const { return user_ ? user_->Account.level : 0; }

bool CartModel::ValidColour(std::uint32_t colour, const char* where) {
    if (colour < kColours) return true;
    Core::Debugger::LogWarning(std::string("CartModel ") + where + ": colour " + std::to_string(colour) +
                               " is not a cart colour (0-4)");
    return false;
}

std::string CartModel::CartNames(std::uint32_t colour) {
    return ValidColour(colour, "CartNames") ? Text(kCartNameTexts[colour]) : std::string();
}

std::string CartModel::CartNames2(std::uint32_t colour) {
    return ValidColour(colour, "CartNames2") ? Text(kCartName2Texts[colour]) : std::string();
}

float CartModel::cartAddScale(bool bonus) const {
    // A cartAdd of 50 gives 1.5. RewardAt does its own whole-number sum, so amounts do not depend
    // on float rounding.
    return bonus ? static_cast<float>(cartAdd + 100) / 100.f : 1.f;
}

int CartModel::getRewardLevel(int lordLevel) const {
    // rewardLevels has to ascend. With starts 10, 20, 30, level 25 stops at index 2 and yields 1;
    // level 5 stops at 0 and is raised from -1 to 0. An empty list yields 0 too.
    const auto first = std::find_if(rewardLevels.begin(), rewardLevels.end(),
                                    [lordLevel](int start) { return start > lordLevel; });
    return std::max(0, static_cast<int>(first - rewardLevels.begin()) - 1);
}

std::optional<Inventory::ItemNum> CartModel::RewardAt(std::uint32_t colour, bool bonus,
                                                      std::size_t entry) const {
    if (!ValidColour(colour, "cartReward")) return std::nullopt;
    const std::vector<Inventory::ItemNum>& list = items[colour];
    if (list.empty()) return std::nullopt;
    // An entry past the end takes the last row, so a short list still serves high levels.
    const Inventory::ItemNum& row = list[std::min(entry, list.size() - 1)];
    // Whole per cents keep 7 at 50 per cent exactly 10 (10.5 truncated).
    const long long percent = bonus ? cartAdd + 100 : 100;
    return Inventory::ItemNum::Create(row.id, static_cast<int>(row.num * percent / 100));
}

std::optional<Inventory::ItemNum> CartModel::cartReward(std::uint32_t colour) const {
    return cartReward(colour, isAddition, LordLevel());
}

std::optional<Inventory::ItemNum> CartModel::cartReward(std::uint32_t colour, bool bonus,
                                                        int lordLevel) const {
    return RewardAt(colour, bonus, static_cast<std::size_t>(getRewardLevel(lordLevel)));
}

std::optional<Inventory::ItemNum> CartModel::cartReward2(std::uint32_t colour, bool bonus,
                                                         int cartLevel) const {
    return RewardAt(colour, bonus, static_cast<std::size_t>(std::max(0, cartLevel)));
}

std::optional<Inventory::ItemNum> CartModel::robScale(std::uint32_t colour, bool bonus, int cartLevel) const {
    std::optional<Inventory::ItemNum> reward = cartReward2(colour, bonus, cartLevel);
    // Cut from the already truncated reward: 7 with a 50 per cent bonus is 10, and 10 per cent of
    // that is 1. Without the bonus, 7 gives 0.
    if (reward) reward = Inventory::ItemNum::Create(reward->id, reward->num * cartRobScale / 100);
    return reward;
}

std::string CartModel::rewardLevelName() const {
    const auto level = static_cast<std::size_t>(getRewardLevel(LordLevel()));
    // getRewardLevel returns 0 for an empty list as well, so the index is tested before use.
    if (level >= rewardLevels.size()) return {};
    return "(" + std::to_string(rewardLevels[level]) + Text(kLevelSuffixText);
}

std::string CartModel::rewardLevelName2(int cartLevel) const {
    if (cartLevel < 0 || static_cast<std::size_t>(cartLevel) >= rewardLevels.size()) return {};
    return "Lv" + std::to_string(rewardLevels[static_cast<std::size_t>(cartLevel)]);
}

CartPtr CartModel::findVO(std::uint32_t id, bool npc) const {
    const auto found = std::find_if(CartPlayers.begin(), CartPlayers.end(), [id, npc](const CartPtr& cart) {
        // Both parts have to match, as the id alone does not tell a player's cart from an NPC's.
        return cart && cart->playerId == id && cart->isNpc == npc;
    });
    return found == CartPlayers.end() ? nullptr : *found;
}

std::string CartModel::GetCartReplayDescribe(const CartReportVO& report,
                                             const std::function<std::string(int itemId)>& itemName) const {
    if (!report.player) return {};
    const ReportWord word = ReportWord::Of(report.player->params1);
    // Run just by the branches that name loot, so the other lines log no bad colour.
    const auto loot = [&] {
        const std::optional<Inventory::ItemNum> share = robScale(word.colour, word.bonus, word.level);
        if (!share) return std::string();
        return (itemName ? itemName(share->id) : std::to_string(share->id)) + ":" +
               std::to_string(share->num) + " ";
    };
    switch (word.kind) {
        case 1:
            return word.won ? "[11d311]" + Text(kRobWonText) + loot()
                            : "[806949]" + Text(kRobLostText) + "[c2b599]";
        case 2:
            // For kind 2 the loot goes with a lost fight, the reverse of kind 1.
            return word.won ? "[806949]" + Text(kRobbedWonText) : "[10afea]" + Text(kRobbedLostText) + loot();
        default:
            return {};
    }
}

} // namespace Vek::Module::Cart
