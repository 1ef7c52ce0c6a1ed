#pragma once
// The mould window's stage panel: the equipment's name, its current or next attributes
// and skill texts, and the next stage (build, forge, equipment step, unseal or quench)
// with one main button and its cost, plus an automatic button for players of account
// level 100 and above. Another player's hero gets the texts only.

#include "items/legendeq/LegendEqTables.h"
#include "items/legendeq/StepVO.h"
#include "items/legendeqview/LegendBaseView.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::LegendEquip {

class LegendEqRightView : public Engine::CloneableComponent<LegendEqRightView, LegendBaseView> {
public:
    static constexpr int kCostIcons = 4;
    static constexpr float kIconStartX = 165.f, kIconY = -162.f, kIconScale = 0.91f, kIconGap = 5.f;
    static constexpr int kAutoLevel = 100, kQuenchPerStep = 50, kCardItemBase = 17000;
    static constexpr int kConfirmCopies = 143, kShort = 5, kQuenchFull = 2320;
    static constexpr int kTipColour = 7, kTipFontSize = 22, kNotchMargin = 60;
    static constexpr int kLevelText = 34, kStepWordText = 282, kSkillTitleText = 225, kConfineText = 733,
                         kConfineTextEnd = 734, kHeroMenu = 35, kHeroTaskPage = 3;

    LegendEqRightView() = default;
    LegendEqRightView(const LegendEqRightView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqRightView"; }

    void setheroData(Hero::HeroVO* hero, const std::vector<std::any>& parameters) override;
    void monitorQuest() override;
    void legendEqChange(int flag) override;
    void legendEqRefineChange() override;

    void updateView();
    void updateEqLabelInfo();
    void updateBtnInfo();
    void showUnsealInfo(bool show);
    void SetBtnVisible(bool visible, const std::string& caption, const std::string& tip);
    void updateForgeItem(const std::vector<std::string>& materials);
    void updateStepItem(const std::vector<std::string>& materials, const std::vector<HeroCard>& cards);
    // The account level the confinement asks for at this forge level, 0 for none.
    int TargetConfine(int forgeLevel);
    bool isEnoughMaterial();
    void UpdateAutoBuyBtn();

    void StepClick();
    void OnClickAutoBuy();
    void OnCLickToHeroTask();

    const std::vector<CommonUI::ItemIcon*>& itemList() const { return itemList_; }
    // The captions by label index (build, forge, step, unseal gate, not legend, unseal,
    // quench, quench full), read from the texts when the view wakes.
    const std::vector<std::string>& btnLabels() const { return btnLabels_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildCostIcons();
    Hero::HeroInfo* Info() const;
    bool UnsealOpen() const;
    bool StepDue() const;
    // The hero copies of the cards, and whether a raised copy is among them.
    std::vector<std::shared_ptr<Hero::HeroInfo>> PickCopies(const std::vector<HeroCard>& cards,
                                                            bool& warning);
    void SendStep();
    void SendUnseal();
    void SendQuench(int type);
    bool QuenchFull() const;
    void ShowMaterial(CommonUI::ItemIcon* icon, const std::string& entry);

    StepVO stepVO_;
    const LegendEqForgeConfig* _forgeConfig = nullptr;
    const LegendEqForgeConfig* _nextForgeConfig = nullptr;
    const LegendEqForgeConfig* _descConfig = nullptr;
    const LegendEqForgeConfig* _nextConfig = nullptr;
    const LegendEqQuenchConfig* _quenchConfig = nullptr;
    const LegendEqQuenchConfig* _nextQuenchConfig = nullptr;
    const LegendEqUnsealConfig* _unsealConfig = nullptr;
    std::vector<std::shared_ptr<Hero::HeroInfo>> heroIds_;
    bool isOtherInfo_ = false;
    std::vector<CommonUI::ItemIcon*> itemList_;
    std::vector<std::string> btnLabels_;
};

} // namespace Vek::Module::LegendEquip
