#pragma once
// One option button of a structure: its icon and name from the menu table, its red
// point from the home city, and the action of its menu when touched.

#include "ui/framework/MView.h"

#include <cstdint>

namespace Vek::Engine {
class UILabel;
class UISprite;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::ImperialCity {

class ImperialCityStructureVO;
struct CityViewServices;

class ImperialCityOptionCell : public Engine::CloneableComponent<ImperialCityOptionCell, UI::MView> {
public:
    static constexpr int kUpLevelBuildingText = 262, kUpLevelText = 263, kHighestLevelText = 261;
    static constexpr int kHighestLevelMessage = 201;
    // The flag feature opens through the scripts, told by the menu-open signal.
    static constexpr std::int32_t kFlagMenu = 534;

    ImperialCityOptionCell() = default;
    ImperialCityOptionCell(const ImperialCityOptionCell& other)
        : CloneableComponent(other), services(other.services) {}

    CityViewServices* services = nullptr;

    // The structure whose options are shown; none for the merchant's list.
    ImperialCityStructureVO* Vo() const { return vo_; }
    void Vo(ImperialCityStructureVO* record) { vo_ = record; }
    // The menu this button starts.
    std::int32_t OpId() const { return opId_; }
    void OpId(std::int32_t menuId) { opId_ = menuId; }

    void Init() override;
    void UpdateView();
    void OnClick();
    void SetName(const std::string& name, const std::string& icon);
    bool RedPointShown() const;
    std::string_view TypeName() const override { return "ImperialCityOptionCell"; }

protected:
    void Awake() override;

private:
    void FindParts();

    ImperialCityStructureVO* vo_ = nullptr;
    std::int32_t opId_ = 0;
    bool partsFound_ = false;
    Engine::GameObject* redPoint_ = nullptr;
    Engine::UILabel* nameLabel_ = nullptr;
    Engine::UISprite* icon_ = nullptr;
};

} // namespace Vek::Module::ImperialCity
