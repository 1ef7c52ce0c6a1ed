#pragma once
// The long-press tip of a structure level in the upgrade panel's unlock section: the
// structure's name and description, its background sized to the description.

#include "player/city/CityTableRows.h"
#include "ui/framework/MView.h"

namespace Vek::Module::ImperialCity {

struct CityViewServices;

class ImperialCityStructureTips : public Engine::CloneableComponent<ImperialCityStructureTips, UI::MView> {
public:
    static constexpr int kBackgroundMargin = 15;

    CityViewServices* services = nullptr;

    // Setting the row refreshes the tip.
    void LevelConfig(const ImperialCity::LevelConfig* row);
    void UpdateView();

protected:
    void Awake() override;

private:
    const ImperialCity::LevelConfig* levelConfig_ = nullptr;
};

} // namespace Vek::Module::ImperialCity
