#pragma once
// The option menu of a structure (or of the merchant): one button per visible
// option, in a row of up to five or a grid of four columns.

#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::ImperialCity {

class ImperialCityOptionCell;
struct CityViewServices;

class ImperialCityOptionView : public Engine::CloneableComponent<ImperialCityOptionView, UI::MView> {
public:
    static constexpr std::int32_t kDefaultGap = 20;
    // A button's entry: from its computed place it rises 115 and settles 105 above it.
    static constexpr Engine::Vector3 kRise{0, 115, 0};
    static constexpr Engine::Vector3 kRest{0, 105, 0};

    ImperialCityOptionView() = default;
    ImperialCityOptionView(const ImperialCityOptionView& other)
        : CloneableComponent(other), services(other.services), gap(other.gap) {}

    CityViewServices* services = nullptr;
    std::int32_t gap = kDefaultGap;

    // Without a list the structure's own options; nothing changes for a structure
    // without record or option list.
    void ShowView(std::int32_t structureId, std::optional<std::vector<std::int32_t>> list = std::nullopt);
    void HideView();
    ImperialCityOptionCell* GetOptionCell(std::int32_t menuId) const;
    const std::vector<ImperialCityOptionCell*>& OptionCells() const { return optionCells_; }
    std::string_view TypeName() const override { return "ImperialCityOptionView"; }

protected:
    void Awake() override;

private:
    void FindParts();
    // Fades the button in after `delay` and runs its two position tweens, rise then settle.
    static void PlayEntry(Engine::GameObject& button, Engine::Vector3 at, float delay);

    Engine::GameObject* cellContainer_ = nullptr;
    Engine::GameObject* template_ = nullptr;
    std::vector<ImperialCityOptionCell*> optionCells_;
};

} // namespace Vek::Module::ImperialCity
