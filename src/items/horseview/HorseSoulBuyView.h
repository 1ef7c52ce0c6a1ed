#pragma once
// The count window of a soul shard merge (menu 440): how many assemblies to make, from 0
// to the most the shards held allow, with the shards they use; the button sends them at
// once and closes the window. Presses within 0.7 s of the last one taken are ignored.

#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <optional>

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::Horse {

class HorseSoulBuyView : public Engine::CloneableComponent<HorseSoulBuyView, UI::Window> {
public:
    static constexpr int kMenuId = 440;
    static constexpr double kPressGap = 0.7;

    HorseSoulBuyView() = default;
    HorseSoulBuyView(const HorseSoulBuyView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HorseSoulBuyView"; }

    void initView(int pieceTotalCount, int buyUnitCount, std::uint32_t materialId, int branch);
    void updateCountField(int value);
    void OnBuyButtonClick();
    int Count() const { return count; }
    int MaxCanBuyCount() const { return maxCanBuyCount; }

protected:
    void Awake() override;

private:
    void ShowCost();

    // Held weakly: the drag bar is a child, gone before the window at teardown.
    Engine::Ref<Widgets::CountField> countField;
    int count = 0, maxCanBuyCount = 0, currentCanBuyCount = 0, pieceTotalCount = 0, buyUnitCount = 0;
    std::uint32_t horseItemid = 0;
    int horseBranch = 0;
    std::optional<double> lastClickTime;
};

} // namespace Vek::Module::Horse
