#pragma once
// The equipment side of the red point and arrow on hero heads: one record of marks per
// hero a head asked for, copied from the hero's equipment state each time the states
// are worked out again, and told to its watchers when a mark changed. While one exists
// it is what the watchers on head templates use.

#include "widgets/icons/HeadWatchers.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Vek::Module::Inventory {

class HeroEquipState;

class HeroEquipWatch final : public CommonUI::IHeroEquipState {
public:
    explicit HeroEquipWatch(std::shared_ptr<HeroEquipState> states);
    ~HeroEquipWatch() override;
    HeroEquipWatch(const HeroEquipWatch&) = delete;
    HeroEquipWatch& operator=(const HeroEquipWatch&) = delete;

    std::shared_ptr<CommonUI::EqHeroState> operator[](std::uint32_t heroUid) override;

private:
    // Copies the hero's marks; true when one of them changed.
    bool Copy(std::uint32_t heroUid, CommonUI::EqHeroState& marks);
    void Refresh();

    std::shared_ptr<HeroEquipState> states_;
    std::map<std::uint32_t, std::shared_ptr<CommonUI::EqHeroState>> marks_;
    int subscription_ = 0;
};

} // namespace Vek::Module::Inventory
