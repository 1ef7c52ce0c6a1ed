#pragma once
// One house of the nobility city: the lord's name and grade on a bar in the rank's
// colour (the neutral bar for a lord without a rank row), and the press clips it plays
// while touched.

#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::NationWar {

struct NobilityHouseVO;

class NobilityHouse : public Engine::CloneableComponent<NobilityHouse, UI::MView> {
public:
    static constexpr const char* kPressDown = "A_NobilityCity_StructurePressDown";
    static constexpr const char* kPressUp = "A_NobilityCity_StructurePressUp";

    std::string_view TypeName() const override { return "NobilityHouse"; }

    // Redraws when the house is another than the one shown.
    void houseVO(std::shared_ptr<NobilityHouseVO> house);
    const std::shared_ptr<NobilityHouseVO>& houseVO() const { return houseVO_; }
    void Press();
    void Release();

protected:
    void Awake() override;

private:
    void UpdateView();
    void PlayClip(const char* clip);

    std::shared_ptr<NobilityHouseVO> houseVO_;
};

} // namespace Vek::Module::NationWar
