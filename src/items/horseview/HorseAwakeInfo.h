#pragma once
// One horse panel of the awakening window: the horse (or the empty-panel picture) with
// its name, stars and model, its awakening attributes (or the line saying it has none)
// and its awakening holes.

#include "engine/scene/Object.h"
#include "ui/framework/MView.h"

#include <memory>
#include <optional>
#include <string>

namespace Vek::Engine {
class UIPanel;
}

namespace Vek::Module::Horse {

class HorseItem;

class HorseAwakeInfo : public Engine::CloneableComponent<HorseAwakeInfo, UI::MView> {
public:
    static constexpr int kPropLines = 4;

    HorseAwakeInfo() = default;
    // A copy takes its own parts and texts and shows no horse yet.
    HorseAwakeInfo(const HorseAwakeInfo& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HorseAwakeInfo"; }

    void Initialization(std::shared_ptr<HorseItem> h);
    const std::shared_ptr<HorseItem>& Horse() const { return horse_; }

    // The panel the model's drawing order follows: the nearest one above the info.
    Engine::Ref<Engine::UIPanel> avatarPanel;

private:
    bool bound_ = false;
    Engine::Ref<Engine::GameObject> horseDisLabel;
    std::shared_ptr<HorseItem> horse_;
    // The hole label's layout text, taken the first time.
    std::optional<std::string> defaultStr_;
};

} // namespace Vek::Module::Horse
