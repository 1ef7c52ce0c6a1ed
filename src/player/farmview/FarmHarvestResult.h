#pragma once
// A harvested item popping up over the farm: its picture and "name × count" centred as
// one row, played by the object's clip "farm_harvest_res"; the pop-up destroys itself
// when the clip ends. The scripts pop items up with it too.

#include "engine/scene/Component.h"

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Farmland {

class FarmHarvestResult : public Engine::CloneableComponent<FarmHarvestResult> {
public:
    static constexpr const char* kClip = "farm_harvest_res";
    static constexpr int kTimesText = 87;
    // Between the picture and the text.
    static constexpr float kGap = 4.f;

    std::string_view TypeName() const override { return "FarmHarvestResult"; }

    void Init(const CommonUI::Item& item);
};

} // namespace Vek::Module::Farmland
