/*
 * Keeps one marks record per requested hero in step with the equipment states. A record is filled
 * on its first request; after that each OnUpdate runs Refresh over all records, and Copy decides
 * which of them tell their watchers.
 */
#include "items/equipwin/HeroEquipWatch.h"

#include "items/equipment/HeroEquipState.h"

#include <tuple>
#include <utility>

namespace Vek::Module::Inventory {

HeroEquipWatch::HeroEquipWatch(std::shared_ptr<HeroEquipState> states) : states_(std::move(states)) {
    subscription_ = states_->OnUpdate.Add([this] { Refresh(); });
    installed = this;
}

HeroEquipWatch::~HeroEquipWatch() {
    states_->OnUpdate.Remove(subscription_);
    // A watch created later may have taken the place, so it is cleared only when it still holds
    // this one.
    if (installed == this) installed = nullptr;
}

std::shared_ptr<CommonUI::EqHeroState> HeroEquipWatch::operator[](std::uint32_t heroUid) {
    auto& marks = marks_[heroUid];
    if (!marks) {
        marks = std::make_shared<CommonUI::EqHeroState>();
        marks->heroId = heroUid;
        Copy(heroUid, *marks);
    }
    return marks;
}

bool HeroEquipWatch::Copy(std::uint32_t heroUid, CommonUI::EqHeroState& marks) {
    const EqHeroState& state = (*states_)[heroUid];
    // The tie holds references, so assigning to it writes into marks.
    auto before = std::tie(marks.equipable, marks.mountable, marks.enhanceable, marks.upgradable);
    const auto now = std::make_tuple(state.equipable, state.mountable, state.enhanceable, state.upgradable);
    if (before == now) return false;
    before = now;
    return true;
}

void HeroEquipWatch::Refresh() {
    for (auto& [uid, marks] : marks_)
        if (Copy(uid, *marks)) marks->OnChange();
}

} // namespace Vek::Module::Inventory
