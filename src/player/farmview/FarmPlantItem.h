#pragma once
// One grade entry of the planting window: its own grade (set in the window template),
// the crop and yield of that grade and its selection marker; a touch reports the entry
// to the window.

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vek::Module::Farmland {

class FarmPlantItem : public Engine::CloneableComponent<FarmPlantItem> {
public:
    std::int32_t grade = 0;
    std::function<void(FarmPlantItem&)> onTouch;

    std::string_view TypeName() const override { return "FarmPlantItem"; }
    // The grade's crop sprite, the yield item's icon and its count text.
    void Init(const std::string& cropSprite, const std::string& icon, const std::string& countText);
    void Selected(bool selected);

protected:
    void Awake() override;
};

} // namespace Vek::Module::Farmland
