#pragma once
// A hero's item attribute holder: the equipment, horse, seal and accessory lists that
// the item side keeps for the hero's uid and the attribute tree binds.

#include "heroes/core/IHeroItems.h"

namespace Vek::Module::Hero {

class HeroEQModel {
public:
    void SetEQProps(IHeroItems::ItemLists holder) { upstepProps = std::move(holder); }

    IHeroItems::ItemLists upstepProps;
};

} // namespace Vek::Module::Hero
