#pragma once
// The city battle's treasure-box timer: counts the city's box down as hours, minutes and
// seconds and hides itself when no time is left or no box is set.

#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/MView.h"

#include <optional>

namespace Vek::Module::CommonUI {
class UIColorLabel;
}

namespace Vek::Module::NationWar {

class NWSiegeBox : public Engine::CloneableComponent<NWSiegeBox, UI::MView> {
public:
    static constexpr const char* kLabelPath = "BoxTimeLabel";

    NWSiegeBox() = default;
    NWSiegeBox(const NWSiegeBox& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWSiegeBox"; }

    CommonUI::UIColorLabel* BoxTimeLabel = nullptr;

    const NationWarBoxVO* vo() const { return _vo ? &*_vo : nullptr; }
    // None hides the timer.
    void vo(const NationWarBoxVO* box);
    void Refresh();

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<NationWarBoxVO> _vo;
};

} // namespace Vek::Module::NationWar
