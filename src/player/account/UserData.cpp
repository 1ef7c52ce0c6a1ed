/*
 * Display names are built on first request and kept until Refresh empties them, so Refresh must
 * follow a change of name or faction.
 */
#include "player/account/UserData.h"

#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/StringUtils.h"

namespace Vek::Core {

void UserData::Refresh() {
    htmlName.clear();
    factionHtmlName.clear();
}

void UserData::Clear() {
    serverNames.clear();
    nationWarStatus.Clear();
}

const std::string& UserData::PlayerHtmlName(bool faction) {
    constexpr int kOwnNameColor = 3;
    std::string& cached = faction ? factionHtmlName : htmlName;
    if (!cached.empty()) return cached;
    std::string text = Account.name;
    if (faction) {
        const auto& names = Module::CommonUI::CommonPlayer::FactionName();
        // A faction number beyond the table leaves the name without a prefix.
        if (Account.faction < names.size()) text = names[Account.faction] + text;
    }
    cached = Utils::StringUtils::AddColor(text, kOwnNameColor);
    return cached;
}

std::int64_t UserData::TrySpendGold(std::int64_t amount) const {
    constexpr int kNotEnoughGoldMessage = 1;
    // Nothing is deducted: 100 gold against 130 returns -30 and shows the message.
    const std::int64_t left = Account.gold - amount;
    if (left < 0) Module::Sysmsg::SysmsgManager::Execute(kNotEnoughGoldMessage);
    return left;
}

} // namespace Vek::Core
