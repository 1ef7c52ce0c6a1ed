#pragma once
// How much of an upgrade's cost item the player holds: the currency items (item id
// 20001 + currency slot) are counted from the account record until the item store
// joins the client; any other item counts 0.

#include <cstdint>

namespace Vek::Module::Account {
class AccountVO;
}

namespace Vek::Module::ImperialCity {

std::int64_t CostItemCount(const Account::AccountVO& account, std::int32_t itemId);
// The currency slot of a currency item (its item id is 20001 + the slot), which names
// its icon "T_CommonUI_MoneyIcon" + slot.
int CurrencySlot(std::int32_t itemId);

} // namespace Vek::Module::ImperialCity
