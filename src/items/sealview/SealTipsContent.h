#pragma once
// A seal's part of the item tip: its stars (the icon shows none of its own), its
// attributes in two columns, and its star's skill under them in the seal's quality
// colour.

#include "widgets/icons/ItemTipsContent.h"

#include <cstddef>
#include <vector>

namespace Vek::Module::Seal {

class SealTipsContent : public Engine::CloneableComponent<SealTipsContent, CommonUI::ItemTipsContent> {
public:
    static constexpr int kSkillTitleText = 504, kStars = 5, kStarGap = 4, kFirstStarX = 100, kRichColour = 5;
    static constexpr float kRowHeight = 22.f, kSecondColumnX = 134.f, kFirstRowY = -100.f,
                           kSkillTitleGap = 120.f, kSkillTextGap = 142.f, kSkillMargin = 20.f,
                           kPlainHeight = 120.f;

    // Where a seal of `attributes` attributes puts its rows and its skill.
    struct Layout {
        std::vector<std::pair<float, float>> rows;
        float pairsY = 0.f, skillTitleY = 0.f, skillTextY = 0.f;
        // The height without a skill; with one it is the skill text's height + |skillTextY| + margin.
        float plainHeight = 0.f;
    };
    static Layout LayoutOf(std::size_t attributes);

    SealTipsContent() = default;
    SealTipsContent(const SealTipsContent& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SealTipsContent"; }

    void UpdateView(const std::shared_ptr<CommonUI::Item>& it) override;

private:
    void ShowStars(int stars, int colour);
};

} // namespace Vek::Module::Seal
