#pragma once
// Tip layouts of hero cards, of horses with their stars, attributes, skills and
// awakening, and of jewels and horse souls with their attribute rows.

#include "core/Hook.h"
#include "engine/ui/Color.h"
#include "widgets/icons/ItemTipsContent.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class UIColorLabel;

class IAccountLevel {
public:
    virtual ~IAccountLevel() = default;
    virtual int AccountLevel() const = 0;

    // The own account, which a content made from a template takes when it is initialised
    // without one.
    static inline Core::Hook<IAccountLevel*> installed{"IAccountLevel.installed"};
};

// One attribute line; the formats hold one "{0}" each.
class TipsProp : public Engine::CloneableComponent<TipsProp> {
public:
    static constexpr int kHeight = 20;
    std::string nameFormat = "{0}";
    std::string valueFormat = "{0}";
    UIColorLabel* nameLabel = nullptr;
    UIColorLabel* valueLabel = nullptr;
    void Data(const Prop& prop);
    int Height() const { return kHeight; }
    void RemapReferences(const Engine::CloneMap& map) override;
};

class HeroTipsContent : public Engine::CloneableComponent<HeroTipsContent, ItemTipsContent> {
public:
    static constexpr int kWidth = 290;
    static constexpr int kHeight = 240;

    IAccountLevel* userData = nullptr; // injected
    Engine::UILabel *levelLabel = nullptr, *bpLabel = nullptr, *bpTextLabel = nullptr, *typeLabel = nullptr,
                    *potentialLabel = nullptr, *hpLabel = nullptr, *atkLabel = nullptr;

    int Width() const override { return kWidth; }
    void UpdateView(const std::shared_ptr<Item>& it) override;
    void OnInit() override;
    // Also "Level", "BattlePoint", "BattlePointText", "Type", "Potential", "Hp" and "Atk".
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class HorseTipsContent : public Engine::CloneableComponent<HorseTipsContent, ItemTipsContent> {
public:
    static constexpr long long kSkillText = 252;
    static constexpr float kRowHeight = 22.f;
    static constexpr float kSecondColumnX = 134.f;

    std::vector<Engine::UISprite*> stars;
    TipsProp* propTemplate = nullptr;
    UIColorLabel* skillNameLabel = nullptr;
    UIColorLabel* skillPropLabel = nullptr;
    UIColorLabel* awakeLabel = nullptr;
    Engine::UILabel* holeLabel = nullptr;
    Engine::GameObject* lineTemplate = nullptr;

    static constexpr int kMaxStars = 6;

    void UpdateView(const std::shared_ptr<Item>& it) override;
    // Also "Stars/Star<i>", "PropTemplate" (with "Name" and "Value"), "SkillName",
    // "SkillProp", "AwakeTitle", "Holes" and "Line".
    void FindParts() override;
    const std::vector<TipsProp*>& Rows() const { return tipsPropes; }
    const std::vector<TipsProp*>& AwakeRows() const { return awakePropes; }
    const std::vector<Engine::GameObject*>& Lines() const { return lineList; }
    UIColorLabel* SecondSkillLabel() const { return skillPropLabel2; }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void ShowStars(const HorseItem& horse);
    // Grows `pool` to `count` rows from the template and fills the first `count`.
    void ShowRows(std::vector<TipsProp*>& pool, const std::vector<Prop>& props);
    // The separator line `index`, made from the template when missing.
    Engine::GameObject* Line(std::size_t index);
    int ShowSkills(const HorseItem& horse, float l, UIColorLabel*& last);
    void ShowAwakening(const HorseItem& horse, UIColorLabel* last);

    UIColorLabel* skillPropLabel2 = nullptr;
    std::vector<TipsProp*> tipsPropes;
    std::vector<TipsProp*> awakePropes;
    std::vector<Engine::GameObject*> lineList;
    std::string holeName;
    bool holeNameKnown_ = false;
};

class SoulGemTipsContent : public Engine::CloneableComponent<SoulGemTipsContent, ItemTipsContent> {
public:
    static constexpr int kPromotedBlockHeight = 110;

    TipsProp* propTemplate = nullptr;
    Engine::UIWidget* PromotedPropBlock = nullptr;
    std::vector<UIColorLabel*> promotedPropType;
    std::vector<UIColorLabel*> promotedPropValue;
    // Opened lines in the tips' title gold and value green, closed ones in the grey of
    // greyed texts, all outlined in black.
    Engine::Color openedName{0.843f, 0.741f, 0.439f, 1.f},
        openedNameOutline = Engine::Color::Black(), openedValue{0.067f, 0.827f, 0.067f, 1.f},
        openedValueOutline = Engine::Color::Black(), unopenColor{0.502f, 0.412f, 0.286f, 1.f},
        unopenColorOutline = Engine::Color::Black();

    void UpdateView(const std::shared_ptr<Item>& it) override;
    // Also "PropTemplate" (with "Name" and "Value") and the block "Promoted" (with
    // "Type<i>" and "Value<i>").
    void FindParts() override;
    const std::vector<TipsProp*>& Rows() const { return propItems; }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    int ShowPromoted(const JewelItem* jewel);
    std::vector<TipsProp*> propItems;
};

} // namespace Vek::Module::CommonUI
