/*
 * Maps a currency item id to its slot and reads the matching balance from the account record.
 */
#include "player/cityview/CostCount.h"

#include "player/CurrencyType.h"
#include "player/account/AccountVO.h"

namespace Vek::Module::ImperialCity {

namespace {
constexpr std::int32_t kFirstCurrencyItem = 20001;
} // namespace

// Item 20003 gives slot 2. There is no range check, so an id below 20001 gives a negative slot.
int CurrencySlot(std::int32_t itemId) { return itemId - kFirstCurrencyItem; }

std::int64_t CostItemCount(const Account::AccountVO& account, std::int32_t itemId) {
    using Core::CurrencyType;
    // Slots without a case here, including those of items that are no currency, fall to the
    // default and count 0.
    switch (static_cast<CurrencyType>(CurrencySlot(itemId))) {
        case CurrencyType::Gold:
            return account.gold;
        case CurrencyType::Silver:
            return account.silver;
        case CurrencyType::HeroSoul:
            return account.heroSoul;
        // This balance is kept in the account under another name, honor.
        case CurrencyType::MilitaryOrder:
            return account.honor;
        case CurrencyType::Jade:
            return account.jade;
        case CurrencyType::SealStone:
            return account.sealStone;
        case CurrencyType::SoulGem:
            return account.soulGem;
        case CurrencyType::Stamina:
            return account.stamina;
        case CurrencyType::Iron:
            return account.iron;
        case CurrencyType::Voucher:
            return account.voucher;
        default:
            return 0;
    }
}

} // namespace Vek::Module::ImperialCity
