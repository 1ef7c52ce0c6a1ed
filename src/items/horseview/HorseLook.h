#pragma once
// One horse shown whole: the name in its quality colour ("Name"), the five stars of its
// colour ("Stars"), the model ("Body"). The lineage window's two slots
// (HorseLineageInfo) and its result (HorseAnimation) draw a horse this way.

#include "engine/scene/Object.h"
#include "items/horseview/HorseModel.h"
#include "ui/framework/MView.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class UIPanel;
}

namespace Vek::Module::Horse {

class HorseItem;

// The "horse_info" avatar of a horse; empty for none.
std::string HorseAvatar(const HorseItem* horse);

// The name, the stars and the model of `horse` under `root`; with no horse the name and
// the stars are hidden and the model removed. A model that arrives once `shown` no
// longer names a horse of that look is dropped.
void ShowHorseLook(Engine::GameObject* root, const HorseItem* horse, std::function<const HorseItem*()> shown,
                   ModelOrder order);

// A lineage slot: the horse put into it, or the empty-slot picture.
class HorseLineageInfo : public Engine::CloneableComponent<HorseLineageInfo, UI::MView> {
public:
    std::string_view TypeName() const override { return "HorseLineageInfo"; }

    // The slot's model stands 5 above this panel.
    static constexpr int kModelGap = 5;

    bool isLineage = false;
    std::shared_ptr<HorseItem> horseItem;
    // The panel the model's drawing order follows: the nearest one above the slot.
    Engine::Ref<Engine::UIPanel> avatarPanel;

    void Initialization(std::shared_ptr<HorseItem> hi);
    void ClearInfo();
    void RefershData(const HorseItem& hi);
};

// The lineage result: the target's new kind; a click closes it.
class HorseAnimation : public Engine::CloneableComponent<HorseAnimation, UI::MView> {
public:
    std::string_view TypeName() const override { return "HorseAnimation"; }

    void Initialization(std::shared_ptr<HorseItem> h);
    void OnClick();

    // The panel the model's drawing order follows: the nearest one above the result.
    Engine::Ref<Engine::UIPanel> avatarPanel;

protected:
    void Awake() override;

private:
    std::shared_ptr<HorseItem> horse_;
};

} // namespace Vek::Module::Horse
