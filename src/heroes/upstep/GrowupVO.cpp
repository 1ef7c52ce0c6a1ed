/*
 * Keeps one growth slot's open flag and table row, and works out from them and the pack whether
 * the slot can be opened. The row is a borrowed pointer, so the config table must outlive the
 * slot.
 */
#include "heroes/upstep/GrowupVO.h"

#include "heroes/core/HeroGainLine.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

namespace Vek::Module::Hero {

void GrowupVO::open(bool value) {
    if (value == _isOpen) return;
    _isOpen = value;
    if (value) openChange.Dispatch();
}

bool GrowupVO::SetOpen(bool open, bool end) {
    // Set before opening, so that openChange watchers already read the new end mark.
    isEnd = end;
    this->open(open);
    return _isOpen;
}

void GrowupVO::SetConfig(const Core::PB::HeroGrowupConfig* config) {
    if (config == config_) return;
    config_ = config;
    configChange.Dispatch();
}

// The order decides: an open or end slot wins even for another player's hero, whose closed slots
// read ITEM_LACK without a look at the pack.
HeroGrowState GrowupVO::GetGrowupState() const {
    if (_isOpen || isEnd) return HeroGrowState::ACTIVED_OR_WAIT;
    if (hero && hero->otherPlayer) return HeroGrowState::ITEM_LACK;
    if (!config_) return HeroGrowState::ENABLE_ACTIVE;
    const IHeroItems& items = IHeroItems::Current();
    for (const auto& need : config_->items)
        if (items.PackCount(need.id(), hero ? hero->uid() : 0) < need.num()) return HeroGrowState::ITEM_LACK;
    return HeroGrowState::ENABLE_ACTIVE;
}

std::vector<std::string> GrowupVO::GetGrowupPropStr() const {
    std::vector<std::string> lines;
    if (!config_) return lines;
    for (int handle : config_->props)
        if (const auto prop = Props::PropStatic::ToProp(handle)) lines.push_back(HeroGainLine(*prop));
    return lines;
}

} // namespace Vek::Module::Hero
