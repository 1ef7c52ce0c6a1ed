#pragma once
// One cell of the upgrade panel's unlock section: what the next level opens, with a
// long-press tip of the lord skill, the barracks technology or the structure level.

#include "player/cityview/UnlockEntries.h"
#include "ui/framework/MView.h"

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::ImperialCity {

struct CityViewServices;

class ImperialCityUnlockCell : public Engine::CloneableComponent<ImperialCityUnlockCell, UI::MView> {
public:
    // The tip is placed left of the cell and this far above it.
    static constexpr float kTipGap = 35, kTipRise = 50;

    CityViewServices* services = nullptr;
    ImperialCityUnlockCellType mType = ImperialCityUnlockCellType::None;
    UnlockRow data;
    // The panel's three tips; any may be missing.
    Engine::GameObject* imperialCityStructureTips = nullptr;
    Engine::GameObject* barrackTechTips = nullptr;
    Engine::GameObject* masterSkillTips = nullptr;

    void Init() override;
    // Shows the entry's icon, and its level and the level word when it names one.
    void Set(const UnlockEntry& entry, const std::string& levelWord);
    void ShowTips();
    void HideTips();

protected:
    void Awake() override;

private:
    void Place(Engine::GameObject* tip);
};

} // namespace Vek::Module::ImperialCity
