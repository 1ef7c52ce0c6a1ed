#pragma once
// The window of one city of the world map (menu 155): its owner, name and picture, the
// players of each country on its defending and attacking sides, and the officers in it.
// The controller binds it to the city's head counts and owner; an owner change rebuilds
// the sides on the next head-count change.

#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "nationwar/map/INationWarCityView.h"
#include "nationwar/map/NationWarTypes.h"
#include "ui/framework/Window.h"

#include <array>
#include <vector>

namespace Vek::Engine {
class UIGrid;
}

namespace Vek::Module::NationWar {

class NationwarSideCell;

class NationWarCityInfoView : public Engine::CloneableComponent<NationWarCityInfoView, UI::Window>,
                              public INationWarCityView {
public:
    static constexpr int kMenuId = 155;
    static constexpr int kOwnerFormat = 330, kCityNameFormat = 321, kNeutralOwner = 332, kNoOwner = 333,
                         kOfficerFormat = 321, kUnionName = 856;
    static constexpr std::array<const char*, 2> sideNames{"T_CommonUI_Side0", "T_CommonUI_Side1"};
    static constexpr std::array<int, 2> colorIDs{7, 4};
    static constexpr Engine::Vector3 positionNoAttack{283, -76, 0}, positionHasAttack{439.77f, -76, 0};

    NationWarCityInfoView() = default;
    NationWarCityInfoView(const NationWarCityInfoView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarCityInfoView"; }

    // The city belongs to the war's world, which goes when the player leaves the war, while
    // this window is kept.
    Engine::Ref<NationWarCity> city;
    // The side cells' width by the number of countries shown; each rebuild sets the
    // first three.
    std::array<int, 4> widths{120, 120, 120, 80};
    bool ownerChanged = false;
    // The formats of the second owner line and of the city name, taken when the window is made.
    std::string DOformat, CNFormat;
    std::vector<NationwarSideCell*> defenseCells, attackCells;

    void SetCityData(NationWarCity* shown, int type) override;
    void OnCityPlayerNumChange() override;
    void OnCityChangeOwner() override { ownerChanged = true; }
    void UpdatePanel() override;
    // The window hides: the city's head counts and owner are no longer followed.
    void DeferHide();

protected:
    void Awake() override;

private:
    // The owner lines: the shared faction names and colours in the ordinary war, the
    // window's own in the union war.
    void UpdateNormalOwner(Country country);
    void UpdateUnionOwner(Country country);
    void UpdateGrid();
    void CreateGrid(const std::vector<Country>& countries, Engine::UIGrid& grid,
                    std::vector<NationwarSideCell*>& cells, Side side);
    void Renumber(std::vector<NationwarSideCell*>& cells, Engine::UIGrid* grid);
    void ShowSeniorPlayer();
    int Width(int shown) const;
};

} // namespace Vek::Module::NationWar
