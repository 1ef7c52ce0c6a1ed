#include "player/account/UserData.h"

#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Core {

void UserData::Refresh() {
    htmlName.clear();
    factionHtmlName.clear();
}

void UserData::Clear() { serverNames.clear(); }

std::int64_t UserData::TrySpendGold(std::int64_t amount) const {
    constexpr int kNotEnoughGoldMessage = 1;
    const std::int64_t left = Account.gold - amount;
    if (left < 0) Module::Sysmsg::SysmsgManager::Execute(kNotEnoughGoldMessage);
    return left;
}

} // namespace Vek::Core
