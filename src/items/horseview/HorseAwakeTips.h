#pragma once
// The awakening window's progress tip: how many of the player's horses have reached the
// awakening level below the next form's, against the goal, as a count and a bar.

#include "engine/scene/Object.h"
#include "ui/framework/MView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Horse {

class HorseItem;

class HorseAwakeTips : public Engine::CloneableComponent<HorseAwakeTips, UI::MView> {
public:
    static constexpr int barMax = 245;
    // The next form's names, by its awakening level − 1.
    static constexpr std::array<const char*, 6> tipsStr{
        "884", "885", "886", "horseAwaketps1", "horseAwaketps2", "horseAwaketps2"};

    HorseAwakeTips() = default;
    // A copy takes its own parts and texts.
    HorseAwakeTips(const HorseAwakeTips& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HorseAwakeTips"; }

    // The bar: barMax for a count at or past the goal (or without a goal), else its part.
    static int BarWidth(int count, int goal);

    // The tip for the next form `n` among `horses`; returns the count.
    int Initialization(const HorseItem& n, const std::vector<const HorseItem*>& horses, int goal);

private:
    // The tip is filled while still hidden, before it ever woke: its parts are taken then.
    void Bind();

    bool bound_ = false;
    Engine::Ref<Engine::UILabel> nameLabel, tipsLabel, disLabel, disLabel2;
    Engine::Ref<Engine::UIWidget> progressBar;
    // The labels' layout texts, taken the first time.
    std::optional<std::string> nameStr_, disUpStr_, disDowStr_;
};

} // namespace Vek::Module::Horse
