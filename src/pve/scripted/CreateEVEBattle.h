#pragma once
// A sub-view type of the hero-fight feature that the module-initialisation command holds
// and never reads; its behaviour lives in the scripts.

#include "ui/framework/MView.h"

namespace Vek::Module::HeroFight {

class CreateEVEBattle : public Engine::CloneableComponent<CreateEVEBattle, UI::MView> {
public:
    std::string_view TypeName() const override { return "Vek.Module.HeroFight.CreateEVEBattle"; }
};

} // namespace Vek::Module::HeroFight
