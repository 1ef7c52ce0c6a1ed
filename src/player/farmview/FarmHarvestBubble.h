#pragma once
// A harvest's floating bubble: a bonus or plain caption, the count after text 87 and the
// item's picture; it rises by its tween and hides itself a second later.

#include "engine/scene/Component.h"

#include <cstdint>

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Farmland {

class FarmHarvestBubble : public Engine::CloneableComponent<FarmHarvestBubble> {
public:
    static constexpr const char* kBonusCaption = "farm_text_1";
    static constexpr const char* kPlainCaption = "farm_text_0";
    static constexpr int kTimesText = 87;
    static constexpr float kShownSeconds = 1.0f;

    std::string_view TypeName() const override { return "FarmHarvestBubble"; }

    // Harvest type 0 is a plain harvest; any other a bonus.
    void Show(std::int32_t harvestType, const CommonUI::Item& item);

private:
    Engine::Routine HideLater();

    Engine::RoutineHandle hiding_;
};

} // namespace Vek::Module::Farmland
