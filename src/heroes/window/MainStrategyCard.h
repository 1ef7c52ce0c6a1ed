#pragma once
// The nation war's large strategy card, shown in full beside the card list: the list
// cell's look plus the description, the use count (text 538), the cost and, while the
// card cools down, the remaining time (text 537) in place of the use button and cost.
// Parts by name: "descriptionLabel", "useLabel", "useButton", "costGO" with its "costLabel",
// "cdGO" with its "cdLabel".

#include "nationwar/cards/StrategyCardCell.h"

namespace Vek::Module::Hero {

class MainStrategyCard : public Engine::CloneableComponent<MainStrategyCard, NationWar::StrategyCardCell> {
public:
    static constexpr int kCdText = 537, kUsedText = 538;
    static constexpr int kUsedUpColor = 8, kUsableColor = 3;

    MainStrategyCard() = default;
    MainStrategyCard(const MainStrategyCard& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "MainStrategyCard"; }

    void UpdateView() override;
    void RefreshFrame() override;
    // The cell's own cool-down step is not used by the large card.
    void UpdateCD() {}
    // The palette colour id of the use text.
    int useColorId() const { return useColorId_; }

protected:
    void Start() override { UpdateView(); }

private:
    int useColorId_ = kUsableColor;
};

} // namespace Vek::Module::Hero
