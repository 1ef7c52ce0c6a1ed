#pragma once
// One cell of the upgrade panel's unlock section: what the next level opens, with a
// long-press tip of the lord skill, the barracks technology or the structure level.

#include "player/cityview/UnlockEntries.h"
#include "ui/framework/MView.h"

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::Widgets {
class LongPressedHandler;
}

namespace Vek::Module::ImperialCity {

struct CityViewServices;

class ImperialCityUnlockCell : public Engine::CloneableComponent<ImperialCityUnlockCell, UI::MView> {
public:
    // The tip is placed left of the cell and this far above it.
    static constexpr float kTipGap = 35, kTipRise = 50;

    CityViewServices* services = nullptr;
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
    ImperialCityUnlockCellType MType() const { return type_; }

protected:
    void Awake() override;

private:
    void Place(Engine::GameObject* tip);

    ImperialCityUnlockCellType type_ = ImperialCityUnlockCellType::None;
    // The press handler of the cell's object: a long press shows the tip, the release hides it.
    Widgets::LongPressedHandler* longPressHandler_ = nullptr;
};

} // namespace Vek::Module::ImperialCity
